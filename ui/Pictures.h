#pragma once

// The program's pictures and glyphs, compiled into the ui library from resources/resources.qrc.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tipplomat {

// Registers the compiled-in pictures. A static library's resources are only initialised when
// something references them, so every user of a picture calls this first; repeated calls are
// harmless.
void EnsurePicturesLoaded();

// The picture ":/pictures/<fileName>", e.g. "warning-32.png"; a null pixmap if there is none.
QPixmap LoadPicture(const QString &fileName);

// The copy of a picture drawn at twice its size, "<name>@2x.png" for "<name>.png", as plain
// pixels (device pixel ratio 1, like LoadPicture's); a null pixmap for a picture that has none.
QPixmap LoadPictureAt2x(const QString &fileName);

// The picture "<fileName>" together with its copy drawn at twice the size where there is one
// ("warning-32@2x.png" beside "warning-32.png"), as one icon: asked for a size on a scaled
// screen, it gives the image with the nearest pixel size at or above what the screen needs, so a
// screen at 2 shows the 2x drawing pixel for pixel and one at 1.5 a reduction of it rather than
// an enlargement of the 1x picture. At scale 1 it gives the picture itself.
QIcon LoadPictureIcon(const QString &fileName);

// The picture "<fileName>" to show at its own size on a screen of `devicePixelRatio`.
QPixmap LoadPictureFor(const QString &fileName, qreal devicePixelRatio);

// The program icon with both its images, 16 x 16 and 32 x 32.
QIcon ProgramIcon();

} // namespace tipplomat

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

// The program icon with both its images, 16 x 16 and 32 x 32.
QIcon ProgramIcon();

} // namespace tipplomat

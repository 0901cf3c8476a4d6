#include "Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tipplomat {

void EnsurePicturesLoaded() {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
}

QPixmap LoadPicture(const QString &fileName) {
    // Decoded once: the info window shows the program icon twice beside the window icon's own
    // copy, and both dialogs carry the OK glyph. The pixmaps share their pixels.
    const QString key = QStringLiteral("tipplomat:") + fileName;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    EnsurePicturesLoaded();
    // Every picture is a PNG, which Qt reads without a plugin. Named as such and with format
    // detection off, the reader goes straight to it; QPixmap(fileName) would first load every
    // image-format plugin installed (GIF, ICO, JPEG and their libraries) to ask each one,
    // which costs the program's start-up time and memory for formats it never reads.
    QImageReader reader(QStringLiteral(":/pictures/") + fileName, "png");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap LoadPictureAt2x(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QPixmap picture = LoadPicture(fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot));
    // Qt reads a ratio of 2 from the "@2x" in the name. An icon then picks by ratio, nearest
    // first, and Qt 6.4 rounds a screen at 1.5 down to the 1x picture, which it enlarges; at
    // ratio 1 it picks by pixels instead, the smallest that is large enough.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

QIcon LoadPictureIcon(const QString &fileName) {
    QIcon icon;
    const QPixmap picture = LoadPicture(fileName);
    if (picture.isNull())
        return icon;
    icon.addPixmap(picture);
    const QPixmap at2x = LoadPictureAt2x(fileName);
    if (!at2x.isNull())
        icon.addPixmap(at2x);
    return icon;
}

QPixmap LoadPictureFor(const QString &fileName, qreal devicePixelRatio) {
    const QPixmap picture = LoadPicture(fileName);
    if (picture.isNull() || devicePixelRatio <= 1.0)
        return picture;
    return LoadPictureIcon(fileName).pixmap(picture.size(), devicePixelRatio);
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(LoadPicture(QStringLiteral("program-16.png")));
    icon.addPixmap(LoadPicture(QStringLiteral("program-32.png")));
    return icon;
}

} // namespace tipplomat

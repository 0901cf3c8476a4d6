// The pictures and glyphs of the three windows on scaled screens. CTest runs this once per scale,
// with QT_SCALE_FACTOR 1, 1.5 and 2 (tests/CMakeLists.txt), and every case checks the pixels the
// window really paints:
// - at 1 they are the pictures as drawn, unchanged;
// - at 2 they are the pictures drawn at twice the size ("@2x"), pixel for pixel;
// - at 1.5 they are the @2x drawing reduced, not the 1x picture enlarged: closer to the one than
//   to the other: Qt reduces it smoothly, so it matches the @2x drawing reduced to the scale.
// Each case also reports the number of colours where the picture shows.

#include "WindowParts.h"

#include "InfoWindow.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "ResultWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using uitest::child;
using uitest::GlyphButton;

namespace {

// Plain pixels: a shot of a widget on a scaled screen carries the screen's ratio, which would
// make QPainter scale whatever is drawn onto it.
QImage Argb(const QImage &image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// Where in `shot` every fully opaque pixel of `picture` is found unchanged; none if nowhere.
std::optional<QPoint> FindOpaquePixels(const QImage &shot, const QImage &picture) {
    for (int top = 0; top + picture.height() <= shot.height(); ++top) {
        for (int left = 0; left + picture.width() <= shot.width(); ++left) {
            bool all = true;
            for (int y = 0; all && y < picture.height(); ++y)
                for (int x = 0; all && x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    all = qAlpha(p) < 255 || shot.pixel(left + x, top + y) == p;
                }
            if (all)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

// The box of pixels in which two shots of the same widget differ.
QRect DifferingBox(const QImage &a, const QImage &b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

int ColourCount(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The mean difference per channel between two images of one size, 0 to 255.
double MeanDifference(const QImage &a, const QImage &b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// The box of the pixels of `image` that are not fully transparent.
QRect InkBox(const QImage &image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// How far `shown` is from `picture` resampled to `size` and laid on `under` at `origin`, taking
// the best of the places within two pixels of it: the two drawings round their edges apart.
double DistanceFromResampled(const QImage &shown, const QImage &under, const QImage &picture,
                             QSize size, QPoint origin) {
    const QImage resampled =
        Argb(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double best = 255;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRect place(origin + QPoint(dx, dy), size);
            if (!shown.rect().contains(place))
                continue;
            QImage laid = under.copy(place);
            QPainter painter(&laid);
            painter.drawImage(0, 0, resampled);
            painter.end();
            best = std::min(best, MeanDifference(shown.copy(place), laid));
        }
    return best;
}

} // namespace

class PictureScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<tipplomat::MainWindow> mainWindow;
    std::unique_ptr<tipplomat::ResultWindow> resultWindow;
    std::unique_ptr<tipplomat::InfoWindow> infoWindow;

    static double scale() { return qApp->devicePixelRatio(); }

    // `shown`, a shot of a widget at the current scale, showing `picture` (1x) and its
    // `pictureAt2x` over `under` (the same shot without them).
    void checkShown(const QImage &shown, const QImage &under, const QImage &picture,
                    const QImage &pictureAt2x) {
        QVERIFY(!pictureAt2x.isNull());
        QCOMPARE(pictureAt2x.size(), picture.size() * 2);
        // Where the picture lies: the box of changed pixels, less the picture's own clear edge.
        const QRect box = DifferingBox(shown, under);
        QVERIFY(!box.isEmpty());
        const QSize size = (QSizeF(picture.size()) * scale()).toSize();
        const QPoint origin =
            box.topLeft() - (QPointF(InkBox(pictureAt2x).topLeft()) * scale() / 2).toPoint();
        qInfo("scale %.2f: %d colours where the picture is (%d in the picture, %d in its @2x)",
              scale(), ColourCount(shown.copy(QRect(origin, size))), ColourCount(picture),
              ColourCount(pictureAt2x));

        if (scale() == 1.0 || scale() == 2.0) {
            const QImage drawn = Argb(scale() == 1.0 ? picture : pictureAt2x);
            QVERIFY2(FindOpaquePixels(shown, drawn).has_value(),
                     "the drawing for this scale is not shown pixel for pixel");
            return;
        }
        // A fractional scale resamples either way: the @2x drawing reduced is what must show.
        const double fromAt2x = DistanceFromResampled(shown, under, pictureAt2x, size, origin);
        const double from1x = DistanceFromResampled(shown, under, picture, size, origin);
        qInfo("off the @2x drawing reduced by %.2f, off the 1x picture enlarged by %.2f", fromAt2x,
              from1x);
        QVERIFY2(fromAt2x < 0.5 && from1x > 2.0,
                 "the picture shown is not the @2x drawing reduced to the scale");
    }

private slots:
    void initTestCase() {
        qInfo("device pixel ratio %.2f", scale());
        mainWindow = std::make_unique<tipplomat::MainWindow>('.');
        resultWindow = std::make_unique<tipplomat::ResultWindow>();
        infoWindow = std::make_unique<tipplomat::InfoWindow>();
    }

    void labelsShowThePictureForTheScale_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("picture");
        QTest::newRow("result: warning") << "result"
                                         << "warningImage"
                                         << "warning-32.png";
        QTest::newRow("result: no entry") << "result"
                                          << "noEntryImage"
                                          << "noentry-32.png";
        QTest::newRow("info: left") << "info"
                                    << "leftImage"
                                    << "program-32.png";
        QTest::newRow("info: right") << "info"
                                     << "rightImage"
                                     << "program-32.png";
    }
    void labelsShowThePictureForTheScale() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, picture);
        QWidget *form = window == QLatin1String("result")
                            ? static_cast<QWidget *>(resultWindow.get())
                            : infoWindow.get();
        auto *image = child<QLabel>(form, label);
        QVERIFY(image);
        const QImage shown = Argb(image->grab().toImage());
        QCOMPARE(shown.size(), (QSizeF(image->size()) * scale()).toSize());
        // The same label without its picture: the background it is drawn on.
        const QPixmap kept = image->pixmap();
        image->setPixmap(QPixmap());
        const QImage under = Argb(image->grab().toImage());
        image->setPixmap(kept);
        checkShown(shown, under, tipplomat::LoadPicture(picture).toImage(),
                   tipplomat::LoadPictureAt2x(picture).toImage());
    }

    void glyphButtonsShowTheGlyphForTheScale_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("main: next bottle") << "main"
                                           << "nextBottleButton"
                                           << "next-bottle.png";
        QTest::newRow("main: calculate") << "main"
                                         << "calculateButton"
                                         << "glyph-all.png";
        QTest::newRow("main: new test") << "main"
                                        << "newTestButton"
                                        << "glyph-retry.png";
        QTest::newRow("main: close") << "main"
                                     << "closeButton"
                                     << "glyph-close.png";
        QTest::newRow("main: info") << "main"
                                    << "infoButton"
                                    << "glyph-help.png";
        QTest::newRow("result: OK") << "result"
                                    << "okButton"
                                    << "glyph-ok.png";
        QTest::newRow("info: OK") << "info"
                                  << "okButton"
                                  << "glyph-ok.png";
    }
    void glyphButtonsShowTheGlyphForTheScale() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, glyph);
        QWidget *form = window == QLatin1String("main") ? static_cast<QWidget *>(mainWindow.get())
                        : window == QLatin1String("result")
                            ? static_cast<QWidget *>(resultWindow.get())
                            : infoWindow.get();
        auto *glyphButton = child<GlyphButton>(form, button);
        QVERIFY(glyphButton);
        QCOMPARE(glyphButton->glyphName(), glyph);
        const QImage shown = Argb(glyphButton->grab().toImage());

        // The same button with a clear glyph of the same size: the glyph's place, as background.
        const QIcon kept = glyphButton->icon();
        QPixmap clear(glyphButton->iconSize());
        clear.fill(Qt::transparent);
        glyphButton->setIcon(QIcon(clear));
        const QImage under = Argb(glyphButton->grab().toImage());
        glyphButton->setIcon(kept);

        const QImage strip = tipplomat::LoadPicture(glyph).toImage();
        const QImage stripAt2x = tipplomat::LoadPictureAt2x(glyph).toImage();
        const int side = strip.height();
        checkShown(shown, under, strip.copy(0, 0, side, side),
                   stripAt2x.copy(0, 0, 2 * side, 2 * side));
    }
};

QTEST_MAIN(PictureScalingTest)
#include "picture_scaling_test.moc"

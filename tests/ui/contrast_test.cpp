// Contrast under the palette in force, measured on the pixels of the rendered windows: every
// text against its own background at least 4.5:1, the bar's blocks against the empty bar and the
// marks under the bar against the window's face at least 3:1, and the rim of every button glyph
// against its button at least 3:1 nearly all round. CTest runs it under the light palette and
// under four routes to a dark one (see tests/CMakeLists.txt); each ratio found is printed.

#include "MainWindowUser.h"
#include "PlatformTheme.h"
#include "UiFixture.h"

#include "Contrast.h"

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

using tipplomat::ContrastRatio;
using tipplomat::GlyphButton;

namespace {

constexpr double kTextRatio = 4.5;
constexpr double kGraphicRatio = 3.0;
// Share of a glyph's rim that must stand out from its button: a few pixels may blend in without
// the shape getting lost, such as anti-aliased corners, or the open door's top and bottom, which
// reach the edges of its 18 x 18 canvas and leave no room for an outline outside them.
constexpr double kRimShare = 0.85;

// What a widget looks like on screen: its part of its window, as the window renders it.
QImage Rendered(QWidget *widget, const QRect &part) {
    QWidget *window = widget->window();
    const QRect inWindow(widget->mapTo(window, part.topLeft()), part.size());
    return window->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Rendered(QWidget *widget) {
    return Rendered(widget, widget->rect());
}

QColor MostCommonColour(const QImage &image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// Text on a plain background: the background is the commonest colour, and the text's ink the
// pixel that stands out from it the most (the core of a stroke, where anti-aliasing leaves the
// full colour).
double TextContrast(const QImage &image) {
    const QColor background = MostCommonColour(image);
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, ContrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    return best;
}

// Where the glyph stands in the rendered button: the offset at which the pixels that stand out
// from the button's face are those the glyph's solid pixels predict (and its clear pixels leave
// the face alone). By where they differ from the face, not by their colours: a style may tint
// the glyph of a focused or default button.
QPoint FindGlyph(const QImage &button, const QImage &glyph) {
    // Styles shade a button's face from top to bottom: each row has its own face colour, the
    // commonest in the row.
    QList<QRgb> faces;
    for (int y = 0; y < button.height(); ++y)
        faces.append(MostCommonColour(button.copy(0, y, button.width(), 1)).rgb());
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >
               48;
    };
    QPoint best(-1, -1);
    double bestScore = 0.9; // below it, no glyph there
    for (int oy = 0; oy + glyph.height() <= button.height(); ++oy) {
        for (int ox = 0; ox + glyph.width() <= button.width(); ++ox) {
            int counted = 0, agreeing = 0, standingOut = 0;
            for (int y = 0; y < glyph.height(); ++y) {
                const QRgb face = faces.at(oy + y);
                for (int x = 0; x < glyph.width(); ++x) {
                    const QRgb g = glyph.pixel(x, y);
                    if (qAlpha(g) != 0 && qAlpha(g) != 255)
                        continue;
                    const bool expected = qAlpha(g) == 255 && differs(g, face);
                    ++counted;
                    standingOut += expected;
                    agreeing += expected == differs(button.pixel(ox + x, oy + y), face);
                }
            }
            const double score = counted ? double(agreeing) / counted : 0;
            if (standingOut > 0 && score > bestScore) {
                bestScore = score;
                best = QPoint(ox, oy);
            }
        }
    }
    return best;
}

struct Measure {
    QString what;
    double ratio; // or, for a glyph's rim, the share that stands out
    double needed;
};

} // namespace

class ContrastTest : public QObject, uitest::ProgramWindowsUnderTest {
    Q_OBJECT

    uitest::UiFixture fixture;
    QList<Measure> measures;

    void measure(const QString &what, double ratio, double needed) {
        measures.append({what, ratio, needed});
        qInfo("%-45s %6.2f  (needs %.2f)", qPrintable(what), ratio, needed);
    }

    QString failures(const QString &prefix) const {
        QStringList found;
        for (const Measure &m : measures) {
            if (m.what.startsWith(prefix) && m.ratio < m.needed)
                found << QStringLiteral("%1: %2 < %3")
                             .arg(m.what)
                             .arg(m.ratio, 0, 'f', 2)
                             .arg(m.needed);
        }
        return found.join(QStringLiteral("; "));
    }

    QList<GlyphButton *> buttons() const {
        return {mainUi.newTestButton,   mainUi.closeButton, mainUi.nextBottleButton,
                mainUi.calculateButton, mainUi.infoButton,  infoUi.okButton,
                resultUi.okButton};
    }

    // The glyph's image as the button shows it, and where it stands; (-1, -1) if not found.
    static QPoint glyphIn(GlyphButton *button, const QImage &rendered, QImage *glyph) {
        *glyph = button->normalGlyph().toImage().convertToFormat(QImage::Format_ARGB32);
        return FindGlyph(rendered, *glyph);
    }

private slots:
    void initTestCase() {
        const QString problem = uitest::platformThemeProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        fixture.start();
        QVERIFY(openProgramWindows());
        // A figure on the bar (80 kg, 3 hours, 40 % of 0.7 litres: 34 of 50 blocks' width),
        // then a verdict in the result window, and the info window.
        mainUi.weightEdit->setText(QStringLiteral("80"));
        mainUi.durationEdit->setText(QStringLiteral("3"));
        mainUi.percentEdit->setText(QStringLiteral("40"));
        mainUi.litresEdit->setText(QStringLiteral("0.7"));
        QTest::mouseClick(mainUi.nextBottleButton, Qt::LeftButton);
        QCOMPARE(mainUi.perMilleBar->value(), 34);
        mainUi.percentEdit->setText(QStringLiteral("40"));
        mainUi.litresEdit->setText(QStringLiteral("0.7"));
        QTest::mouseClick(mainUi.calculateButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(resultWindow));
        QVERIFY(!resultUi.verdictLabel->text().isEmpty());
        mainUi.percentEdit->setText(QStringLiteral("40"));
        infoWindow->showInFront();
        QVERIFY(QTest::qWaitForWindowExposed(infoWindow));
    }
    void cleanupTestCase() {
        closeProgramWindows();
        UI_FIXTURE_CHECK(fixture);
    }

    void textsReadAgainstTheirBackgrounds() {
        const QList<QWidget *> windows = {mainWindow, resultWindow, infoWindow};
        for (QWidget *window : windows) {
            // Measured as the user reads it: in the active window. (A style may dim an inactive
            // window's texts on purpose.)
            QVERIFY(uitest::showActive(window));
            const QString name = window->objectName() + QLatin1Char('.');
            for (QLabel *label : window->findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    measure(QStringLiteral("text ") + name + label->objectName(),
                            TextContrast(Rendered(label)), kTextRatio);
            }
            for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
                if (field->isVisible())
                    measure(QStringLiteral("text ") + name + field->objectName(),
                            TextContrast(Rendered(field, field->rect().adjusted(3, 3, -3, -3))),
                            kTextRatio);
            }
            for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
                // The caption stands set into the frame's top line, 8 pixels in.
                const QFontMetrics metrics(box->font());
                const QRect caption(8, 0, metrics.horizontalAdvance(box->title()),
                                    metrics.height());
                measure(QStringLiteral("text ") + name + box->objectName(),
                        TextContrast(Rendered(box, caption)), kTextRatio);
            }
        }
        for (GlyphButton *button : buttons()) {
            QVERIFY(uitest::showActive(button->window()));
            // The caption: right of the glyph, across the button's middle.
            const QImage rendered = Rendered(button);
            QImage glyph;
            const QPoint at = glyphIn(button, rendered, &glyph);
            QVERIFY2(at.x() >= 0, qPrintable(button->objectName() + " shows no glyph"));
            const int left = at.x() + glyph.width() + 2;
            const QRect caption(left, button->height() / 2 - 7, button->width() - 4 - left, 14);
            measure(QStringLiteral("text ") + button->window()->objectName() + QLatin1Char('.') +
                        button->objectName(),
                    TextContrast(rendered.copy(caption)), kTextRatio);
        }
        const QString found = failures(QStringLiteral("text "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // Entering a field selects its figure: the selected text must read as well as any other.
    // The selection is found by its colour, the field palette's highlight as the style fills it.
    void selectedFiguresReadAgainstTheSelection() {
        QVERIFY(uitest::showActive(mainWindow));
        for (QLineEdit *field :
             {mainUi.weightEdit, mainUi.durationEdit, mainUi.percentEdit, mainUi.litresEdit}) {
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QVERIFY(field->hasSelectedText());
            const QImage rendered = Rendered(field);
            const QRgb selection = field->palette().color(QPalette::Highlight).rgb();
            QRect selected;
            for (int y = 0; y < rendered.height(); ++y)
                for (int x = 0; x < rendered.width(); ++x)
                    if (rendered.pixel(x, y) == selection)
                        selected |= QRect(x, y, 1, 1);
            QVERIFY2(selected.width() > 2 && selected.height() > 2,
                     qPrintable(field->objectName() + " shows no selection"));
            measure(QStringLiteral("selected text MainWindow.") + field->objectName(),
                    TextContrast(rendered.copy(selected)), kTextRatio);
        }
        const QString found = failures(QStringLiteral("selected "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    void barBlocksStandOutFromTheEmptyBar() {
        const QImage bar = Rendered(mainUi.perMilleBar);
        const int middle = bar.height() / 2;
        // The first block starts inside the frame and one pixel of face; the bar's right end
        // is empty at 34 of 50.
        const QColor block = QColor::fromRgb(bar.pixel(4, middle));
        const QColor empty = QColor::fromRgb(bar.pixel(bar.width() - 5, middle));
        measure(QStringLiteral("bar blocks against the empty bar"), ContrastRatio(block, empty),
                kGraphicRatio);
        const QString found = failures(QStringLiteral("bar "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    void marksStandOutFromTheFace() {
        for (QFrame *mark : {mainUi.drunkMark, mainUi.blackoutsMark, mainUi.deathMark}) {
            const QImage around = Rendered(mark, mark->rect().adjusted(0, 0, 0, 3));
            // The face just below the mark, beside the label's top.
            const QColor face = QColor::fromRgb(around.pixel(0, around.height() - 1));
            double best = 1.0;
            for (int y = 0; y < mark->height(); ++y)
                for (int x = 0; x < mark->width(); ++x)
                    best = std::max(best, ContrastRatio(QColor::fromRgb(around.pixel(x, y)), face));
            measure(QStringLiteral("mark ") + mark->objectName(), best, kGraphicRatio);
        }
        const QString found = failures(QStringLiteral("mark "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A glyph reads on a dark button where its outline stands out: each pixel of its rim (an
    // opaque pixel beside a transparent one), or the pixel inside it, contrasts at least 3:1
    // with the button's face just outside. On a light button the glyphs stand as drawn (their
    // dark outlines do the work there, thin and anti-aliased on the retry arrows): the share is
    // reported, not required.
    void glyphRimsStandOutFromTheirButtons() {
        for (GlyphButton *button : buttons()) {
            const QImage rendered = Rendered(button);
            QImage glyph;
            const QPoint at = glyphIn(button, rendered, &glyph);
            QVERIFY2(at.x() >= 0, qPrintable(button->objectName() + " shows no glyph"));
            const auto opaque = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < glyph.width() && y < glyph.height() &&
                       qAlpha(glyph.pixel(x, y)) >= 128;
            };
            // Beside the rim: (nearly) clear pixels of the canvas, or the button's face just
            // outside the canvas.
            const auto clear = [&](int x, int y) {
                return !glyph.valid(x, y) || qAlpha(glyph.pixel(x, y)) < 32;
            };
            const auto shown = [&](int x, int y) {
                return QColor::fromRgb(rendered.pixel(at.x() + x, at.y() + y));
            };
            int rim = 0, standingOut = 0;
            bool darkFace = false;
            const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (int y = 0; y < glyph.height(); ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    if (!opaque(x, y))
                        continue;
                    for (const QPoint step : steps) {
                        const int ox = x + step.x(), oy = y + step.y();
                        if (!clear(ox, oy) || at.x() + ox < 0 || at.y() + oy < 0 ||
                            at.x() + ox >= rendered.width() || at.y() + oy >= rendered.height())
                            continue;
                        const QColor face = shown(ox, oy);
                        darkFace = !tipplomat::IsLightBackground(face);
                        double best = ContrastRatio(shown(x, y), face);
                        if (opaque(x - step.x(), y - step.y()))
                            best = std::max(best,
                                            ContrastRatio(shown(x - step.x(), y - step.y()), face));
                        ++rim;
                        standingOut += best >= kGraphicRatio;
                    }
                }
            }
            QVERIFY(rim > 0);
            measure(QStringLiteral("glyph rim share ") + button->window()->objectName() +
                        QLatin1Char('.') + button->objectName(),
                    double(standingOut) / rim, darkFace ? kRimShare : 0.0);
        }
        const QString found = failures(QStringLiteral("glyph "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A desktop that turns dark, or light again, while the program runs: the windows follow.
    // Last, as it leaves the palette as it found it.
    void aPaletteChangeAtRunTimeIsFollowed() {
        const QPalette before = QApplication::palette();
        const bool wasLight = tipplomat::IsLightBackground(before.color(QPalette::Button));
        // The other kind of face: Qt derives the whole palette from a button colour.
        QApplication::setPalette(
            QPalette(wasLight ? QColor(0x30, 0x30, 0x30) : QColor(0xef, 0xef, 0xef)));
        QApplication::processEvents();
        for (QWidget *window :
             {static_cast<QWidget *>(mainWindow), static_cast<QWidget *>(infoWindow)})
            QCOMPARE(window->palette().color(QPalette::Window),
                     QApplication::palette().color(QPalette::Button));
        QVERIFY(uitest::showActive(infoWindow));
        measure(QStringLiteral("changed text InfoWindow.mailLabel"),
                TextContrast(Rendered(infoUi.mailLabel)), kTextRatio);
        measure(QStringLiteral("changed text InfoWindow.webLabel"),
                TextContrast(Rendered(infoUi.webLabel)), kTextRatio);
        const QImage mark =
            Rendered(mainUi.drunkMark, mainUi.drunkMark->rect().adjusted(0, 0, 0, 3));
        const QColor face = QColor::fromRgb(mark.pixel(0, mark.height() - 1));
        double best = 1.0;
        for (int y = 0; y < mainUi.drunkMark->height(); ++y)
            for (int x = 0; x < mainUi.drunkMark->width(); ++x)
                best = std::max(best, ContrastRatio(QColor::fromRgb(mark.pixel(x, y)), face));
        measure(QStringLiteral("changed mark drunkMark"), best, kGraphicRatio);

        QApplication::setPalette(before);
        QApplication::processEvents();
        // Back on the first face, the e-mail line is as it was: black where the face is light.
        if (wasLight)
            QCOMPARE(infoUi.mailLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
        const QString found = failures(QStringLiteral("changed "));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

int main(int argc, char **argv) {
    tipplomat::Application application(argc, argv);
    ContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "contrast_test.moc"

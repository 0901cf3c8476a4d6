// The conventions every window shares: frame, font, placement, activation, keyboard, glyph
// buttons, pictures, closing; and the test fixture's own watch for modal boxes.

#include "UiFixture.h"

#include "DialogWindow.h"
#include "FrameExtents.h"
#include "GlyphButton.h"
#include "InfoWindow.h"
#include "Pictures.h"
#include "ResultWindow.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

using tipplomat::DialogWindow;
using tipplomat::GlyphButton;
using uitest::child;

namespace {

// Any name but "result" gives the info window, so a misspelt data row would test that window and
// not fail. The caller owns the window through the pointer.
std::unique_ptr<DialogWindow> MakeWindow(const QString &name) {
    if (name == QLatin1String("result"))
        return std::make_unique<tipplomat::ResultWindow>();
    return std::make_unique<tipplomat::InfoWindow>();
}

// A window as the main window builds it: edit fields, and buttons that take the focus only by
// a mouse click, one of them the default button.
class SampleMainWindow : public DialogWindow {
public:
    // The children are parented to the window, which destroys them. The captions are set by hand
    // where a test relies on their letter; the Close button takes its caption from its kind.
    SampleMainWindow() {
        edit = new QLineEdit(this);
        edit->setGeometry(8, 8, 60, 21);
        next = new GlyphButton(this);
        // E is this button's letter, the same one the typing test sends to the edit field, so the
        // test can tell typing from clicking.
        next->setText(QStringLiteral("N&ext Bottle"));
        next->setDefault(true);
        next->setFocusPolicy(Qt::ClickFocus);
        next->setGeometry(8, 40, 105, 25);
        retry = new GlyphButton(this);
        // The caption is set before the kind; setKind() must leave it alone, as
        // glyphButtonKindsGiveGlyphCaptionAndDefault checks. N is the letter for Alt+N.
        retry->setText(QStringLiteral("&New Tipplomat"));
        retry->setKind(tipplomat::GlyphButton::Retry);
        retry->setFocusPolicy(Qt::ClickFocus);
        retry->setGeometry(120, 40, 105, 25);
        close = new GlyphButton(this);
        close->setKind(tipplomat::GlyphButton::Close);
        close->setFocusPolicy(Qt::ClickFocus);
        close->setGeometry(8, 70, 81, 25);
        resize(240, 100);
        finishForm();
        // The counters count clicks by any route: mouse, Enter, Alt+letter or a letter alone. The
        // lambdas hold this, which works because the senders are children of the same window.
        connect(next, &QPushButton::clicked, [this] { ++nextClicks; });
        connect(retry, &QPushButton::clicked, [this] { ++retryClicks; });
    }
    QLineEdit *edit;
    GlyphButton *next, *retry, *close;
    // Never reset, so a test compares running totals, not single steps.
    int nextClicks = 0, retryClicks = 0;
};

// The column name and type must match QFETCH(QString, window) in the tests that use it.
void AddWindowColumn() {
    QTest::addColumn<QString>("window");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. That order matters here because the closing
// test has to come last. One fixture serves all tests and is started anew for each row.
class WindowConventionsTest : public QObject {
    Q_OBJECT

    uitest::UiFixture fixture;

private slots:
    // Runs before each test function and before each of its data rows; cleanup() runs after each,
    // also when the row has failed.
    void init() { fixture.start(); }
    void cleanup() { UI_FIXTURE_CHECK(fixture); }

    void windowsAreFixedNonModalDialogsInTheProgramFont_data() {
        AddWindowColumn();
        QTest::newRow("result") << "result";
        QTest::newRow("info") << "info";
    }
    void windowsAreFixedNonModalDialogsInTheProgramFont() {
        QFETCH(QString, window);
        auto form = MakeWindow(window);
        // Minimum, maximum and current size being equal is what makes the window fixed: neither
        // the user nor a layout can resize it.
        QCOMPARE(form->minimumSize(), form->size());
        QCOMPARE(form->maximumSize(), form->size());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->isModal());
        QCOMPARE(form->windowModality(), Qt::NonModal);
        // Closing must neither end the program nor delete the window. The unique_ptr owns it, so
        // deletion on close would free it twice, and a closed window is shown again later.
        QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!form->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));

        // QFontInfo describes the font the system really matched, not the one asked for, so a
        // silent fallback to another family is caught here.
        const QFontInfo font(form->font());
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY2(font.family() == QLatin1String("MS Sans Serif") ||
                     font.family() == QLatin1String("Liberation Sans"),
                 qPrintable(font.family()));
        // findChildren() searches all levels, so a widget nested in another one is checked too.
        for (QWidget *widget : form->findChildren<QWidget *>())
            QCOMPARE(QFontInfo(widget->font()).family(), font.family());
        // With Qt's automatic text format a text that looks like markup would be rendered as rich
        // text; plain text shows it as written.
        for (QLabel *label : form->findChildren<QLabel *>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }

    void firstShowingCentresAndLaterShowingsKeepThePlace_data() {
        AddWindowColumn();
        // Both ways of hiding are tried, because the place must survive the OK button as well as
        // the close box.
        QTest::addColumn<bool>("hideByOk");
        QTest::newRow("result, OK") << "result" << true;
        QTest::newRow("result, close box") << "result" << false;
        QTest::newRow("info, OK") << "info" << true;
        QTest::newRow("info, close box") << "info" << false;
    }
    void firstShowingCentresAndLaterShowingsKeepThePlace() {
        QFETCH(QString, window);
        QFETCH(bool, hideByOk);
        auto form = MakeWindow(window);
        form->showInFront();
        // The frame around the window comes from the window system, so its geometry is only read
        // after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = form->frameGeometry();
        // The whole frame is centred, not just the client area, on the full primary screen. The
        // max() keeps a frame larger than the screen at the left and top edge instead of at a
        // negative offset.
        QCOMPARE(frame.left(), screen.left() + std::max(0, (screen.width() - frame.width()) / 2));
        QCOMPARE(frame.top(), screen.top() + std::max(0, (screen.height() - frame.height()) / 2));

        // Dragged by the user: the window system moves it, no code calls move().
        const QPoint dragged = frame.topLeft() + QPoint(-123, 45);
        form->windowHandle()->setFramePosition(dragged);
        // The window system reports a move some time after the request, so the position is polled
        // until it arrives.
        QTRY_COMPARE(form->frameGeometry().topLeft(), dragged);
        if (hideByOk)
            QTest::mouseClick(child<QWidget>(form.get(), QStringLiteral("okButton")),
                              Qt::LeftButton);
        else
            QVERIFY(form->windowHandle()->close());
        QVERIFY(form->isHidden());

        form->showInFront();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Centring again on the second showing would put the frame back 123 pixels to the right
        // and 45 up, and fail here.
        QCOMPARE(form->frameGeometry().topLeft(), dragged);
    }

    void centredFramePositionDropsFractionsAndStaysOnTheArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("expected");
        // (1024 - 308) / 2 = 358 and (768 - 302) / 2 = 233, both without remainder.
        QTest::newRow("even room") << QRect(0, 0, 1024, 768) << QSize(308, 302) << QPoint(358, 233);
        // 768 - 303 = 465, whose half is 232.5; the integer division gives 232.
        QTest::newRow("odd room: the half pixel dropped")
            << QRect(0, 0, 1024, 768) << QSize(308, 303) << QPoint(358, 232);
        QTest::newRow("exact fit") << QRect(0, 0, 308, 303) << QSize(308, 303) << QPoint(0, 0);
        // The area's own origin is added: 1280 + 358 = 1638.
        QTest::newRow("a second screen to the right")
            << QRect(1280, 0, 1024, 768) << QSize(308, 303) << QPoint(1638, 232);
        // 300 - 308 = -8 would put the frame at -4; the result is held at the area's left edge, 0.
        QTest::newRow("wider than the screen: at its left edge")
            << QRect(0, 0, 300, 768) << QSize(308, 303) << QPoint(0, 232);
        // The room is 302 - 303 = -1. C++ division truncates -1 / 2 to 0, while rounding down
        // would give -1 and push the frame off the top.
        QTest::newRow("taller than the screen: at its top, one pixel too tall")
            << QRect(0, 0, 1024, 302) << QSize(308, 303) << QPoint(358, 0);
        // Unclamped, the place would be 100 - 54 = 46 and 50 - 101 = -51. The limit is the area's
        // corner (100, 50), not (0, 0).
        QTest::newRow("larger than an offset screen: at its corner")
            << QRect(100, 50, 200, 100) << QSize(308, 303) << QPoint(100, 50);
    }
    void centredFramePositionDropsFractionsAndStaysOnTheArea() {
        QFETCH(QRect, area);
        QFETCH(QSize, outer);
        QFETCH(QPoint, expected);
        QCOMPARE(tipplomat::CentredFramePosition(area, outer), expected);
    }

    void showActivatesAShownWindowWithTheFocusOnOk_data() {
        AddWindowColumn();
        QTest::newRow("result") << "result";
        QTest::newRow("info") << "info";
    }
    void showActivatesAShownWindowWithTheFocusOnOk() {
        QFETCH(QString, window);
        auto form = MakeWindow(window);
        SampleMainWindow main;
        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(form.get(), "okButton"));

        QVERIFY(uitest::showActive(&main));
        QCOMPARE(QApplication::activeWindow(), &main);

        // The window is still visible behind the main one, so this call has nothing to show; it
        // must bring the window to the front and put the focus back on OK.
        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(form.get(), "okButton"));
        QVERIFY(main.isVisible());
    }

    void keysPressOkOrNothing_data() {
        AddWindowColumn();
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("okFocused");
        QTest::addColumn<bool>("pressesOk");
        // Both windows get the same rows, so the keyboard rules cannot drift apart between them.
        for (const char *window : {"result", "info"}) {
            // Returns a pointer because a lambda with a deduced return type would drop the
            // reference newRow() gives and try to copy the row; the caller dereferences it to
            // stream the values in.
            auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(window, name)));
            };
            *row("Enter on OK") << window << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true
                                << true;
            *row("keypad Enter on OK") << window << int(Qt::Key_Enter)
                                       << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << true;
            *row("Enter, nothing focused: the default button")
                << window << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << true;
            *row("Space on OK") << window << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true
                                << true;
            *row("Alt+O") << window << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier)
                          << true << true;
            *row("Alt+O, nothing focused")
                << window << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << false
                << true;
            *row("O alone on OK") << window << int(Qt::Key_O) << Qt::KeyboardModifiers() << true
                                  << true;
            *row("Escape") << window << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true
                           << false;
            *row("Escape, nothing focused")
                << window << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << false;
            *row("another letter")
                << window << int(Qt::Key_K) << Qt::KeyboardModifiers() << true << false;
            *row("Ctrl+O") << window << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier)
                           << true << false;
        }
    }
    void keysPressOkOrNothing() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, okFocused);
        QFETCH(bool, pressesOk);
        auto form = MakeWindow(window);
        auto *ok = child<QAbstractButton>(form.get(), "okButton");
        // Connected before the key is sent, so no click is missed.
        QSignalSpy clicks(ok, &QAbstractButton::clicked);
        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Showing the window puts the focus on OK, so the rows without focus have to take it away
        // first. The comparison below confirms the starting state before the key is sent.
        if (!okFocused)
            ok->clearFocus();
        QCOMPARE(QApplication::focusWidget() == ok, okFocused);

        // Through the window system, as a real key press arrives: shortcuts first, then the
        // focus widget, then its parents.
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);

        // Exactly one click: a key handled both as a shortcut and by the focused button would
        // count two. A plain QDialog closes on Escape, so the Escape rows also prove that these
        // windows stay open.
        QCOMPARE(clicks.count(), pressesOk ? 1 : 0);
        QCOMPARE(form->isHidden(), pressesOk);
    }

    // One continuous scenario in which each step builds on the focus and counts left by the one
    // before. Next goes from 0 to 1 to 2 clicks, Retry from 0 to 3, so a step added in the middle
    // shifts the later totals.
    void letterAloneIsTypedIntoAnEditField() {
        SampleMainWindow main;
        QVERIFY(uitest::showActive(&main));
        main.edit->setFocus();
        QTest::keyClick(main.windowHandle(), Qt::Key_E);
        QCOMPARE(main.edit->text(), QStringLiteral("e"));
        QCOMPARE(main.nextClicks, 0);

        // Enter in the field clicks the default button; Alt+letter clicks its button without
        // taking the focus from the field; with a button focused the letter alone clicks.
        QTest::keyClick(main.windowHandle(), Qt::Key_Return);
        QCOMPARE(main.nextClicks, 1);
        // N belongs to "&New Tipplomat", so the retry counter rises and Next stays at 1.
        QTest::keyClick(main.windowHandle(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(main.retryClicks, 1);
        QCOMPARE(QApplication::focusWidget(), main.edit);
        // Alt with a letter that no button carries does nothing, and types nothing either.
        QTest::keyClick(main.windowHandle(), Qt::Key_X, Qt::AltModifier);
        // Shift is tried as well, since it would turn a typed x into a capital X.
        QTest::keyClick(main.windowHandle(), Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(main.edit->text(), QStringLiteral("e"));
        QCOMPARE(main.nextClicks, 1);
        QCOMPARE(main.retryClicks, 1);
        // The click focus policy moves the focus out of the edit field, which sets up the next two
        // steps.
        QTest::mouseClick(main.retry, Qt::LeftButton);
        QCOMPARE(main.retryClicks, 2);
        QCOMPARE(QApplication::focusWidget(), main.retry);
        // The same key that typed an "e" before now clicks Next, because the focus is on a button
        // and not in the field.
        QTest::keyClick(main.windowHandle(), Qt::Key_E);
        QCOMPARE(main.nextClicks, 2);
        // Enter goes to the focused Retry button, not to the default button Next, whose count
        // stays at 2.
        QTest::keyClick(main.windowHandle(), Qt::Key_Return);
        QCOMPARE(main.retryClicks, 3);
        QCOMPARE(main.nextClicks, 2);
    }

    void glyphButtonKindsGiveGlyphCaptionAndDefault_data() {
        // The kind travels as a plain int, which needs no meta-type declaration for the enum, and
        // is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("glyphFile");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("OK") << int(tipplomat::GlyphButton::OK) << "glyph-ok.png"
                            << "OK" << true;
        QTest::newRow("Retry") << int(tipplomat::GlyphButton::Retry) << "glyph-retry.png"
                               << "&Retry" << false;
        QTest::newRow("Close") << int(tipplomat::GlyphButton::Close) << "glyph-close.png"
                               << "&Close" << false;
        QTest::newRow("All") << int(tipplomat::GlyphButton::All) << "glyph-all.png"
                             << "&All" << false;
        QTest::newRow("Help") << int(tipplomat::GlyphButton::Help) << "glyph-help.png"
                              << "&Help" << false;
    }
    void glyphButtonKindsGiveGlyphCaptionAndDefault() {
        QFETCH(int, kind);
        QFETCH(QString, glyphFile);
        QFETCH(QString, caption);
        QFETCH(bool, isDefault);
        // This button has no caption when the kind is set, so it must get the kind's own; the
        // second button below already has one and must keep it.
        GlyphButton plain;
        plain.setKind(tipplomat::GlyphButton::Kind(kind));
        QCOMPARE(plain.text(), caption);
        QCOMPARE(plain.isDefault(), isDefault);
        QCOMPARE(plain.iconSize(), QSize(18, 18));
        const QImage strip = tipplomat::LoadPicture(glyphFile).toImage();
        // The strip holds two 18 by 18 pictures side by side, which is why the icon is half as
        // wide as the file.
        QCOMPARE(strip.size(), QSize(36, 18));
        const QImage normal = plain.icon().pixmap(18, 18, QIcon::Normal).toImage();
        const QImage disabled = plain.icon().pixmap(18, 18, QIcon::Disabled).toImage();
        // The left half shows, its background (the bottom-left pixel's colour) transparent; a
        // disabled button shows the right half.
        QCOMPARE(qAlpha(normal.pixel(0, 17)), 0);
        // QImage's comparison also looks at the pixel format, so both sides are brought to the
        // same one first.
        QCOMPARE(normal.convertToFormat(QImage::Format_ARGB32),
                 plain.normalGlyph().toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY(normal != disabled);

        GlyphButton captioned;
        captioned.setText(QStringLiteral("&Info"));
        captioned.setKind(tipplomat::GlyphButton::Kind(kind));
        QCOMPARE(captioned.text(), QStringLiteral("&Info"));
    }

    void customGlyphShowsItsLeftHalf() {
        GlyphButton next;
        // The strip is declared to hold two pictures before it is set: 36 / 2 = 18 pixels for
        // each.
        next.setNumGlyphs(2);
        next.setGlyph(tipplomat::LoadPicture(QStringLiteral("next-bottle.png")));
        // No kind was set, so this also checks that such a button is Custom, without a caption or
        // default role.
        QCOMPARE(next.kind(), tipplomat::GlyphButton::Custom);
        QCOMPARE(next.iconSize(), QSize(18, 18));
        QVERIFY(!next.isDefault());
        QVERIFY(next.text().isEmpty());
        // Both images use the same format, so equal colours have equal pixel values. The left half
        // starts at x = 0, so one pair of coordinates fits both; pixels that are not fully opaque
        // are skipped.
        const QImage strip = next.glyph().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shown = next.normalGlyph().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(18, 18));
        // Opaque pixels are the strip's left half, unchanged.
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                if (qAlpha(shown.pixel(x, y)) == 255)
                    QCOMPARE(shown.pixel(x, y), strip.pixel(x, y));
    }

    void picturesLoadInBothSizes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const char *name : {"program", "warning", "noentry"}) {
            for (int side : {16, 32}) {
                // Three names in two sizes give six files, for instance "program-16.png" at 16 by
                // 16.
                const QString file = QStringLiteral("%1-%2.png").arg(QLatin1String(name)).arg(side);
                QTest::newRow(qPrintable(file)) << file << QSize(side, side);
            }
        }
        for (const char *file : {"next-bottle.png", "glyph-ok.png", "glyph-retry.png",
                                 "glyph-close.png", "glyph-all.png", "glyph-help.png"})
            QTest::newRow(file) << QString::fromLatin1(file) << QSize(36, 18);
    }
    void picturesLoadInBothSizes() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage picture = tipplomat::LoadPicture(file).toImage();
        // Checked first, because a picture that failed to load has no pixels to look at below.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
        QVERIFY(picture.hasAlphaChannel());
        // Having an alpha channel does not prove that it is used; the top-left corner must be
        // really transparent.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    }

    void programIconHoldsBothSizes() {
        // Asks only that both sizes are present; further sizes would not fail the test.
        const QList<QSize> sizes = tipplomat::ProgramIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    void fixtureFailsOnAnUnexpectedBoxAndAnswersAnExpectedOne() {
        // This static call returns only after the box has closed, so the fixture has to answer it
        // even though nobody announced it; otherwise the test would hang here.
        QMessageBox::critical(nullptr, QStringLiteral("Surprise"), QStringLiteral("unasked"));
        QStringList unexpected = fixture.takeUnexpectedBoxes();
        QCOMPARE(unexpected.size(), 1);
        QVERIFY(unexpected.first().contains(QStringLiteral("unasked")));

        // Announced before the box opens, since exec() below blocks until the box is answered.
        fixture.expectBox();
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tipplomat2000"),
                        QStringLiteral("<b>not bold</b>"), QMessageBox::Ok);
        // Without this, Qt would take the tags for rich text. The fixture must report the text
        // with its tags, together with the plain format.
        box.setTextFormat(Qt::PlainText);
        QCOMPARE(box.exec(), int(QMessageBox::Ok));
        QVERIFY(fixture.waitForBoxes(1));
        const uitest::SeenBox seen = fixture.answeredBoxes().first();
        QCOMPARE(seen.title, QStringLiteral("Tipplomat2000"));
        QCOMPARE(seen.text, QStringLiteral("<b>not bold</b>"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    }
    // Ending the program leaves the application unable to run nested event loops (message boxes)
    // for the rest of the process: keep this test last.
    void closingEndsTheProgramOnlyWhenSwitchedOn_data() {
        QTest::addColumn<bool>("endsProgram");
        QTest::addColumn<bool>("byCloseButton");
        // The secondary row is the only one that must not end the program, so it is the one that
        // waits for the timer below.
        QTest::newRow("secondary window, close box") << false << false;
        QTest::newRow("main window, close box") << true << false;
        QTest::newRow("main window, Close button") << true << true;
    }
    void closingEndsTheProgramOnlyWhenSwitchedOn() {
        QFETCH(bool, endsProgram);
        QFETCH(bool, byCloseButton);
        SampleMainWindow main;
        // A second visible window shows whether closing the main one ends the program by itself,
        // and not just because no window is left.
        tipplomat::ResultWindow result;
        main.setClosingEndsProgram(endsProgram);
        QVERIFY(uitest::showActive(&main));
        result.showInFront();
        QVERIFY(QTest::qWaitForWindowActive(&result));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        bool loopEnded = false;
        // Delayed until the loop runs, because a request to exit made before exec() has no effect.
        QTimer::singleShot(0, &main, [&] {
            if (byCloseButton)
                QTest::mouseClick(main.close, Qt::LeftButton);
            else
                main.windowHandle()->close();
        });
        // Ends the loop if closing did not: late enough that closing has surely run to its end,
        // also on a slow machine or under an emulator.
        QTimer::singleShot(2000, qApp, [&] { QCoreApplication::exit(7); });
        const int code = QCoreApplication::exec();
        loopEnded = code == 0;

        QCOMPARE(loopEnded, endsProgram);
        QVERIFY(main.isHidden());
        // The other window must stay visible only if the program goes on; when it ends, its state
        // is not checked.
        QVERIFY2(endsProgram || result.isVisible(), "closing a window leaves the others alone");
    }
};

// Creates the QApplication, runs the slots and returns the number of failures. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowConventionsTest)
#include "window_conventions_test.moc"

#pragma once

// A user at the main window, for the tests that feed it texts at length: typing or pasting a text
// into a field, and a snapshot of everything a drinking test holds, to show that an action left
// it alone.

#include "WindowParts.h"

#include "Application.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ResultWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTest>

#include <memory>

namespace uitest {

// Builds the three windows with the program's own code, as its start-up does (the main window
// first, so that its start-up runs before the other two exist), under the test's Application.
inline std::unique_ptr<tipplomat::ProgramWindows> createProgramWindows() {
    auto *application = qobject_cast<tipplomat::Application *>(QCoreApplication::instance());
    Q_ASSERT(application);
    auto windows = std::make_unique<tipplomat::ProgramWindows>(*application);
    windows->createDialogs();
    return windows;
}

// The program's three windows as its start-up builds them, with the parts that tests reach. A
// test class takes them as members by deriving from this, and opens them in init():
//
//     class SomeTest : public QObject, uitest::ProgramWindowsUnderTest { ...
//     void init() { fixture.start(); QVERIFY(openProgramWindows()); }
//     void cleanup() { closeProgramWindows(); UI_FIXTURE_CHECK(fixture); }
struct ProgramWindowsUnderTest {
    std::unique_ptr<tipplomat::ProgramWindows> windows;
    tipplomat::MainWindow *mainWindow = nullptr;
    tipplomat::ResultWindow *resultWindow = nullptr;
    tipplomat::InfoWindow *infoWindow = nullptr;
    MainWindowParts mainUi;
    ResultWindowParts resultUi;
    InfoWindowParts infoUi;

    // Builds the windows afresh (any earlier ones go first) and shows the main window in front;
    // false when it did not become the active window. With `untilActive` false it returns at once,
    // the window's activation still to be handled.
    bool openProgramWindows(bool untilActive = true) {
        closeProgramWindows();
        windows = createProgramWindows();
        mainWindow = &windows->mainWindow();
        resultWindow = &windows->resultWindow();
        infoWindow = &windows->infoWindow();
        mainUi = MainWindowParts(mainWindow);
        resultUi = ResultWindowParts(resultWindow);
        infoUi = InfoWindowParts(infoWindow);
        mainWindow->showInFront();
        return !untilActive || QTest::qWaitForWindowActive(mainWindow);
    }

    void closeProgramWindows() {
        windows.reset();
        mainWindow = nullptr;
        resultWindow = nullptr;
        infoWindow = nullptr;
        mainUi = {};
        resultUi = {};
        infoUi = {};
    }
};

// The separator that the application holds in force.
inline char separatorInForce() {
    return qobject_cast<tipplomat::Application *>(QCoreApplication::instance())->decimalSeparator();
}

// Everything a test holds, as the user sees it or the next command reads it.
struct MainWindowState {
    QStringList fields; // weight, duration, percent, litres, total
    int bottle = 0;
    QString caption;
    int bar = 0;
    bool resultShown = false;
    QString verdict;
    bool warningShown = false;
    bool noEntryShown = false;

    bool operator==(const MainWindowState &other) const {
        return fields == other.fields && bottle == other.bottle && caption == other.caption &&
               bar == other.bar && resultShown == other.resultShown && verdict == other.verdict &&
               warningShown == other.warningShown && noEntryShown == other.noEntryShown;
    }
    bool operator!=(const MainWindowState &other) const { return !(*this == other); }
};

inline MainWindowState stateOf(tipplomat::MainWindow &mainWindow,
                               tipplomat::ResultWindow &resultWindow) {
    const MainWindowParts main(&mainWindow);
    const ResultWindowParts result(&resultWindow);
    MainWindowState s;
    for (const QLineEdit *field :
         {main.weightEdit, main.durationEdit, main.percentEdit, main.litresEdit, main.totalEdit})
        s.fields << field->text();
    s.bottle = mainWindow.bottleNumber();
    s.caption = main.bottleBox->title();
    s.bar = main.perMilleBar->value();
    s.resultShown = resultWindow.isVisible();
    s.verdict = result.verdictLabel->text();
    s.warningShown = !result.warningImage->isHidden();
    s.noEntryShown = !result.noEntryImage->isHidden();
    return s;
}

// A text as a failure message shows it: quoted, tabs and line breaks visible, a long one cut.
inline QString quoted(const QString &text) {
    QString shown =
        text.length() > 48 ? text.left(24) + QStringLiteral("...") + text.right(8) : text;
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QString result = QLatin1Char('"') + shown + QLatin1Char('"');
    if (text.length() > 48)
        result += QStringLiteral(" (%1 characters)").arg(text.length());
    return result;
}

inline QString describe(const MainWindowState &state) {
    QStringList fields;
    for (const QString &field : state.fields)
        fields << quoted(field);
    return QStringLiteral("fields [%1], bottle %2 \"%3\", bar %4, result %5 \"%6\"%7%8")
        .arg(fields.join(QStringLiteral(", ")))
        .arg(state.bottle)
        .arg(state.caption)
        .arg(state.bar)
        .arg(state.resultShown ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(state.verdict)
        .arg(state.warningShown ? QStringLiteral(" warning") : QString())
        .arg(state.noEntryShown ? QStringLiteral(" no-entry") : QString());
}

// Lets QCOMPARE print both states when they differ.
inline char *toString(const MainWindowState &state) {
    return qstrdup(qPrintable(describe(state)));
}

// Keys type printable characters; a tab would move the focus instead and a line break cannot go
// into a one-line field, so texts with control characters reach a field through the clipboard,
// as a user pastes them.
inline bool typeableByKeys(const QString &text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Types `text` where the field's cursor is, a key per character, or pastes it. A character
// beyond ASCII comes as a key event carrying it, as a keyboard layout or input method sends it
// (QTest's own key clicks know Latin-1 key codes only).
inline void typeAtCursor(QLineEdit *field, const QString &text, bool paste) {
    if (text.isEmpty())
        return;
    if (paste || !typeableByKeys(text)) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (char32_t character : text.toUcs4()) {
        if (character < 0x80)
            QTest::keyClick(field, char(character));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

// Selects the whole text of a field as a user does: a click into it (entering a field selects its
// text, once the click has been handled), or Ctrl+A where it has the focus already.
inline bool selectWholeText(QLineEdit *field) {
    if (field->hasFocus())
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QApplication::processEvents();
    const auto selected = [field] { return field->selectedText() == field->text(); };
    return selected() || QTest::qWaitFor(selected, 2000);
}

// Replaces the field's whole text by `text`, typed or pasted; true when the field then holds
// exactly that text.
inline bool typeOver(QLineEdit *field, const QString &text, bool paste = false) {
    if (!selectWholeText(field))
        return false;
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    typeAtCursor(field, text, paste);
    return field->text() == text;
}

} // namespace uitest

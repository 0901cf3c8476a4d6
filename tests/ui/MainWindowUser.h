#pragma once

// A user at the main window, for the tests that feed it texts at length: typing or pasting a text
// into a field, and a snapshot of everything a drinking test holds, to show that an action left
// it alone.

#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStringList>
#include <QTest>

#include <memory>

namespace uitest {

// Creates the three windows as the program does (the main window first, so that its FormCreate
// runs before the other two exist) and sets the global references the handlers use.
inline void createProgramWindows(std::unique_ptr<TForm1> &form1, std::unique_ptr<TForm2> &form2,
                                 std::unique_ptr<TForm3> &form3) {
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    form3 = std::make_unique<TForm3>();
    Form3 = form3.get();
}

// Clears the global references, then destroys the windows in the reverse order of creation.
inline void destroyProgramWindows(std::unique_ptr<TForm1> &form1, std::unique_ptr<TForm2> &form2,
                                  std::unique_ptr<TForm3> &form3) {
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    form3.reset();
    form2.reset();
    form1.reset();
}

// Everything a test holds, as the user sees it or the next command reads it.
struct MainWindowState {
    QStringList fields; // Edit1..Edit5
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

inline MainWindowState stateOf(const TForm1 &form1, const TForm2 &form2) {
    MainWindowState s;
    for (const QLineEdit *field : {form1.Edit1, form1.Edit2, form1.Edit3, form1.Edit4, form1.Edit5})
        s.fields << field->text();
    s.bottle = form1.Tag();
    s.caption = form1.GroupBox1->title();
    s.bar = form1.ProgressBar1->value();
    s.resultShown = form2.isVisible();
    s.verdict = form2.Label1->text();
    s.warningShown = !form2.Image1->isHidden();
    s.noEntryShown = !form2.Image2->isHidden();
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

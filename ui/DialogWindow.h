#pragma once

// The behaviour every window of the program shares; a window class derives from DialogWindow,
// loads its Designer form in its constructor and then calls FinishForm():
//
//     ResultWindow::ResultWindow(QWidget *parent)
//         : DialogWindow(parent), m_ui(std::make_unique<Ui::ResultWindow>()) {
//         m_ui->setupUi(this);
//         finishForm();
//     }
//
// What a DialogWindow does:
// - A fixed-size dialog frame with a title and a close box only; the background is the
//   platform's button face; the font is windowFont().
// - Centred on the screen by its outer frame at its first showing only; the window manager is
//   asked for the frame as soon as the form is loaded, and answers meanwhile. Later showings
//   keep the place where the window was last, also after the user dragged it (QDialog alone
//   would centre it again).
// - Never modal. Closing it only hides it, and never ends the program, unless
//   setClosingEndsProgram(true) makes it the program's main window.
// - Keyboard: Enter clicks the default button (QPushButton's `default` property, set in the form
//   or by an OK-kind GlyphButton) or the focused button; Space clicks the focused button; Alt + the
//   underlined letter clicks its button, and while a button has the focus the letter alone
//   does too; Escape does nothing (the close box still works). Alt with a letter that no
//   button carries does nothing, not even in an edit field. An accelerator takes its turn
//   among the keys typed before it, also where a screen reader holds keys back. All of this
//   under every platform theme: a group box passes Enter on to the window (GroupBoxKeys).
// - Edit fields keep every character typed or pasted into them: no length limit.
// - Group boxes are drawn the classic way, the frame's top line through the caption's middle.
// - Every label shows its text as plain text. A label whose form sets the dynamic property
//   "autoSize" to true takes the size of its text once the form is loaded: one line high, or,
//   with word wrap, its own width and as many lines as the text needs. A label whose form sets
//   the dynamic property "picture" to a picture's file name shows that picture.

#include "FrameExtents.h"

#include <QDialog>
#include <QFont>

class QAbstractButton;

namespace tipplomat {

class DialogWindow : public QDialog {
    Q_OBJECT

public:
    explicit DialogWindow(QWidget *parent = nullptr);

    // Makes the window visible, lifts it above the program's other windows and makes it the
    // active window; on a window already shown it does the lifting and activating alone.
    void showInFront();

    // Showing a window that is shown already changes nothing. Qt 6.8's QDialog shows it again
    // (its guard against that reads a flag that only QWidget's own setVisible sets), and that
    // second showing tells the focus widget of an inactive window that Tab entered it: a field
    // would take it as an entry and select its text when the window is merely shown again.
    void setVisible(bool visible) override;

    // For the main window: closing it, by any means, ends the program instead of hiding it.
    void setClosingEndsProgram(bool ends);
    bool closingEndsProgram() const { return m_closingEndsProgram; }

    // "MS Sans Serif" at 11 pixels, or Liberation Sans at 11 pixels where that font is missing:
    // its widths are close enough for every caption to fit its place.
    static QFont windowFont();

protected:
    // Call once the form is loaded: fixes the size, makes every label plain text, sizes the
    // labels marked "autoSize" and loads the labels' pictures.
    void finishForm();

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Keeps the background on the button face when the palette changes (a desktop switching
    // to a dark theme while the program runs).
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void useButtonFace();
    void centreOnScreen();
    QAbstractButton *buttonWithMnemonic(const QKeyEvent &event) const;
    QAbstractButton *buttonClickedBy(const QKeyEvent &event) const;

    FrameMarginsQuery m_frameMargins;
    bool m_placed = false;
    bool m_closingEndsProgram = false;
};

} // namespace tipplomat

#pragma once

// The main window: weight, duration and the bottles of one drinking test, the bar with the
// current figure, and the buttons for the next bottle, the verdict, a new test, the info window
// and closing the program.
//
// The state of a test lives in the window's fields: the running total as the text of the hidden
// Edit5, the bottle number in Tag(). Every handler is connected through Dispatch, so an error
// ends the handler and is shown in the error box.

#include "DialogWindow.h"
#include "ui_Unit1.h"

#include <QPointer>

class QLineEdit;

class TForm1 : public DialogWindow, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The number of the bottle being entered, 1 at the start of a test.
    int Tag() const { return tag_; }

    // The handlers, run by the events named after them.
    void FormCreate();
    void BitBtn3Click(); // Next Bottle
    void BitBtn4Click(); // Calculate now
    void Edit1Enter();
    void Edit2Enter();
    void Edit3Enter();
    void Edit4Enter();
    void BitBtn1Click(); // New test
    void BitBtn5Click(); // Info

    // The decimal separator changed from `previous`: the running total, which the program wrote
    // under the old one, is written again under the new one. Texts the user typed stay as typed.
    void DecimalSeparatorChanged(char previous);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ConnectHandlers();
    void Entered(QLineEdit *field, const QFocusEvent &event);
    void RaiseBottleNumber();
    static void SelectAll(QLineEdit *field);

    int tag_ = 1;
    // The field that had the focus when the window last became inactive: getting it back on
    // reactivation is not an entry.
    QPointer<QWidget> focusWhenDeactivated_;
};

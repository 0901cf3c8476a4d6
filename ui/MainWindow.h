#pragma once

// The main window: weight, duration and the bottles of one drinking test, the bar with the
// current figure, and the buttons for the next bottle, the verdict, a new test, the info window
// and closing the program.
//
// The state of a test lives in the window: the running total as the text of the hidden total
// field, the bottle number in bottleNumber(). Every handler is connected through Dispatch, so an
// error ends the handler and is shown in the error box. The window knows no other window: it
// reports a verdict and a request for the info window by its signals.

#include "DialogWindow.h"

#include "alcohol.h"
#include "verdict.h"

#include <QPointer>

#include <array>
#include <memory>

class QLineEdit;
class QShowEvent;

namespace Ui {
class MainWindow;
}

namespace tipplomat {

class SpokenNotice;

class MainWindow : public DialogWindow {
    Q_OBJECT

public:
    // `decimalSeparator` is the one the number texts are read and written with.
    explicit MainWindow(char decimalSeparator, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The number of the bottle being entered, 1 at the start of a test.
    int bottleNumber() const { return m_bottleNumber; }

    // The handlers of the buttons and fields.
    void addNextBottle();
    void calculateNow();
    void startNewTest();
    void showInfo();
    void selectOnEntry(QLineEdit *field);

    // The decimal separator changed to `separator`: the running total, which the program wrote
    // under the old one, is written again under the new one. Texts the user typed stay as typed.
    void useDecimalSeparator(char separator);

signals:
    // Calculate now found `verdict` for the current figure.
    void verdictReady(const tipplomat::Verdict &verdict);
    // The user asked for the info window.
    void infoRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Decimal4 addEnteredBottle(AddBottleForm form);
    void connectHandlers();
    // The four fields the user types figures into, with the focus rules of entering a field.
    std::array<QLineEdit *, 4> entryFields() const;
    bool isEntryField(const QObject *object) const;
    void entered(QLineEdit *field, Qt::FocusReason reason);
    void focusMovedInWindow(QObject *focus);
    void showBottleNumber();
    void describeForScreenReaders();
    void describeBarFigure();
    void showMarksOnFace();
    void showSelectionsReadable();

    const std::unique_ptr<Ui::MainWindow> m_ui;
    char m_decimalSeparator;
    int m_bottleNumber = 1;
    // The figure that the bar last showed, for the bar's description.
    Decimal4 m_barFigure{};
    // Says the bar's new figure to a screen reader, in per mille.
    SpokenNotice *m_figureNotice = nullptr;
    // Where the window's focus stands while the window is inactive: where it was when the window
    // last became inactive, or where a key or the program moved it since. Getting it back with
    // the activation is not an entry.
    QPointer<QWidget> m_focusWhileInactive;
};

} // namespace tipplomat

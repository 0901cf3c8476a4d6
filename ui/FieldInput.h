#pragma once

// How the program's edit fields take text:
// - No length limit: every character typed, pasted or written by a handler is kept (a plain
//   QLineEdit keeps only 32767 and drops the rest without a word).
// - A key pressed with Alt is never text. Alt with a letter goes on to the window, which runs the
//   accelerator that a button carries for it (DialogWindow); with no such button it does
//   nothing, where a plain QLineEdit would type the letter.
//   AltGr is no Alt: the characters that it gives are typed as ever.

#include <QObject>

class QLineEdit;

namespace tipplomat {

class FieldInput : public QObject {
    Q_OBJECT

public:
    // Applies the rules to `field` from now on; what this installs belongs to the field.
    static void install(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FieldInput(QObject *parent) : QObject(parent) {}
};

} // namespace tipplomat

#pragma once

// The result window: a verdict's text beside its picture, and an OK button that hides the window.

#include "DialogWindow.h"
#include "ui_Unit2.h"

#include "verdict.h"

class TForm2 : public DialogWindow, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // Puts the verdict's text into Label1, whole, shows the verdict's picture and hides the other
    // one: the two pictures lie on the same spot. Neither shows nor hides the window.
    void ShowVerdict(const tipplomat::Verdict &verdict);

public:
    // OK: hides the window, then both pictures; the text stays.
    void BitBtn1Click();
};

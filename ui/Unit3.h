#pragma once

// The info window: what the program is for, the makers' contact lines, and an OK button that
// hides the window.

#include "DialogWindow.h"
#include "ui_Unit3.h"

class TForm3 : public DialogWindow, public Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

public:
    // OK: hides the window.
    void BitBtn1Click();
};

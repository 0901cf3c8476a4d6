#pragma once

// The result window: a verdict's text beside its picture, and an OK button that hides the window.

#include "DialogWindow.h"

#include "verdict.h"

#include <memory>

namespace Ui {
class ResultWindow;
}

namespace tipplomat {

class ResultWindow : public DialogWindow {
    Q_OBJECT

public:
    explicit ResultWindow(QWidget *parent = nullptr);
    ~ResultWindow() override;

    // Puts the verdict's text into the verdict label, whole, shows the verdict's picture and
    // hides the other one: the two pictures lie on the same spot. Neither shows nor hides the
    // window.
    void showVerdict(const Verdict &verdict);

    // OK: hides the window, then both pictures; the text stays.
    void dismiss();

private:
    const std::unique_ptr<Ui::ResultWindow> m_ui;
};

} // namespace tipplomat

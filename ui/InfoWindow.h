#pragma once

// The info window: what the program is for, the makers' contact lines, and an OK button that
// hides the window.

#include "DialogWindow.h"

#include <memory>

namespace Ui {
class InfoWindow;
}

namespace tipplomat {

class InfoWindow : public DialogWindow {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget *parent = nullptr);
    ~InfoWindow() override;

    // OK: hides the window.
    void dismiss();

private:
    const std::unique_ptr<Ui::InfoWindow> m_ui;
};

} // namespace tipplomat

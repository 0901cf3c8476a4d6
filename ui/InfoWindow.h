#pragma once

// The info window: what the program is for, the makers' contact lines, and an OK button that
// hides the window. The e-mail and web lines are black, as the form has them, on a light face; on
// a dark face, where black would all but vanish, they take the palette's text colour.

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

protected:
    void changeEvent(QEvent *event) override;

private:
    void colourContactLines();

    const std::unique_ptr<Ui::InfoWindow> m_ui;
    // The e-mail and web lines' own colour, black, from the form.
    QColor m_contactColour;
};

} // namespace tipplomat

#include "InfoWindow.h"
#include "ui_InfoWindow.h"

#include "Dispatch.h"

namespace tipplomat {

InfoWindow::InfoWindow(QWidget *parent)
    : DialogWindow(parent), m_ui(std::make_unique<Ui::InfoWindow>()) {
    m_ui->setupUi(this);
    // The e-mail and web lines carry a font of their own rather than the window's, so they keep
    // it whatever later happens to the window's font; their black colour comes from the form.
    m_ui->mailLabel->setFont(windowFont());
    m_ui->webLabel->setFont(windowFont());
    finishForm();
    ConnectClick(m_ui->okButton, this, &InfoWindow::dismiss);
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::dismiss() {
    hide();
}

} // namespace tipplomat

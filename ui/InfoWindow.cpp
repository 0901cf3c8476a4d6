#include "InfoWindow.h"
#include "ui_InfoWindow.h"

#include "Contrast.h"
#include "Dispatch.h"

#include <QEvent>

namespace tipplomat {

InfoWindow::InfoWindow(QWidget *parent)
    : DialogWindow(parent), m_ui(std::make_unique<Ui::InfoWindow>()) {
    m_ui->setupUi(this);
    // The e-mail and web lines carry a font of their own rather than the window's, so they keep
    // it whatever later happens to the window's font; their black colour comes from the form.
    m_ui->mailLabel->setFont(windowFont());
    m_ui->webLabel->setFont(windowFont());
    m_contactColour = m_ui->mailLabel->palette().color(QPalette::WindowText);
    colourContactLines();
    finishForm();
    ConnectClick(m_ui->okButton, this, &InfoWindow::dismiss);
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::dismiss() {
    hide();
}

void InfoWindow::colourContactLines() {
    const QColor face = palette().color(QPalette::Window);
    const QColor colour = ContrastRatio(m_contactColour, face) >= 4.5
                              ? m_contactColour
                              : WithContrast(palette().color(QPalette::WindowText), face, 4.5);
    for (QLabel *line : {m_ui->mailLabel, m_ui->webLabel}) {
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::WindowText, colour);
        line->setPalette(linePalette);
    }
}

void InfoWindow::changeEvent(QEvent *event) {
    DialogWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourContactLines();
}

} // namespace tipplomat

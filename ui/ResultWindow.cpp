#include "ResultWindow.h"
#include "ui_ResultWindow.h"

#include "CoreText.h"
#include "Dispatch.h"

namespace tipplomat {

ResultWindow::ResultWindow(QWidget *parent)
    : DialogWindow(parent), m_ui(std::make_unique<Ui::ResultWindow>()) {
    m_ui->setupUi(this);
    finishForm();
    ConnectClick(m_ui->okButton, this, &ResultWindow::dismiss);
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::showVerdict(const Verdict &verdict) {
    // QLabel::setText reports a changed text to screen readers as a change of the label's name:
    // a new verdict on a window that is already shown, and so is not read out afresh, still
    // reaches them. The label stays a plain label, which a screen reader reads with the window.
    m_ui->verdictLabel->setText(FromCoreText(verdict.text));
    const bool warning = verdict.picture == Picture::Warning;
    m_ui->warningImage->setVisible(warning);
    m_ui->noEntryImage->setVisible(!warning);
}

void ResultWindow::dismiss() {
    hide();
    m_ui->warningImage->setVisible(false);
    m_ui->noEntryImage->setVisible(false);
}

} // namespace tipplomat

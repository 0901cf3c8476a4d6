#include "Unit2.h"

TForm2::TForm2(QWidget *parent) : DialogWindow(parent) {
    setupUi(this);
    FinishForm();
}

void TForm2::ShowVerdict(const tipplomat::Verdict &verdict) {
    Label1->setText(QString::fromStdString(verdict.text));
    const bool warning = verdict.picture == tipplomat::Picture::Warning;
    Image1->setVisible(warning);
    Image2->setVisible(!warning);
}

void TForm2::BitBtn1Click() {
    hide();
    Image1->setVisible(false);
    Image2->setVisible(false);
}

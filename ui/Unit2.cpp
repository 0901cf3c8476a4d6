#include "Unit2.h"

#include "CoreText.h"
#include "Dispatch.h"

TForm2::TForm2(QWidget *parent) : DialogWindow(parent) {
    setupUi(this);
    FinishForm();
    tipplomat::ConnectClick(BitBtn1, this, &TForm2::BitBtn1Click);
}

void TForm2::ShowVerdict(const tipplomat::Verdict &verdict) {
    Label1->setText(tipplomat::FromCoreText(verdict.text));
    const bool warning = verdict.picture == tipplomat::Picture::Warning;
    Image1->setVisible(warning);
    Image2->setVisible(!warning);
}

void TForm2::BitBtn1Click() {
    hide();
    Image1->setVisible(false);
    Image2->setVisible(false);
}

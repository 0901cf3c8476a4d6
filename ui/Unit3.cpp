#include "Unit3.h"

#include "Dispatch.h"

TForm3::TForm3(QWidget *parent) : DialogWindow(parent) {
    setupUi(this);
    // The e-mail and web lines carry a font of their own rather than the window's, so they keep
    // it whatever later happens to the window's font; their black colour comes from the form.
    Label6->setFont(WindowFont());
    Label7->setFont(WindowFont());
    FinishForm();
    tipplomat::ConnectClick(BitBtn1, this, &TForm3::BitBtn1Click);
}

void TForm3::BitBtn1Click() {
    hide();
}

#include "Unit1.h"

#include "Application.h"
#include "BlockBarPainter.h"
#include "CoreText.h"
#include "Dispatch.h"
#include "Forms.h"
#include "Unit2.h"
#include "Unit3.h"

#include "alcohol.h"
#include "decimal4.h"
#include "verdict.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTimer>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

const QString kZero = QStringLiteral("0");
const QString kFirstBottle = QStringLiteral("1. Bottle");

// Parses a text that was written under another separator; the separator in force is back in
// place afterwards, also when the text is refused.
tipplomat::Decimal4 ParseUnderSeparator(std::string_view text, char separator) {
    struct Restore {
        char separator;
        ~Restore() { tipplomat::SetDecimalSeparator(separator); }
    } restore{tipplomat::DecimalSeparator()};
    tipplomat::SetDecimalSeparator(separator);
    return tipplomat::ParseDecimal4(text);
}

} // namespace

TForm1::TForm1(QWidget *parent) : DialogWindow(parent) {
    setupUi(this);
    BlockBarPainter::Install(ProgressBar1);
    FinishForm();
    ConnectHandlers();
    tipplomat::Dispatch([this] { FormCreate(); });
}

void TForm1::ConnectHandlers() {
    tipplomat::ConnectClick(BitBtn3, this, &TForm1::BitBtn3Click);
    tipplomat::ConnectClick(BitBtn4, this, &TForm1::BitBtn4Click);
    tipplomat::ConnectClick(BitBtn1, this, &TForm1::BitBtn1Click);
    tipplomat::ConnectClick(BitBtn5, this, &TForm1::BitBtn5Click);
    // BitBtn2 has no handler: its Close kind closes the window, which ends the program.

    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4})
        field->installEventFilter(this);

    if (auto *application = qobject_cast<tipplomat::Application *>(QCoreApplication::instance()))
        connect(application, &tipplomat::Application::decimalSeparatorChanged, this,
                [this](char previous) {
                    tipplomat::Dispatch([this, previous] { DecimalSeparatorChanged(previous); });
                });
}

void TForm1::FormCreate() {
    GroupBox1->setTitle(kFirstBottle);
}

void TForm1::BitBtn3Click() {
    using namespace tipplomat;
    // Both calculations run before anything is written: a bad hours text must not leave the
    // bottle counted with its fields still filled in, or a retry would count it twice.
    const std::string total =
        AddBottle(ToCoreText(Edit4->text()), ToCoreText(Edit3->text()), ToCoreText(Edit1->text()),
                  ToCoreText(Edit5->text()), AddBottleForm::NextBottle);
    const Decimal4 figure = CurrentPerMille(total, ToCoreText(Edit2->text()));

    Edit5->setText(FromCoreText(total));
    // QProgressBar ignores a value outside its range instead of showing an empty or full bar.
    ProgressBar1->setValue(
        std::clamp<int>(BarPosition(figure), ProgressBar1->minimum(), ProgressBar1->maximum()));
    RaiseBottleNumber();
    Edit3->setText(kZero);
    Edit4->setText(kZero);
    Edit3->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn4Click() {
    using namespace tipplomat;
    // As in Next Bottle, nothing is written until both calculations have succeeded. The bar is
    // left alone: it shows the figure of the last Next Bottle.
    const std::string total =
        AddBottle(ToCoreText(Edit4->text()), ToCoreText(Edit3->text()), ToCoreText(Edit1->text()),
                  ToCoreText(Edit5->text()), AddBottleForm::CalculateNow);
    const Decimal4 figure = CurrentPerMille(total, ToCoreText(Edit2->text()));

    Edit5->setText(FromCoreText(total));
    RaiseBottleNumber();
    Edit3->setText(kZero);
    Edit4->setText(kZero);
    Edit3->setFocus(Qt::OtherFocusReason);
    Form2->Show();
    Form2->ShowVerdict(ChooseVerdict(figure));
}

void TForm1::Edit1Enter() {
    SelectAll(Edit1);
}

void TForm1::Edit2Enter() {
    SelectAll(Edit2);
}

void TForm1::Edit3Enter() {
    SelectAll(Edit3);
}

void TForm1::Edit4Enter() {
    SelectAll(Edit4);
}

void TForm1::BitBtn1Click() {
    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5})
        field->setText(kZero);
    tag_ = 1;
    GroupBox1->setTitle(kFirstBottle);
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn5Click() {
    Form3->Show();
}

void TForm1::DecimalSeparatorChanged(char previous) {
    const tipplomat::Decimal4 total =
        ParseUnderSeparator(tipplomat::ToCoreText(Edit5->text()), previous);
    Edit5->setText(tipplomat::FromCoreText(tipplomat::FormatDecimal4(total)));
}

void TForm1::RaiseBottleNumber() {
    // Wraps at the top of the 32-bit range like the counter it stands for, without the
    // undefined behaviour of a signed overflow.
    tag_ = static_cast<int>(static_cast<unsigned>(tag_) + 1u);
    GroupBox1->setTitle(tipplomat::FromCoreText(tipplomat::BottleCaption(tag_)));
}

void TForm1::SelectAll(QLineEdit *field) {
    // Cursor at the end of the selection, so the end of a long text comes into view.
    field->setSelection(0, field->text().length());
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        Entered(static_cast<QLineEdit *>(watched), *static_cast<QFocusEvent *>(event));
    return DialogWindow::eventFilter(watched, event);
}

void TForm1::Entered(QLineEdit *field, const QFocusEvent &event) {
    // Getting the focus back with the window, or from a popup menu, is no entry into the field.
    if (event.reason() == Qt::PopupFocusReason)
        return;
    if (event.reason() == Qt::ActiveWindowFocusReason && field == focusWhenDeactivated_)
        return;

    void (TForm1::*handler)() = field == Edit1   ? &TForm1::Edit1Enter
                                : field == Edit2 ? &TForm1::Edit2Enter
                                : field == Edit3 ? &TForm1::Edit3Enter
                                                 : &TForm1::Edit4Enter;
    const auto run = [this, handler] {
        tipplomat::Dispatch([this, handler] { (this->*handler)(); });
    };
    if (event.reason() == Qt::MouseFocusReason)
        // The click that gave the focus places the cursor after this event; the selection
        // follows once the click has been handled, or the cursor would undo it.
        QTimer::singleShot(0, field, run);
    else
        run();
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        focusWhenDeactivated_ = focusWidget();
    DialogWindow::changeEvent(event);
}

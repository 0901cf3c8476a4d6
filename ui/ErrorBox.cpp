#include "ErrorBox.h"

#include "Application.h"
#include "CoreText.h"
#include "errors.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace tipplomat {

std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

std::string MessageOf(const std::exception &error) {
    // The core's messages in the user's language; a text the user typed is quoted unchanged.
    if (const auto *convert = dynamic_cast<const EConvertError *>(&error))
        return ToCoreText(
            QCoreApplication::translate("Error", "'%1' is not a valid floating point value")
                .arg(FromCoreText(convert->text())));
    if (dynamic_cast<const EInvalidOp *>(&error))
        return ToCoreText(QCoreApplication::translate("Error", "Invalid floating point operation"));
    if (dynamic_cast<const EZeroDivide *>(&error))
        return ToCoreText(QCoreApplication::translate("Error", "Floating point division by zero"));
    if (dynamic_cast<const EOverflow *>(&error))
        return ToCoreText(QCoreApplication::translate("Error", "Floating point overflow"));
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->message();
    return error.what();
}

void ShowErrorBox(const std::exception &error, QWidget *origin) {
    // A button held down by the mouse would stay grabbed under the box.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The handler's own window rather than the one Qt counts active: a key typed at once into a
    // window just activated can come before Qt hears of the activation (on Wayland a round trip
    // later), while another window still counts as active. QPointer: the box runs its own event
    // loop, during which a window could go away.
    const QPointer<QWidget> activeWindow = origin ? origin->window() : QApplication::activeWindow();
    // The window's own focus widget, which it keeps while inactive too.
    const QPointer<QWidget> focus = activeWindow ? activeWindow->focusWidget() : nullptr;

    const QString text = FromCoreText(WithFullStop(MessageOf(error)));
    if (!ShowSystemErrorBox(kApplicationTitle, text)) {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok,
                        activeWindow);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
    }

    if (activeWindow) {
        activeWindow->activateWindow();
        if (focus && focus->window() == activeWindow)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tipplomat

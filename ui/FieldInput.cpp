#include "FieldInput.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

namespace tipplomat {

void FieldInput::install(QLineEdit *field) {
    field->setMaxLength(std::numeric_limits<int>::max());
    field->installEventFilter(new FieldInput(field));
}

bool FieldInput::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        const bool alt = key.modifiers().testFlag(Qt::AltModifier);
        const bool control = key.modifiers().testFlag(Qt::ControlModifier);
        // Editing keys held with Alt (arrows, Backspace) carry no printable text and go on. Alt
        // with a character is no text: ignored here, it goes on to the window, whose accelerator
        // it may be.
        if (alt && !control && !key.text().isEmpty() && key.text().at(0).isPrint()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tipplomat

#include "GroupBoxKeys.h"

#include <QEvent>
#include <QGroupBox>

namespace tipplomat {

void GroupBoxKeys::install(QGroupBox *box) {
    box->installEventFilter(new GroupBoxKeys(box));
}

bool GroupBoxKeys::eventFilter(QObject *watched, QEvent *event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && !static_cast<QGroupBox *>(watched)->isCheckable()) {
        // Handled here, so the box never sees it, but not accepted: Qt then hands the key on to
        // the box's parent, as for any widget that does not want a key.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tipplomat

#include "SpokenNotice.h"

#include "AccessibleDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tipplomat {

namespace {

QAccessibleInterface *CreateAccessibleNotice(const QString &, QObject *object) {
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessibleNotice);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    keepFromScreenReaders(this);
    hide();
}

void SpokenNotice::say(const QString &text) {
    // A screen reader reads a notification as it appears: hidden and shown again, with its new
    // name, it appears for each text.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace tipplomat

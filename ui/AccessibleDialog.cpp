#include "AccessibleDialog.h"

#include "DialogWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QVariant>

namespace tipplomat {

namespace {

const char kKeptFromScreenReaders[] = "keptFromScreenReaders";

// A DialogWindow as assistive technology sees it: what Qt gives any dialog, with the kept
// widgets missing from its children.
class AccessibleDialog : public QAccessibleWidget {
public:
    explicit AccessibleDialog(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(listedChildren().size()); }

    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> children = listedChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        return static_cast<int>(listedChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // The window's child widgets in creation order, as Qt lists them, less the kept ones.
    QList<QWidget *> listedChildren() const {
        QList<QWidget *> listed;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->property(kKeptFromScreenReaders).toBool())
                listed.append(child);
        }
        return listed;
    }
};

QAccessibleInterface *CreateAccessibleDialog(const QString &, QObject *object) {
    if (auto *window = qobject_cast<DialogWindow *>(object))
        return new AccessibleDialog(window);
    return nullptr;
}

} // namespace

void keepFromScreenReaders(QWidget *widget) {
    widget->setProperty(kKeptFromScreenReaders, true);
}

void installAccessibleDialogs() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessibleDialog);
        return true;
    }();
    (void)installed;
}

} // namespace tipplomat

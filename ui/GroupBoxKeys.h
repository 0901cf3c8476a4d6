#pragma once

// A group box without a check box has no key of its own: every key press that a child leaves
// unhandled, Enter above all, goes on to the window, where Enter clicks the default button.
//
// Qt's QGroupBox keeps the platform theme's button-press keys for its check box even when it
// has none, and the GNOME and GTK themes count Return and Enter among them: there, Enter in a
// field inside a group box would never reach the window.

#include <QObject>

class QGroupBox;

namespace tipplomat {

class GroupBoxKeys : public QObject {
    Q_OBJECT

public:
    // Applies the rule to `box` from now on; what this installs belongs to the box.
    static void install(QGroupBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GroupBoxKeys(QObject *parent) : QObject(parent) {}
};

} // namespace tipplomat

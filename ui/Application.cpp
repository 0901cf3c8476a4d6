#include "Application.h"

#include "ErrorBox.h"
#include "decimal4.h"

#include <QEvent>
#include <QIcon>

namespace tipplomat {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    ReadDecimalSeparator();
    // Only the name: a display name would be appended to every window title on X11.
    setApplicationName(kApplicationTitle);
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/program-16.png"));
    icon.addFile(QStringLiteral(":/pictures/program-32.png"));
    setWindowIcon(icon);
}

bool Application::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        ReadSettings();
    return QApplication::event(event);
}

void Application::ReadSettings() {
    const char previous = DecimalSeparator();
    ReadDecimalSeparator();
    if (DecimalSeparator() != previous)
        emit decimalSeparatorChanged(previous);
}

} // namespace tipplomat

#include "Application.h"

#include "ErrorBox.h"
#include "Pictures.h"
#include "decimal4.h"

#include <QEvent>

namespace tipplomat {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    ReadDecimalSeparator();
    // Only the name: a display name would be appended to every window title on X11.
    setApplicationName(kApplicationTitle);
    // The desktop entry that the package installs, by which a Wayland taskbar finds the icon.
    setDesktopFileName(QStringLiteral("tipplomat"));
    setWindowIcon(ProgramIcon());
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

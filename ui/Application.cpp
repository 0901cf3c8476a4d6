#include "Application.h"

#include "Pictures.h"
#include "decimal4.h"

#include <QEvent>

namespace tipplomat {

namespace {

// The program reads no command line, so Qt is shown none either: it would otherwise act on
// options such as -reverse, -style or -qwindowtitle. Only the program's name is passed on.
// QApplication keeps referring to the count and the vector, so they live as long as the process.
int programNameCount = 1;
char *programNameOnly[] = {nullptr, nullptr};

int &OnlyProgramName(int argc, char **argv) {
    static char fallbackName[] = "tipplomat";
    programNameCount = 1;
    programNameOnly[0] = argc > 0 && argv[0] ? argv[0] : fallbackName;
    return programNameCount;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(OnlyProgramName(argc, argv), programNameOnly),
      m_decimalSeparator(UserDecimalSeparator()) {
    // Only the name: a display name would be appended to every window title on X11.
    setApplicationName(kApplicationTitle);
    // The desktop entry that the package installs, by which a Wayland taskbar finds the icon.
    setDesktopFileName(QStringLiteral("tipplomat"));
    setWindowIcon(ProgramIcon());
}

bool Application::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        readSettings();
    return QApplication::event(event);
}

void Application::readSettings() {
    const char separator = UserDecimalSeparator();
    if (separator == m_decimalSeparator)
        return;
    m_decimalSeparator = separator;
    emit decimalSeparatorChanged(separator);
}

} // namespace tipplomat

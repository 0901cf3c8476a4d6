#include "Application.h"

#include "Pictures.h"
#include "platform/Platform.h"

#include <QEvent>

namespace tipplomat {

namespace {

// The program reads no command line, so Qt is shown none either: it would otherwise act on
// options such as -reverse, -style or -qwindowtitle. Qt is given the program's name and the
// program's own choice of platform (PlatformChoice.h on Linux), which QApplication reads as
// -platform. QApplication keeps referring to the count and the vector, so they live as long as the
// process.
int qtArgumentCount = 0;
char *qtArguments[] = {nullptr, nullptr, nullptr, nullptr};

int &ProgramNameAndPlatform(int argc, char **argv) {
    static char fallbackName[] = "tipplomat";
    static char platformOption[] = "-platform";
    static QByteArray platforms;
    platforms = PlatformsForSession();
    qtArgumentCount = 0;
    qtArguments[qtArgumentCount++] = argc > 0 && argv[0] ? argv[0] : fallbackName;
    if (!platforms.isEmpty()) {
        qtArguments[qtArgumentCount++] = platformOption;
        qtArguments[qtArgumentCount++] = platforms.data();
    }
    qtArguments[qtArgumentCount] = nullptr;
    return qtArgumentCount;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(ProgramNameAndPlatform(argc, argv), qtArguments),
      m_decimalSeparator(UserDecimalSeparator()), m_translations(*this) {
    // Only the name: a display name would be appended to every window title on X11.
    setApplicationName(kApplicationTitle);
    // The desktop entry that the package installs, by which a Wayland taskbar finds the icon.
    setDesktopFileName(QStringLiteral("tipplomat"));
    setWindowIcon(ProgramIcon());
    WatchRegionalSettings(*this);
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

#include "Program.h"

#include "Application.h"
#include "DialogWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "TeardownDeadline.h"

namespace tipplomat {

int RunProgram(int &argc, char **argv) {
    // Declared first, so that it watches the windows' and the application's destruction; a normal
    // teardown takes milliseconds, even under a sanitizer.
    TeardownDeadline teardownDeadline(std::chrono::seconds(5));

    // Reads the decimal separator, names the program and gives it its icon.
    Application application(argc, argv);

    // Qt lays out each new text field in the application's font before the field takes its
    // window's, and loading a font is a sizeable part of start-up: with the windows' font as the
    // application's while the main window is built and shown, one font is loaded instead of two.
    // Then Qt's own windows (the error box, the fields' menu) get the desktop's font, as before.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(DialogWindow::windowFont());

    // In this order: the main window's start-up runs before the other two windows exist.
    ProgramWindows windows(application);
    windows.mainWindow().setClosingEndsProgram(true);

    // The main window is shown first (on X11, showInFront() returns once the server has mapped
    // it) and the two hidden windows are built after it: their forms' pictures and text layout
    // would otherwise delay it. They still exist before the event loop handles any event, so
    // every handler reaches all three windows.
    windows.mainWindow().showInFront();
    QApplication::setFont(desktopFont);
    windows.createDialogs();

    const int exitCode = Application::exec();
    teardownDeadline.start(exitCode);
    return exitCode;
}

} // namespace tipplomat

#include "Program.h"

#include "Application.h"
#include "MainWindow.h"
#include "ProgramWindows.h"

namespace tipplomat {

int RunProgram(int &argc, char **argv) {
    // Reads the decimal separator, names the program and gives it its icon.
    Application application(argc, argv);

    // In this order: the main window's start-up runs before the other two windows exist.
    ProgramWindows windows(application);
    windows.mainWindow().setClosingEndsProgram(true);

    // The main window is shown first (on X11, showInFront() returns once the server has mapped
    // it) and the two hidden windows are built after it: their forms' pictures and text layout
    // would otherwise delay it. They still exist before the event loop handles any event, so
    // every handler reaches all three windows.
    windows.mainWindow().showInFront();
    windows.createDialogs();

    return Application::exec();
}

} // namespace tipplomat

#pragma once

// The program's main block: the application object, the three windows in their fixed order,
// and the event loop until the main window is closed.

namespace tipplomat {

// Runs the program and returns its exit code, 0 once the main window has been closed.
int RunProgram(int &argc, char **argv);

} // namespace tipplomat

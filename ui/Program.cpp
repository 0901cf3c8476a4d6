#include "Program.h"

#include "Application.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <memory>

namespace tipplomat {

int RunProgram(int &argc, char **argv) {
    // Reads the decimal separator, names the program and gives it its icon.
    Application application(argc, argv);

    // In this order: the main window's FormCreate runs before the other two windows exist. The
    // windows are top-level windows of their own, none owned by another.
    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    form1->setClosingEndsProgram(true);

    // The main window is shown first (on X11, Show() returns once the server has mapped it) and
    // the two hidden windows are built after it: their forms' pictures and text layout would
    // otherwise delay it. They still exist before the event loop handles any event, so every
    // handler finds all three windows.
    Form1->Show();
    auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    auto form3 = std::make_unique<TForm3>();
    Form3 = form3.get();

    const int exitCode = Application::exec();

    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    return exitCode;
}

} // namespace tipplomat

/*
 * Connects the windows by signals alone: separator changes go from the application to the main
 * window, and verdicts and info requests go from there to the dialogs built later.
 */
#include "ProgramWindows.h"

#include "Application.h"
#include "Dispatch.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ResultWindow.h"

namespace tipplomat {

ProgramWindows::ProgramWindows(Application &application)
    : m_mainWindow(std::make_unique<MainWindow>(application.decimalSeparator())) {
    MainWindow *main = m_mainWindow.get();
    // With `main` as context the connection ends with the window, so the captured pointer is never
    // used afterwards.
    QObject::connect(&application, &Application::decimalSeparatorChanged, main,
                     [main](char separator) {
                         Dispatch([main, separator] { main->useDecimalSeparator(separator); });
                     });
}

// Defaulted here because unique_ptr needs the complete window types, which the header only
// declares.
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::createDialogs() {
    m_resultWindow = std::make_unique<ResultWindow>();
    m_infoWindow = std::make_unique<InfoWindow>();

    // Both run inside the main window's handler, through its Dispatch.
    ResultWindow *result = m_resultWindow.get();
    // A direct call within one thread, so the verdict reference stays valid throughout.
    QObject::connect(m_mainWindow.get(), &MainWindow::verdictReady, result,
                     [result](const Verdict &verdict) {
                         result->showInFront();
                         result->showVerdict(verdict);
                     });
    QObject::connect(m_mainWindow.get(), &MainWindow::infoRequested, m_infoWindow.get(),
                     &InfoWindow::showInFront);
}

} // namespace tipplomat

#pragma once

// The program's three windows and the wiring between them. The main window knows neither of the
// others: it reports a verdict and a request for the info window by its signals, connected here
// to the result and the info window. The windows are top-level windows of their own, none owned
// by another, destroyed in the reverse order of their creation.

#include <memory>

namespace tipplomat {

class Application;
class InfoWindow;
class MainWindow;
class ResultWindow;

class ProgramWindows {
public:
    // Builds the main window alone, so that its start-up runs before the other two windows
    // exist, with the application's separator in force, and keeps it following the
    // application's separator.
    explicit ProgramWindows(Application &application);
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Builds the result and the info window and connects the main window to them. Call once.
    void createDialogs();

    MainWindow &mainWindow() const { return *m_mainWindow; }
    // Only after createDialogs().
    ResultWindow &resultWindow() const { return *m_resultWindow; }
    InfoWindow &infoWindow() const { return *m_infoWindow; }

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ResultWindow> m_resultWindow;
    std::unique_ptr<InfoWindow> m_infoWindow;
};

} // namespace tipplomat

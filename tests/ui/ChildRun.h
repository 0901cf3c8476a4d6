#pragma once

// Runs a test binary again as a child process, and reports how it ended and what it wrote.

#include <QString>
#include <QStringList>

// How a child process ended, and what it wrote on its standard output.
struct ChildRun {
    bool ended = false;  // within the time limit
    bool exited = false; // by returning or exit(), not by a signal
    int exitCode = -1;
    QString output;
};

// Runs command[0] with the other items as its arguments, for timeoutMs at most; its standard
// error stays this process's. ChildRun_posix.cpp and ChildRun_windows.cpp do it each their way.
ChildRun RunChild(const QStringList &command, int timeoutMs);

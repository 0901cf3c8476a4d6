#pragma once

// A limit on how long the program may take to end once its event loop has returned.
//
// The windows are gone by then, and the user takes the program for ended; a process that stays
// behind keeps the session's task list, a launcher's "running" mark or a script waiting on it.
// Qt 6.4's Wayland client can deadlock there: its event thread may stop with a read still
// prepared, and the display's destructor then waits for ever on the thread that reads frame
// events. Should the teardown not finish in time, the process ends with the exit code it was
// about to return.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tipplomat {

class TeardownDeadline {
public:
    using ForcedExit = void (*)(int exitCode);

    // `forcedExit` ends the process; tests pass one that records the call instead.
    explicit TeardownDeadline(std::chrono::milliseconds limit,
                              ForcedExit forcedExit = &TeardownDeadline::endProcess);
    // The teardown is over: the deadline is cancelled, unless it has passed already.
    ~TeardownDeadline();

    TeardownDeadline(const TeardownDeadline &) = delete;
    TeardownDeadline &operator=(const TeardownDeadline &) = delete;

    // Starts the clock; from now on the teardown is watched. Call once.
    void start(int exitCode);

private:
    static void endProcess(int exitCode);
    void watch(int exitCode);

    const std::chrono::milliseconds m_limit;
    const ForcedExit m_forcedExit;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watcher;
};

} // namespace tipplomat

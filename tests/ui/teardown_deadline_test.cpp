// The limit on the program's teardown: a teardown that hangs ends the process with the exit code
// the program was returning, and one that finishes is never cut short. The process's end is
// replaced by a recorder, so each case runs in this process.

#include "TeardownDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

using namespace std::chrono_literals;
using tipplomat::TeardownDeadline;

std::mutex g_mutex;
std::condition_variable g_called;
std::optional<int> g_forcedExitCode;

void RecordForcedExit(int exitCode) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_forcedExitCode = exitCode;
    g_called.notify_all();
}

// The forced exit's code, once it comes; nothing if none comes within `wait`.
std::optional<int> ForcedExitWithin(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(g_mutex);
    g_called.wait_for(lock, wait, [] { return g_forcedExitCode.has_value(); });
    return g_forcedExitCode;
}

void ForgetForcedExit() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_forcedExitCode.reset();
}

TEST(TeardownDeadlineTest, TeardownThatHangsEndsWithTheProgramsExitCode) {
    for (const int exitCode : {0, 7}) {
        ForgetForcedExit();
        TeardownDeadline deadline(10ms, &RecordForcedExit);
        deadline.start(exitCode);
        // The teardown "hangs" here: it waits far beyond the limit for the forced exit.
        EXPECT_EQ(ForcedExitWithin(60s), exitCode);
    }
}

TEST(TeardownDeadlineTest, TeardownThatFinishesInTimeIsNotCutShort) {
    ForgetForcedExit();
    {
        TeardownDeadline deadline(60s, &RecordForcedExit);
        deadline.start(0);
    }
    // The watcher has been joined by now, so a forced exit would have been recorded already.
    EXPECT_FALSE(ForcedExitWithin(0ms).has_value());
}

TEST(TeardownDeadlineTest, NothingIsWatchedBeforeTheEventLoopHasReturned) {
    ForgetForcedExit();
    {
        // Start-up failed, or the event loop threw: the clock never started.
        TeardownDeadline deadline(0ms, &RecordForcedExit);
    }
    EXPECT_FALSE(ForcedExitWithin(100ms).has_value());
}

} // namespace

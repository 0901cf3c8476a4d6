#include "TeardownDeadline.h"

#include <cstdio>
#include <cstdlib>

namespace tipplomat {

TeardownDeadline::TeardownDeadline(std::chrono::milliseconds limit, ForcedExit forcedExit)
    : m_limit(limit), m_forcedExit(forcedExit) {}

TeardownDeadline::~TeardownDeadline() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_one();
    if (m_watcher.joinable())
        m_watcher.join();
}

void TeardownDeadline::start(int exitCode) {
    m_watcher = std::thread(&TeardownDeadline::watch, this, exitCode);
}

void TeardownDeadline::watch(int exitCode) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_done.wait_for(lock, m_limit, [this] { return m_finished; }))
        m_forcedExit(exitCode);
}

void TeardownDeadline::endProcess(int exitCode) {
    // Whatever the program wrote is still delivered; destructors and exit handlers are not run,
    // as one of them is what hangs.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace tipplomat

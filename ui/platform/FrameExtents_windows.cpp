#include "FrameExtents.h"

#include <QWidget>
#include <QWindow>

// The frame's widths on Windows: the system draws the frame by the window's style, so Qt knows
// its widths as soon as the native window exists, mapped or not.

namespace tipplomat {

void FrameMarginsQuery::ask(QWidget &window) {
    m_askedFor = static_cast<unsigned long>(window.winId());
    m_state = State::Asked;
}

std::optional<QMargins> FrameMarginsQuery::margins(QWidget &window) {
    if (m_state == State::NotAsked)
        ask(window);
    if (const QWindow *native = window.windowHandle()) {
        const QMargins frame = native->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    return std::nullopt;
}

} // namespace tipplomat

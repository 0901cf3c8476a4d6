#pragma once

// Where a window's outer frame goes: the frame that the window manager will draw around a
// window is not known to Qt until the window has been mapped and framed, but a window that
// centres itself by its outer size needs it before it is mapped, or it would jump.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace tipplomat {

// The top-left corner of an outer frame of size `outer` centred on `area`: half of the room
// left over on each axis, any fraction dropped, and never left of or above the area even when
// the frame is larger than it.
QPoint CentredFramePosition(const QRect &area, const QSize &outer);

// The widths of the frame that the window manager puts around a top-level widget, in the
// widget's own (device-independent) pixels, learned in two steps so that the window manager's
// answer does not hold up the window: ask() once the window's size and kind are final, then
// margins() when the window is placed, by which time the answer is usually there.
//
// On X11 they are read from _NET_FRAME_EXTENTS, asked for by _NET_REQUEST_FRAME_EXTENTS when the
// window is not framed yet and the window manager offers that request. Empty where they cannot
// be learned: another platform, no such window manager, or one that does not answer in time.
class FrameMarginsQuery {
public:
    // Sends the request for `window`, creating its native window, and returns at once. On
    // another platform it does nothing, and creates nothing.
    void ask(QWidget &window);

    // The answer: waits for it where it has not come yet, for a quarter of a second at most.
    // Asks first if ask() has not been called.
    std::optional<QMargins> margins(QWidget &window);

private:
    enum class State { NotAsked, Asked, CannotAsk };
    State m_state = State::NotAsked;
    unsigned long m_askedFor = 0; // the native window asked about
};

} // namespace tipplomat

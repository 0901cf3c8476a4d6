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

// The widths of the frame that the window manager puts around `window`, a top-level widget
// whose native window exists, in the widget's own (device-independent) pixels. On X11 they are
// read from _NET_FRAME_EXTENTS, asked for first by _NET_REQUEST_FRAME_EXTENTS when the window
// is not framed yet and the window manager offers that request. Empty where they cannot be
// learned: another platform, no such window manager, or one that does not answer in time.
std::optional<QMargins> ExpectedFrameMargins(QWidget &window);

} // namespace tipplomat

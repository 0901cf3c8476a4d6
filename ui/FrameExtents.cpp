/*
 * Integer arithmetic that centres one rectangle within another.
 */
#include "FrameExtents.h"

#include <algorithm>

namespace tipplomat {

QPoint CentredFramePosition(const QRect &area, const QSize &outer) {
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    // Added after the clamp, so an area starting at x = -1920 keeps its negative origin.
    return area.topLeft() + QPoint(left, top);
}

} // namespace tipplomat

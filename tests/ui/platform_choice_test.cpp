// The platform the program asks Qt for on each kind of session: X11, Wayland with Xwayland,
// Wayland alone, none, and a platform the user named, which always wins.

#include "PlatformChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SessionCase {
    const char *session;
    tipplomat::SessionVariables variables; // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
    const char *platforms;                 // "" where Qt is left to choose
};

const SessionCase kSessions[] = {
    {"X11", {"", ":0", ""}, "xcb"},
    {"Wayland with Xwayland", {"", ":0", "wayland-1"}, "xcb;wayland"},
    {"Wayland alone", {"", "", "wayland-1"}, "wayland"},
    {"Wayland socket by path", {"", "", "/run/user/1000/wayland-0"}, "wayland"},
    {"no display", {"", "", ""}, ""},
    {"user's wayland on Wayland with Xwayland", {"wayland", ":0", "wayland-1"}, ""},
    {"user's xcb on Wayland with Xwayland", {"xcb", ":0", "wayland-1"}, ""},
    {"user's offscreen with no display", {"offscreen", "", ""}, ""},
};

TEST(PlatformChoiceTest, EachSessionKind) {
    for (const SessionCase &session : kSessions) {
        SCOPED_TRACE(session.session);
        EXPECT_EQ(tipplomat::ChoosePlatforms(session.variables).toStdString(),
                  std::string(session.platforms));
    }
}

} // namespace

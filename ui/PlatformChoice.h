#pragma once

// Which of Qt's platform plugins the program runs on. A Wayland compositor decides where a
// window goes, while an X server lets the program centre its windows and keep them where the
// user dragged them. So wherever the session offers an X server (an X11 session, or a Wayland
// session with Xwayland) the program runs on it, and runs on Wayland itself only where there
// is no X server. A platform the user names in QT_QPA_PLATFORM always wins.

#include <QByteArray>

namespace tipplomat {

// The session's variables that the choice depends on; an empty value counts as unset.
struct SessionVariables {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
    QByteArray x11Display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY

    static SessionVariables fromEnvironment();
};

// Qt's list of platform plugins to try in order ("xcb;wayland"), for the -platform option; empty
// where Qt is to choose by itself: the user named a platform, or the session names no display,
// which Qt then reports as it does for any program.
QByteArray ChoosePlatforms(const SessionVariables &session);

} // namespace tipplomat

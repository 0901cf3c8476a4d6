#include "PlatformChoice.h"

#include <QList>
#include <QtGlobal>

namespace tipplomat {

SessionVariables SessionVariables::fromEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

QByteArray ChoosePlatforms(const SessionVariables &session) {
    if (!session.qtPlatform.isEmpty())
        return {};
    // Only the display servers the session names: Qt warns about every plugin in the list
    // that it tries and cannot use, so a plugin that has nothing to connect to stays out of it.
    QList<QByteArray> platforms;
    if (!session.x11Display.isEmpty())
        platforms.append("xcb");
    if (!session.waylandDisplay.isEmpty())
        platforms.append("wayland");
    return platforms.join(';');
}

} // namespace tipplomat

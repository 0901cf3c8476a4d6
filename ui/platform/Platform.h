#pragma once

// What the program does differently on each platform, behind one interface: the Linux build
// implements it with Qt and the C library (Platform_posix.cpp, FrameExtents_xcb.cpp), the
// Windows build with the Windows API (Platform_windows.cpp, FrameExtents_windows.cpp).

#include <QByteArray>
#include <QString>

class QApplication;

namespace tipplomat {

// The user's regional decimal symbol; '.' when it is longer than one byte or cannot be read.
char UserDecimalSeparator();

// Makes `application` receive a QEvent::LocaleChange whenever the system tells that the user's
// regional settings may have changed. On Windows that is the settings broadcast, on which the
// thread's locale is first set back to the user's default.
void WatchRegionalSettings(QApplication &application);

// Qt's list of platform plugins to start on, for the -platform option; empty to let Qt choose.
QByteArray PlatformsForSession();

// Shows the error box with the system's own message box where the program uses one (Windows,
// on its native windows): one OK button, the stop icon, `caption` and `text`, every window of
// the program disabled while it is open. Returns false, having shown nothing, where the caller
// is to show Qt's box instead.
bool ShowSystemErrorBox(const QString &caption, const QString &text);

// The folder of Qt's own catalogues (qtbase_de.qm, ...): Qt's installed translations on Linux,
// the copies built into the program on Windows, where no Qt is installed beside it.
QString QtTranslationsFolder();

} // namespace tipplomat

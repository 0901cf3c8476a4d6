#include "Platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <windows.h>

#include <vector>

namespace tipplomat {

char UserDecimalSeparator() {
    char symbol[2];
    // Fails (returns 0) when the symbol needs more than one byte: the buffer is too small.
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol) == 2)
        return symbol[0];
    return '.';
}

namespace {

// Windows tells every top-level window of a change of settings with WM_SETTINGCHANGE (the old
// WM_WININICHANGE, the same number). The program reads its separator again on every such
// broadcast, whatever it names; a broadcast reaches each of its windows, and a second reading
// of an unchanged symbol changes nothing.
class SettingsBroadcastFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG *>(message)->message == WM_SETTINGCHANGE) {
            // The thread may have been given a locale of its own; the user's is the one to follow.
            SetThreadLocale(LOCALE_USER_DEFAULT);
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LocaleChange));
        }
        return false;
    }
};

bool OnNativeWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

void WatchRegionalSettings(QApplication &application) {
    // One filter serves every application object of the process; Qt installs it once.
    static SettingsBroadcastFilter filter;
    application.installNativeEventFilter(&filter);
}

// Qt finds its windows platform by itself; QT_QPA_PLATFORM still chooses another.
QByteArray PlatformsForSession() {
    return {};
}

bool ShowSystemErrorBox(const QString &caption, const QString &text) {
    // Offscreen (the window tests) there is no native window to own the box or to disable.
    if (!OnNativeWindows())
        return false;
    QWidget *active = QApplication::activeWindow();
    const HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    // The box disables its owner itself; the program's other windows wait for it as well.
    std::vector<HWND> disabled;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const auto native = reinterpret_cast<HWND>(window->internalWinId());
        if (native && native != owner && window->isVisible() && IsWindowEnabled(native)) {
            EnableWindow(native, FALSE);
            disabled.push_back(native);
        }
    }
    // The Unicode form of the system message box: the text may quote whatever the user typed,
    // which the ANSI form would turn into question marks outside the ANSI code page.
    MessageBoxW(owner, reinterpret_cast<const wchar_t *>(text.utf16()),
                reinterpret_cast<const wchar_t *>(caption.utf16()), MB_OK | MB_ICONSTOP);
    for (HWND native : disabled)
        EnableWindow(native, TRUE);
    return true;
}

QString QtTranslationsFolder() {
    return QStringLiteral(":/qt-translations");
}

} // namespace tipplomat

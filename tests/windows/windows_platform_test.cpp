// What the program does with Windows itself, on Qt's windows platform under Wine: the decimal
// symbol of the user's regional settings, read at start and again on the settings broadcast, and
// the error box, which is the system's message box.

#include "Application.h"
#include "ErrorBox.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ResultWindow.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <windows.h>

#include <optional>
#include <stdexcept>

namespace {

// The user's decimal symbol as the regional settings dialog stores it.
void SetDecimalSymbol(const char *symbol) {
    if (!SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol))
        qFatal("SetLocaleInfoA failed: %lu", GetLastError());
}

// Windows' announcement to every top-level window that a setting changed.
void BroadcastSettingChange(const wchar_t *area) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                        SMTO_ABORTIFHUNG, 5000, &result);
}

HWND Native(QWidget &window) {
    return reinterpret_cast<HWND>(window.winId());
}

// What the system message box of the process showed, read while it is open.
struct SystemBox {
    QString caption;
    QString text;
    HWND owner = nullptr;
    bool hasStopIcon = false;
    int buttons = 0;
    QList<HWND> enabledProgramWindows;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && wcscmp(className, L"#32770") == 0) {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The box's buttons, and whether it shows the stop icon: the system's shared icon, the very one
// LoadIcon gives for IDI_HAND.
struct BoxParts {
    int buttons = 0;
    bool stopIcon = false;
};

BOOL CALLBACK ReadPart(HWND child, LPARAM parts) {
    auto &seen = *reinterpret_cast<BoxParts *>(parts);
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (_wcsicmp(className, L"Button") == 0)
        ++seen.buttons;
    if (_wcsicmp(className, L"Static") == 0 &&
        (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        seen.stopIcon = seen.stopIcon || icon == LoadIconW(nullptr, IDI_HAND);
    }
    return TRUE;
}

QString WindowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return QString::fromWCharArray(text);
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

public:
    explicit WindowsPlatformTest(char separatorAtStart) : m_separatorAtStart(separatorAtStart) {}

private slots:
    void initTestCase() {
        m_windows = std::make_unique<tipplomat::ProgramWindows>(application());
        m_windows->createDialogs();
        m_windows->mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow()));
    }

    void cleanupTestCase() {
        m_windows.reset();
        SetDecimalSymbol(".");
    }

    void readsTheDecimalSymbolAtStart() { QCOMPARE(m_separatorAtStart, ','); }

    void readsTheSymbolAgainOnEveryBroadcast() {
        QSignalSpy changed(&application(), &tipplomat::Application::decimalSeparatorChanged);
        QCOMPARE(application().decimalSeparator(), ',');

        SetDecimalSymbol(".");
        QCOMPARE(application().decimalSeparator(), ','); // not before Windows says so
        BroadcastSettingChange(L"intl");
        QTRY_COMPARE(application().decimalSeparator(), '.');
        QCOMPARE(changed.count(), 1);

        // Whatever setting the broadcast names.
        SetDecimalSymbol(",");
        BroadcastSettingChange(L"Environment");
        QTRY_COMPARE(application().decimalSeparator(), ',');

        // A symbol of two characters does not fit: the point stands in for it.
        SetDecimalSymbol("::");
        BroadcastSettingChange(L"intl");
        QTRY_COMPARE(application().decimalSeparator(), '.');
        SetDecimalSymbol(",");
        BroadcastSettingChange(nullptr);
        QTRY_COMPARE(application().decimalSeparator(), ',');
    }

    void theErrorBoxIsTheSystemMessageBox() {
        tipplomat::MainWindow &main = m_windows->mainWindow();
        tipplomat::ResultWindow &result = m_windows->resultWindow();
        result.show();
        QVERIFY(QTest::qWaitForWindowExposed(&result));
        main.activateWindow();
        // Qt's active window and Windows' own, which the box's owner is checked against.
        QTRY_VERIFY(QApplication::activeWindow() == &main && GetActiveWindow() == Native(main));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);

        std::optional<SystemBox> seen;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&] {
            HWND box = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&box));
            if (!box || seen)
                return;
            seen.emplace();
            seen->caption = WindowText(box);
            seen->text = WindowText(GetDlgItem(box, 0xFFFF)); // the message's static control
            seen->owner = GetWindow(box, GW_OWNER);
            BoxParts parts;
            EnumChildWindows(box, ReadPart, reinterpret_cast<LPARAM>(&parts));
            seen->hasStopIcon = parts.stopIcon;
            seen->buttons = parts.buttons;
            for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&result)})
                if (IsWindowEnabled(Native(*window)))
                    seen->enabledProgramWindows.append(Native(*window));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        watch.start();
        tipplomat::ShowErrorBox(std::runtime_error("'1,5' is not a valid floating point value"));
        watch.stop();

        QVERIFY(seen);
        QCOMPARE(seen->caption, QStringLiteral("Tipplomat2000"));
        QCOMPARE(seen->text, QStringLiteral("'1,5' is not a valid floating point value."));
        QCOMPARE(seen->owner, Native(main));
        QVERIFY(seen->hasStopIcon);
        QCOMPARE(seen->buttons, 1);
        QVERIFY2(seen->enabledProgramWindows.isEmpty(), "a window took input under the box");
        // Afterwards every window takes input again, and the active one has its focus back.
        QVERIFY(IsWindowEnabled(Native(main)));
        QVERIFY(IsWindowEnabled(Native(result)));
        QTRY_VERIFY(main.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focus);
        result.hide();
    }

private:
    static tipplomat::Application &application() {
        return *static_cast<tipplomat::Application *>(qApp);
    }

    char m_separatorAtStart;
    std::unique_ptr<tipplomat::ProgramWindows> m_windows;
};

int main(int argc, char **argv) {
    // The setting as the user left it before the program started.
    SetDecimalSymbol(",");
    tipplomat::Application application(argc, argv);
    WindowsPlatformTest test(application.decimalSeparator());
    return QTest::qExec(&test, argc, argv);
}

#include "windows_platform_test.moc"

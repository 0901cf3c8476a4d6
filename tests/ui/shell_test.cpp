// The application shell: the error box with its full-stop rule, and the program's main block from
// start-up to its exit code.
//
// Ending the program ends Qt's event loops for the rest of the process, so each run of the main
// block happens in a child process: this test binary started again with kChildFlag, which runs
// RunProgram exactly as main() does and acts on the windows, as a user would, once the event
// loop runs. The child reports what it saw on its standard output; its exit code is the
// program's. Arguments after the child's plan are the program's command line, which it ignores.

#include "ChildRun.h"
#include "UiFixture.h"

#include "Application.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "ErrorBox.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "Program.h"
#include "ResultWindow.h"
#include "WindowParts.h"
#include "errors.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWindow>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kChildFlag[] = "--run-program";

// What the child does once the program's event loop runs: "<closing>[,others][,hangs]", where
// closing is closebox (the window system's close: close box, Alt+F4, taskbar), button (a click on
// the Close button) or altc (Alt+C), "others" first shows the result and info windows, and "hangs"
// makes the application's destruction never end.
QString g_childPlan;

void Report(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The program's window of type `Window`, which RunProgram owns.
template <typename Window> Window *ProgramWindow() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

// Destroyed with the application, and never done: a teardown that deadlocks, as Qt's Wayland
// client's can.
class EndlessTeardown : public QObject {
public:
    using QObject::QObject;
    ~EndlessTeardown() override {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
};

// Alt+C as a keyboard delivers it: queued for the program's event loop. QTest's key functions
// handle the key inside the call and then run a nested processEvents(); on Windows's event
// dispatcher that nested call clears the wake-up that the event loop's exit had asked for, so
// the program, its windows closed, would sleep on until some message came.
void PostAltC(QWindow *window) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(
            window, new QKeyEvent(type, Qt::Key_C, Qt::AltModifier, QStringLiteral("c")));
}

void ActAsUser() {
    auto *mainWindow = ProgramWindow<tipplomat::MainWindow>();
    auto *resultWindow = ProgramWindow<tipplomat::ResultWindow>();
    auto *infoWindow = ProgramWindow<tipplomat::InfoWindow>();
    if (!mainWindow || !resultWindow || !infoWindow) {
        Report(QStringLiteral("windows missing"));
        QCoreApplication::exit(7);
        return;
    }
    const uitest::MainWindowParts mainUi(mainWindow);
    if (!QTest::qWaitForWindowActive(mainWindow)) {
        Report(QStringLiteral("main window never active"));
        QCoreApplication::exit(4);
        return;
    }
    Report(QStringLiteral("title: ") + mainWindow->windowTitle());
    Report(QStringLiteral("application: ") + QCoreApplication::applicationName());
    QStringList sizes;
    for (const QSize &size : QApplication::windowIcon().availableSizes())
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    Report(QStringLiteral("icon: ") + sizes.join(QLatin1Char(' ')));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = mainWindow->frameGeometry();
    Report(QStringLiteral("centred: %1")
               .arg(frame.left() == (screen.width() - frame.width()) / 2 &&
                    frame.top() == (screen.height() - frame.height()) / 2));
    Report(QStringLiteral("focus: %1 \"%2\"")
               .arg(QApplication::focusWidget()->objectName(), mainUi.weightEdit->selectedText()));
    Report(QStringLiteral("caption: ") + mainUi.bottleBox->title());
    const bool leftToRight = QGuiApplication::layoutDirection() == Qt::LeftToRight &&
                             mainWindow->layoutDirection() == Qt::LeftToRight &&
                             mainUi.bottleBox->layoutDirection() == Qt::LeftToRight;
    Report(QStringLiteral("direction: ") +
           (leftToRight ? QStringLiteral("left to right") : QStringLiteral("right to left")));
    Report(QStringLiteral("style: ") + QApplication::style()->name());
    // The windows' font, and the desktop's for Qt's own windows, once start-up is over.
    Report(QStringLiteral("window font: %1 %2 px")
               .arg(mainUi.weightEdit->font().family())
               .arg(mainUi.weightEdit->font().pixelSize()));
    Report(QStringLiteral("application font: ") + QApplication::font().toString());

    const QStringList plan = g_childPlan.split(QLatin1Char(','));
    if (plan.contains(QStringLiteral("hangs")))
        new EndlessTeardown(qApp);
    if (plan.contains(QStringLiteral("others"))) {
        // Weight, hours, percent and litres, from field to field by Tab, then Calculate now.
        QWindow *window = mainWindow->windowHandle();
        for (const char *text : {"70", "2", "5", "0.5"}) {
            for (const char *c = text; *c; ++c)
                QTest::keyClick(window, *c);
            QTest::keyClick(window, Qt::Key_Tab);
        }
        QTest::mouseClick(mainUi.calculateButton, Qt::LeftButton);
        QTest::mouseClick(mainUi.infoButton, Qt::LeftButton);
        if (!QTest::qWaitForWindowActive(infoWindow)) {
            Report(QStringLiteral("info window never active"));
            QCoreApplication::exit(5);
            return;
        }
        mainWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(mainWindow)) {
            Report(QStringLiteral("main window never active again"));
            QCoreApplication::exit(6);
            return;
        }
    }
    Report(QStringLiteral("shown: result %1, info %2")
               .arg(resultWindow->isVisible())
               .arg(infoWindow->isVisible()));
    Report(QStringLiteral("total: ") + mainUi.totalEdit->text());

    const QString closing = plan.first();
    if (closing == QLatin1String("closebox"))
        mainWindow->windowHandle()->close();
    else if (closing == QLatin1String("button"))
        QTest::mouseClick(mainUi.closeButton, Qt::LeftButton);
    else if (closing == QLatin1String("altc"))
        PostAltC(mainWindow->windowHandle());
    Report(QStringLiteral("closed"));
}

// Runs inside the Application's construction, before the windows exist: queues the user's actions
// for the first turn of the event loop, and an end should the program not end by itself.
void PlanUserActions() {
    QTimer::singleShot(0, qApp, &ActAsUser);
    QTimer::singleShot(20000, qApp, [] {
        Report(QStringLiteral("still running"));
        std::_Exit(3);
    });
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

    uitest::UiFixture fixture;

private slots:
    void init() { fixture.start(); }
    void cleanup() { UI_FIXTURE_CHECK(fixture); }

    void errorBoxShowsTheMessageWithTheFullStopRule_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop") << QByteArray("Done.") << "Done.";
        QTest::newRow("exclamation mark") << QByteArray("Stop!") << "Stop!";
        QTest::newRow("blank") << QByteArray("trailing ") << "trailing ";
        QTest::newRow("closing parenthesis") << QByteArray("(x)") << "(x)";
        QTest::newRow("comma") << QByteArray("a,") << "a,";
        QTest::newRow("hyphen") << QByteArray("a-") << "a-";
        QTest::newRow("letter") << QByteArray("Floating point overflow")
                                << "Floating point overflow.";
        QTest::newRow("digit") << QByteArray("code 7") << "code 7.";
        QTest::newRow("question mark") << QByteArray("why?") << "why?.";
        QTest::newRow("slash") << QByteArray("a/") << "a/.";
        QTest::newRow("colon") << QByteArray("a:") << "a:.";
        QTest::newRow("non-ASCII") << QByteArray("caf\xc3\xa9") << "café.";
        QTest::newRow("markup stays text") << QByteArray("<b>x</b>") << "<b>x</b>.";
        QTest::newRow("empty") << QByteArray("") << "";
    }
    void errorBoxShowsTheMessageWithTheFullStopRule() {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(tipplomat::WithFullStop(message.toStdString())), shown);

        // Through the dispatch of a handler, for the core's errors and any other.
        fixture.expectBox();
        fixture.expectBox();
        tipplomat::Dispatch([&] { throw tipplomat::Exception(message.toStdString()); });
        tipplomat::Dispatch([&] { throw std::runtime_error(message.toStdString()); });
        QVERIFY(fixture.waitForBoxes(2));
        for (const uitest::SeenBox &box : fixture.answeredBoxes())
            VERIFY_ERROR_BOX(box, shown);
    }

    void errorBoxGivesTheActiveWindowAndFocusBack() {
        tipplomat::ResultWindow result;
        tipplomat::InfoWindow info;
        QVERIFY(uitest::showActive(&result));
        QVERIFY(uitest::showActive(&info));
        QCOMPARE(QApplication::focusWidget(), uitest::InfoWindowParts(&info).okButton);

        fixture.expectBox([&](QMessageBox &box) {
            // While the box is open, it is the active window and blocks the others. Activation
            // arrives through the window system, after the box is shown.
            QCOMPARE(QApplication::activeModalWidget(), &box);
            QTRY_VERIFY(QApplication::activeWindow() != &info);
            box.button(QMessageBox::Ok)->click();
        });
        tipplomat::Dispatch([] { throw tipplomat::EZeroDivide(); });
        QVERIFY(fixture.waitForBoxes(1));
        QCOMPARE(fixture.answeredBoxes().at(0).text,
                 QStringLiteral("Floating point division by zero."));
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QCOMPARE(QApplication::focusWidget(), uitest::InfoWindowParts(&info).okButton);
        QVERIFY(result.isVisible());
    }

    void applicationIsNamedWithoutABlank() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tipplomat2000"));
        QCOMPARE(tipplomat::kApplicationTitle, QStringLiteral("Tipplomat2000"));
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    void closingTheMainWindowEndsTheProgramWithCodeZero_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("othersShown");
        QTest::addColumn<QStringList>("arguments"); // the program's command line
        QTest::newRow("close box") << "closebox" << false << QStringList();
        QTest::newRow("close box, the teardown hangs")
            << "closebox,hangs" << false << QStringList();
        QTest::newRow("close box, result and info shown")
            << "closebox,others" << true << QStringList();
        QTest::newRow("Close button") << "button" << false << QStringList();
        QTest::newRow("Close button, result and info shown")
            << "button,others" << true << QStringList();
        QTest::newRow("Alt+C, result and info shown") << "altc,others" << true << QStringList();
        // Options that Qt would act on, were they passed on to it: mirrored windows, another
        // title, another style. The program reads no command line.
        QTest::newRow("Alt+C, started with Qt's options, result and info shown")
            << "altc,others" << true
            << QStringList{"-reverse", "-qwindowtitle", "Other", "-style", "windows"};
    }
    void closingTheMainWindowEndsTheProgramWithCodeZero() {
        QFETCH(QString, plan);
        QFETCH(bool, othersShown);
        QFETCH(QStringList, arguments);
        // Under an emulator (a cross build's tests) the child runs through it too.
        QStringList command = QString::fromLocal8Bit(qgetenv("TIPPLOMAT_TEST_EMULATOR"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        command << QCoreApplication::applicationFilePath() << QString::fromLatin1(kChildFlag)
                << plan << arguments;
        const ChildRun program = RunChild(command, 30000);
        const QStringList lines = program.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        QVERIFY2(program.ended, "the program still ran after 30 s");
        QVERIFY2(program.exited, "the program ended by a signal");
        QVERIFY2(program.exitCode == 0, qPrintable(program.output));
        const QStringList expected = {
            QStringLiteral("title: Tipplomat 2000"),
            QStringLiteral("application: Tipplomat2000"),
            QStringLiteral("icon: 16x16 32x32"),
            QStringLiteral("centred: 1"),
            QStringLiteral("focus: weightEdit \"0\""),
            QStringLiteral("caption: 1. Bottle"),
            QStringLiteral("direction: left to right"),
            QStringLiteral("style: ") + QApplication::style()->name(),
            QStringLiteral("window font: %1 %2 px")
                .arg(tipplomat::DialogWindow::windowFont().family())
                .arg(tipplomat::DialogWindow::windowFont().pixelSize()),
            QStringLiteral("application font: ") + QApplication::font().toString(),
            QStringLiteral("shown: result %1, info %1").arg(int(othersShown)),
            QStringLiteral("total: ") + (othersShown ? "0.398" : "0"),
            QStringLiteral("closed"),
        };
        QCOMPARE(lines, expected);
    }
};

int main(int argc, char **argv) {
    if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0) {
        g_childPlan = QString::fromLocal8Bit(argv[2]);
        qAddPreRoutine(&PlanUserActions);
        // The program's own name, then the arguments after the plan, as main() would get them.
        std::vector<char *> programArgv{argv[0]};
        programArgv.insert(programArgv.end(), argv + 3, argv + argc);
        int programArgc = int(programArgv.size());
        programArgv.push_back(nullptr);
        return tipplomat::RunProgram(programArgc, programArgv.data());
    }
    tipplomat::Application application(argc, argv);
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"

// A monkey at the main window: thousands of random user actions on the real windows. Typed and
// pasted texts of every kind, clicks, Alt+letters and other keys, new tests, the result and info
// windows opened and closed, the decimal separator switched, every error box closed as a user
// closes it. After each action the test checks what must always hold: the running total reads
// under the separator in force, the caption names the bottle, the bar lies in its range, a
// command shows the figure computed beforehand from the texts it was given or, on an error,
// changes nothing at all, and no window is left disabled or blocked.
//
// The run is seeded. TIPPLOMAT_MONKEY_SEED picks another run, TIPPLOMAT_MONKEY_ACTIONS another
// length; a failure prints the seed and the last actions, and the same seed replays the run.

#include "MainWindowUser.h"
#include "UiFixture.h"

#include "Application.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ResultWindow.h"

#include "alcohol.h"
#include "decimal4.h"
#include "errors.h"
#include "verdict.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#ifndef TIPPLOMAT_MONKEY_ACTIONS
// This default applies only when the build does not define the macro itself. The environment
// variable of the same name, read when the test starts, overrides both.
#define TIPPLOMAT_MONKEY_ACTIONS 15000
#endif

using tipplomat::DialogWindow;
using tipplomat::GlyphButton;
using uitest::MainWindowState;
using uitest::quoted;

namespace {

constexpr quint64 kDefaultSeed = 6062024;
// The number of actions a failure report prints, the failing one included. Older ones are dropped
// from the front of `recent`.
constexpr int kRememberedActions = 40;

// The regional settings the monkey switches between, with the separator each must give.
struct Region {
    // Serves as the value of LC_ALL and as the folder name given to localedef; the part before the
    // dot is also the source that localedef compiles.
    const char *locale;
    char separator;
};
// The first entry has to be the point locale that needs no compiling: initTestCase() announces
// entry 0 and requires the point, and `region` starts at 0 to match. switchRegion() needs at least
// two entries.
const Region kRegions[] = {
    {"C.UTF-8", '.'},
    {"de_DE.UTF-8", ','},
    {"fa_IR.UTF-8", '.'}, // its decimal symbol takes two bytes: the point stands in
};

class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}
    // Gives 0 to n - 1, and n must be above zero. The plain remainder is deliberate in effect: the
    // standard fixes the numbers mt19937_64 yields but not those of its distributions, so a seed
    // means the same run with any standard library.
    int below(int n) { return int(engine_() % quint64(n)); }
    bool percent(int p) { return below(100) < p; }
    // Every entry weighs the same, so an entry listed twice comes up twice as often. The list must
    // not be empty. Naming T explicitly, as in pick<QString>, lets literals and QString
    // expressions stand in one list.
    template <typename T> T pick(std::initializer_list<T> items) {
        return *(items.begin() + below(int(items.size())));
    }

private:
    std::mt19937_64 engine_;
};

// The order is a contract: fieldKind() casts a position in fields() straight to this type, and
// checkOutcome() uses the same positions 0 to 3 in the recorded state, where 4 is the running
// total.
enum Field { Weight, Hours, Percent, Litres };

QString digits(Random &random, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.below(10));
    return text;
}

// A number a user could mean for the field, written with `separator`.
QString plausibleNumber(Random &random, Field field, QChar separator) {
    // The ranges are 40 to 149 for the weight, 0 to 11 for the hours, 0 to 59 for the percentage
    // and 0 to 2 for the litres. Zero is thus a possible answer for every field but the weight.
    const int whole = field == Weight    ? 40 + random.below(110)
                      : field == Hours   ? random.below(12)
                      : field == Percent ? random.below(60)
                                         : random.below(3);
    QString text = QString::number(whole);
    // Half the numbers get a fraction: one to three digits for litres, one or two for the others.
    // A litres roll of 0 with the digits 33 gives "0.33", or "0,33" under the comma.
    if (random.percent(50))
        text += separator + digits(random, 1 + random.below(field == Litres ? 3 : 2));
    return text;
}

// Ten thousand characters, pasted: some read as a number, most do not.
QString longText(Random &random, QChar separator) {
    // Each case must yield exactly this many characters, hence the `length - 1` and `length - 2`
    // beside the fixed ones. typeText() counts a text as long from 10000 characters up, so a
    // shorter one would vanish from the closing line.
    constexpr int length = 10000;
    switch (random.below(5)) {
    case 0:
        return QString(length - 1, u'0') + QLatin1Char('5'); // leading zeros: reads 5
    case 1:
        return QStringLiteral("0") + separator + QString(length - 2, u'0'); // reads 0
    case 2:
        return QStringLiteral("5") + QString(length - 1, u' '); // trailing blanks: reads 5
    case 3:
        return QString(length, u'1'); // out of range
    default: {
        const QString pool = QStringLiteral("0123456789.,eE+- <>%x\u00bd\u0663");
        QString text;
        text.reserve(length);
        // Picks single UTF-16 units, which works because no character of the pool needs two of
        // them. A character beyond the basic plane would be torn into halves here.
        for (int i = 0; i < length; ++i)
            text += pool.at(random.below(int(pool.length())));
        return text;
    }
    }
}

// What the monkey types: half plausible numbers, the rest everything a careless user produces.
QString monkeyText(Random &random, Field field, char separatorByte) {
    const QChar separator = QLatin1Char(separatorByte);
    const QChar other = separatorByte == '.' ? QLatin1Char(',') : QLatin1Char('.');
    const QString s = separator;
    // Only the rolls 10 to 19 have cases of their own. The other twenty of thirty reach the
    // default, so two texts in three are plausible numbers, and one in ten of those is written
    // with the wrong separator.
    switch (random.below(30)) {
    case 10: // huge
        return random.pick<QString>({"922337203685477", "922337203685477" + s + "5807",
                                     "99999999999999999999", "1e14", "9e18", "1e499", "1e500",
                                     "429496730" + s + "6", "90000000"});
    case 11: // tiny, signed
        return random.pick<QString>({"0" + s + "0001", "0" + s + "00005", "0" + s + "00015", "1e-9",
                                     "-0", "-5", "-0" + s + "0001", "+7", s + "5", "5" + s, s});
    case 12: // exponents
        return random.pick<QString>({"1e3", "2" + s + "5E-2", "1e", "1e-", "1E+", "e5", "1e5000",
                                     "7e0", "1e+2", "5e-1", "1e15"});
    case 13: // the other separator, digit grouping
        return random.pick<QString>({"1" + QString(other) + "5",
                                     "1" + QString(other) + "000" + s + "5", "1 000", "1'000",
                                     "0" + QString(other) + "7"});
    case 14: // blanks and tabs
        return random.pick<QString>({"", " ", "   ", "  5  ", "5 5", "\t5", "5\t", "\t", " - 5"});
    case 15: // markup
        return random.pick<QString>({"<b>5</b>", "<img src=x>", "<i>", "&amp;", "5<br>",
                                     "<a href=x>1</a>", "<!--", "</b>"});
    case 16: // beyond ASCII
        return random.pick<QString>({"\u00bd", "\u0663", "\uff15", "\u00e9", "\U0001F37A",
                                     "\u22125", "5\u00a0", "\u221e", "\u00b2", "\u0661\u0662",
                                     "\u4e2d\u6587"});
    case 17:
        // Long texts are costly, so they are kept to about one text in a hundred: one roll in
        // thirty, and then 30 percent of those. The rest of this roll joins the random mix below.
        if (random.percent(30))
            return longText(random, separator);
        [[fallthrough]];
    case 18:
    case 19: { // a random mix
        // The digits stand in the pool twice and the separator in force once more than the other
        // signs. Twenty of the 33 characters are therefore digits, and a fair share of the mixes
        // comes close to being a number.
        const QString pool =
            QStringLiteral("0123456789") + s + QStringLiteral("0123456789,.eE+- \t<>%x");
        QString text;
        for (int length = 1 + random.below(12); length > 0; --length)
            text += pool.at(random.below(int(pool.length())));
        return text;
    }
    default:
        return plausibleNumber(random, field, random.percent(90) ? separator : other);
    }
}

// Spots a message box as soon as it is shown and has the fixture answer it in the box's own
// event loop, without waiting for the fixture's next round: thousands of boxes in one run.
class BoxSpotter : public QObject {
public:
    explicit BoxSpotter(uitest::UiFixture &fixture) : fixture_(fixture) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Installed on the application object, the filter sees the events of all widgets. The box
        // is not answered inside its own show event: the zero timer fires once an event loop runs
        // again, which is the box's own. With `this` as context, a pending call dies with the
        // spotter.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            QTimer::singleShot(0, this, [this] { fixture_.check(); });
        // The event is only observed; returning true would swallow it and the box would not be
        // shown properly.
        return false;
    }

private:
    uitest::UiFixture &fixture_;
};

// The offscreen platform warns each time a window is raised or resized to its hints, thousands
// of times in a run: without those the test log keeps room for what matters.
QtMessageHandler g_testLogHandler = nullptr;
// Drops messages by their opening words and hands the rest to the handler that init() got back on
// installing this one, so the warnings of the program and of the test still reach the log.
void withoutPlatformNoise(QtMsgType type, const QMessageLogContext &context,
                          const QString &message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testLogHandler(type, context, message);
}

// What the next action must do; checked after it.
enum class Outcome {
    Nothing,         // the test stays as it was; at most `changingField` changes
    NextBottle,      // a bottle counted, or the error box and no change
    CalculateNow,    // a bottle counted and the verdict shown, or the error box and no change
    NewTest,         // fields cleared, bottle 1; bar and result window kept
    ShowInfo,        // the info window shown
    HideResult,      // the result window hidden
    HideInfo,        // the info window hidden
    SeparatorChange, // the total rewritten under the new separator
};

// Filled by the action methods before they send the event that acts, because the prediction has to
// be read from the old texts. The loop resets it to these defaults for each action, so an action
// that sets nothing claims that nothing changes.
struct Expectation {
    Outcome outcome = Outcome::Nothing;
    QPointer<QLineEdit> changingField; // the only field a key may change
    QPointer<QLineEdit> typedField;    // holds exactly typedText afterwards
    QString typedText;
    bool wholeTextSelected = false;    // the focused field was entered: text selected
    bool focusInField = false;         // after Tab: one of the four fields has the focus
    // clickIntoField() uses it as well, for the field it clicks. Null means that the focus is not
    // checked against one particular field.
    QPointer<QLineEdit> focusExpected; // after Tab from a field: the next one
    // Stays false when the window goes by its close box; the pictures are then left unchecked.
    bool picturesReset = false;        // the result window's OK hides the pictures too
    char separator = '.';              // SeparatorChange: the new one
    // Next Bottle and Calculate now, computed from the texts before the action.
    std::optional<std::string> total; // the new running total, if both steps succeed
    // Has a meaning only when `total` is set.
    tipplomat::Decimal4 figure{0};
    QString boxText;                 // otherwise the error box's text
    QPointer<QWidget> focusAfterBox; // and where the focus is back afterwards
};

// The test as it stood before an action.
struct Before {
    MainWindowState state;
    // Stays 0 when the text of the total could not be read.
    tipplomat::Decimal4 total{0};
    char separator = '.';
    bool infoShown = false;
};

QString commandName(Outcome outcome) {
    return outcome == Outcome::NextBottle ? QStringLiteral("Next Bottle")
                                          : QStringLiteral("Calculate now");
}

// The core speaks UTF-8 in std::string and the windows QString. Passing the length keeps a text
// whole even with a zero byte inside it.
QString fromCore(const std::string &text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toCore(const QString &text) {
    return text.toUtf8().toStdString();
}

// The error box's text: a full stop after a message whose last byte sorts after '.'.
QString boxTextFor(std::string message) {
    // The byte is compared as unsigned, so the last byte of a non-ASCII character, 0x80 or more,
    // counts as after '.'; as a signed char it would be negative. A message ending in "5" (0x35)
    // gets the full stop, one ending in "." (0x2E) or ")" (0x29) stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return fromCore(message);
}

} // namespace

// One action is one turn of a fixed cycle: capture() records the state, an action method writes
// its prediction into `expect` and then acts, settle() lets the windows catch up, and
// checkInvariants() and checkOutcome() compare. A new action has to follow that order and describe
// itself in `action`, or a failure cannot be read from the report.
class MonkeyTest : public QObject, uitest::ProgramWindowsUnderTest {
    Q_OBJECT

    uitest::UiFixture fixture;
    std::unique_ptr<BoxSpotter> spotter;

    // Locales compiled for the run; without them the separator stays the point.
    QTemporaryDir localeFolder;
    // Becomes true only if localedef succeeded for all the regions that need it. While it is
    // false, randomAction() does not switch regions.
    bool regionsCompiled = false;
    int region = 0;
    // These two keep the environment from before the run. A null value stands for a variable that
    // was not set, and announceRegion() then removes it again.
    QByteArray savedLocPath;
    QByteArray savedLcAll;

    quint64 seed = kDefaultSeed;
    Random random{kDefaultSeed};
    int step = 0;
    std::deque<QString> recent;
    QString action; // the description of the action under way
    Expectation expect;
    // Counts over the whole run and is not reset between actions, since it is compared with the
    // size of the fixture's list of answered boxes, which grows along with it.
    int boxesExpected = 0;
    // Faults are collected instead of failing on the spot. QFAIL returns only from the function it
    // stands in, so a helper could not stop the test with it, and this way one report names
    // everything wrong after an action.
    QStringList problems;
    QMap<QString, int> tally; // what the run did, for its closing line

    // --- Looking at the windows ---

    QList<QLineEdit *> fields() const {
        // The positions must agree with the Field values and with the recorded state. expectTab()
        // also takes this as the order in which Tab goes round.
        return {mainUi.weightEdit, mainUi.durationEdit, mainUi.percentEdit, mainUi.litresEdit};
    }

    QLineEdit *focusedField() const {
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // Null when the focus is nowhere, on a button or in another window. Callers use that to
        // tell typing into a field from pressing a button.
        return fields().contains(field) ? field : nullptr;
    }

    // The field must be one of the four; for any other, indexOf() gives -1, which is no Field.
    Field fieldKind(QLineEdit *field) const { return Field(fields().indexOf(field)); }

    QString nameOf(const QWidget *widget) const {
        // Null is an ordinary case here: the focus widget is null when no widget of the program
        // has the focus.
        if (!widget)
            return QStringLiteral("nothing");
        return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
    }

    void problem(const QString &text) { problems << text; }

    // --- Doing as a user does ---

    // The user clicks a window's title bar: it becomes the active window.
    bool activate(QWidget *window) {
        if (QApplication::activeWindow() == window)
            return true;
        // Activation is asynchronous. One round of events is usually enough; only when it is not
        // does the call wait, for up to two seconds. The result tells the caller whether to report
        // a problem.
        window->activateWindow();
        QApplication::processEvents();
        return QApplication::activeWindow() == window || QTest::qWaitForWindowActive(window, 2000);
    }

    void settle() {
        // Two rounds, so that work queued by handlers during the first is done too before anything
        // is checked.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the window, not to a widget, so Qt routes it as it does a real one:
        // through shortcuts, the focus widget and the default button. Sent straight to a widget,
        // it would test less than a user does.
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // Predicts what a click on `button` does from the texts as they stand now.
    void expectClick(QAbstractButton *button, QWidget *focusAfterBox) {
        // Must run before the click or key it predicts, while the fields still hold the old texts.
        // `focusAfterBox` matters for the two commands alone; the other buttons ignore it.
        if (button == mainUi.nextBottleButton || button == mainUi.calculateButton) {
            expectCommand(button == mainUi.nextBottleButton ? Outcome::NextBottle
                                                            : Outcome::CalculateNow,
                          focusAfterBox);
        } else if (button == mainUi.newTestButton) {
            expect.outcome = Outcome::NewTest;
        } else if (button == mainUi.infoButton) {
            expect.outcome = Outcome::ShowInfo;
        } else if (button == resultUi.okButton) {
            expect.outcome = Outcome::HideResult;
            expect.picturesReset = true;
        } else if (button == infoUi.okButton) {
            expect.outcome = Outcome::HideInfo;
        } else {
            // Close ends up here, as does any button without a prediction. The action then fails
            // with the button's name instead of passing unchecked.
            problem(QStringLiteral("the monkey would click %1").arg(nameOf(button)));
        }
    }

    // The result of the command, computed with the core from the texts before the action: both
    // steps first, as the window must, so an error anywhere means no change anywhere.
    void expectCommand(Outcome command, QWidget *focusAfterBox) {
        using namespace tipplomat;
        // Set outside the try block, so that a refused command is still checked as a command.
        expect.outcome = command;
        try {
            // The new total is built from the old one and the texts of the drink. It then goes
            // into the second step together with the hours.
            const std::string total =
                AddBottle(toCore(mainUi.litresEdit->text()), toCore(mainUi.percentEdit->text()),
                          toCore(mainUi.weightEdit->text()), toCore(mainUi.totalEdit->text()),
                          command == Outcome::NextBottle ? AddBottleForm::NextBottle
                                                         : AddBottleForm::CalculateNow,
                          uitest::separatorInForce());
            expect.figure = CurrentPerMille(total, toCore(mainUi.durationEdit->text()),
                                            uitest::separatorInForce());
            // Assigned only after both steps went through. If the first succeeds and the second
            // throws, `total` stays empty, and checkOutcome() takes an empty total for a refusal.
            expect.total = total;
        } catch (const Exception &error) {
            expect.boxText = boxTextFor(error.message());
            expect.focusAfterBox = focusAfterBox;
            // The count and the answer are set up before the command is triggered, because the box
            // runs its own event loop inside the click or key press. Registering the answer
            // afterwards would be too late.
            ++boxesExpected;
            fixture.expectBox([this](QMessageBox &box) { closeBox(box); });
        }
    }

    // Closes an error box one of the ways a user does, and checks it went.
    void closeBox(QMessageBox &box) {
        // The user acts on the box once it has come up as the active window.
        if (!activate(&box))
            problem(QStringLiteral("the error box does not become active"));
        QString how;
        // This draw comes from the same generator as the actions, in the middle of one. It is part
        // of the seeded sequence, so adding or removing a draw here changes the rest of a run.
        switch (random.below(5)) {
        case 0:
            how = QStringLiteral("OK clicked");
            if (QAbstractButton *ok = box.button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            how = QStringLiteral("Enter");
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
            break;
        case 2:
            how = QStringLiteral("Escape");
            QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
            break;
        case 3:
            how = QStringLiteral("Space");
            QTest::keyClick(box.windowHandle(), Qt::Key_Space);
            break;
        default:
            how = QStringLiteral("close box");
            // Closes the native window as a window manager does, without going through any of the
            // box's buttons.
            box.windowHandle()->close();
            break;
        }
        // Runs while the command is still under way, so the description already names the key or
        // click that brought up the box.
        action += QStringLiteral(", box closed by ") + how;
        if (box.isVisible())
            problem(QStringLiteral("the error box did not close on ") + how);
    }

    // The user reads the error and mends the first field that the commands refuse (in the
    // order they read them), or the weight while it is still 0: keeps most tests counting.
    void mendAField() {
        // Remains the choice when all four texts can be read, and the weight then simply gets a
        // new number.
        QLineEdit *mend = mainUi.weightEdit;
        for (QLineEdit *field :
             {mainUi.litresEdit, mainUi.percentEdit, mainUi.weightEdit, mainUi.durationEdit}) {
            try {
                // Only the exception matters; the value is dropped. The loop stops at the first
                // text refused, since that is the one whose error the user would have seen.
                tipplomat::ParseDecimal4(toCore(field->text()), uitest::separatorInForce());
            } catch (const tipplomat::Exception &) {
                mend = field;
                break;
            }
        }
        action += QStringLiteral("mend: ");
        // A text passed in always replaces the whole content of the field, so what was wrong in it
        // is gone.
        typeText(mend,
                 plausibleNumber(random, fieldKind(mend), QLatin1Char(uitest::separatorInForce())));
    }

    void typeText(QLineEdit *field = nullptr, std::optional<QString> chosen = {}) {
        if (!activate(mainWindow))
            problem(QStringLiteral("the main window does not become active"));
        // Mostly where the focus is; now and then the user picks another field first.
        if (!field)
            field = focusedField() && !random.percent(35) ? focusedField()
                                                          : fields().at(random.below(4));
        // Clicking first gives the field the focus as a user would. Events have to settle before
        // the keys follow, and entering the field selects its text.
        if (field != focusedField()) {
            action += QStringLiteral("click into %1, then ").arg(field->objectName());
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
            settle();
        }
        const QString text =
            chosen ? *chosen : monkeyText(random, fieldKind(field), uitest::separatorInForce());
        // One text in five goes in at the caret or over the present selection. The outcome is then
        // not predicted character by character; the check asks only that the other fields stay as
        // they were.
        const bool over = chosen || random.percent(80);
        // Characters that no simulated key can produce have to be pasted, and so is anything over
        // 64 characters. A tenth of the short texts is pasted as well, so both ways in are tried
        // with the same kinds of text.
        const bool paste =
            !uitest::typeableByKeys(text) || text.length() > 64 || random.percent(10);
        // All four values go into one arg() call, which replaces the markers in a single pass.
        // Typed texts may contain a percent sign and digits; with chained calls, a typed "%1"
        // could be taken for a marker.
        action +=
            QStringLiteral("%1 %2 %3 %4")
                .arg(paste ? QStringLiteral("paste") : QStringLiteral("type"), quoted(text),
                     over ? QStringLiteral("over") : QStringLiteral("into"), field->objectName());
        expect.changingField = field;
        ++tally[paste ? QStringLiteral("texts pasted") : QStringLiteral("texts typed")];
        if (text.length() >= 10000)
            ++tally[QStringLiteral("long texts")];
        // Everything is selected first, so the text that follows replaces it. An empty text would
        // leave the selection standing, hence the Delete. Only in this branch is the exact content
        // known afterwards.
        if (over) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(field, Qt::Key_Delete);
            expect.typedField = field;
            expect.typedText = text;
        }
        uitest::typeAtCursor(field, text, paste);
    }

    void clickIntoField() {
        if (!activate(mainWindow))
            problem(QStringLiteral("the main window does not become active"));
        QLineEdit *field = fields().at(random.below(4));
        action += QStringLiteral("click into ") + field->objectName();
        // Entering the field selects its text; a click into the focused field places the caret.
        expect.wholeTextSelected = !field->hasFocus();
        expect.focusExpected = field;
        // The horizontal place is random, so a click into the focused field leaves the caret
        // anywhere in the text. Later texts that are typed "into" the field start from there.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                          QPoint(random.below(field->width()), field->height() / 2));
    }

    void clickButton() {
        if (!activate(mainWindow))
            problem(QStringLiteral("the main window does not become active"));
        // The shares are 45 percent Next Bottle, 35 Calculate now, 15 info and 5 New test. New
        // test is rare because it wipes what the earlier actions built up. Close is left out, as
        // it would end the run.
        const int roll = random.below(100);
        GlyphButton *button = roll < 45   ? mainUi.nextBottleButton
                              : roll < 80 ? mainUi.calculateButton
                              : roll < 95 ? mainUi.infoButton
                                          : mainUi.newTestButton;
        action += QStringLiteral("click ") + button->objectName();
        expectClick(button, button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Presses Close and slides off it before letting go: no click, the program goes on.
    void changeMindOnClose() {
        if (!activate(mainWindow))
            problem(QStringLiteral("the main window does not become active"));
        action += QStringLiteral("press closeButton, release outside it");
        QTest::mousePress(mainUi.closeButton, Qt::LeftButton, Qt::NoModifier,
                          mainUi.closeButton->rect().center());
        // The pointer has to leave the button before the release, since a button counts a click
        // only when released over it. The expectation stays at its default, so any change at all
        // is reported.
        QTest::mouseMove(mainUi.closeButton, QPoint(-20, -20));
        QTest::mouseRelease(mainUi.closeButton, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    }

    void pressKeyInMainWindow() {
        if (!activate(mainWindow))
            problem(QStringLiteral("the main window does not become active"));
        QWidget *focus = QApplication::focusWidget();
        QLineEdit *field = focusedField();
        auto *button = qobject_cast<QAbstractButton *>(focus);
        // A key that would click Close ends the program, which the monkey must not do.
        const bool onClose = button == mainUi.closeButton;
        // The same letters serve twice: with Alt from anywhere in the window, and alone when a
        // button has the focus. Null means that the letter belongs to none of these buttons.
        const auto mnemonicButton = [this](QChar letter) -> QAbstractButton * {
            switch (letter.unicode()) {
            case u'e':
                return mainUi.nextBottleButton;
            case u'a':
                return mainUi.calculateButton;
            case u'n':
                return mainUi.newTestButton;
            case u'i':
                return mainUi.infoButton;
            default:
                return nullptr;
            }
        };
        int choice = random.below(100);
        if (onClose && choice >= 30 && choice < 55)
            choice = 0; // Enter or Space: Tab instead
        // The bounds share out a hundred rolls: 20 Tab, 10 Shift+Tab, 20 Enter, 5 Space, 5 Escape,
        // 25 Alt with a command letter, 10 a letter alone and 5 Alt with a letter that has no
        // button here.
        if (choice < 20) {
            action += QStringLiteral("Tab");
            expectTab(field, true);
            key(mainWindow, Qt::Key_Tab);
        } else if (choice < 30) {
            action += QStringLiteral("Shift+Tab");
            expectTab(field, false);
            key(mainWindow, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (choice < 50) {
            const bool keypad = random.percent(30);
            action += keypad ? QStringLiteral("keypad Enter") : QStringLiteral("Return");
            // Enter clicks the button that has the focus. From a field, or with no focus at all,
            // it goes to Next Bottle as the default button.
            expectClick(button ? button : mainUi.nextBottleButton, focus);
            if (keypad)
                key(mainWindow, Qt::Key_Enter, Qt::KeypadModifier);
            else
                key(mainWindow, Qt::Key_Return);
        } else if (choice < 55) {
            action += QStringLiteral("Space");
            if (button)
                expectClick(button, focus);
            else
                expect.changingField = field;
            key(mainWindow, Qt::Key_Space);
        } else if (choice < 60) {
            action += QStringLiteral("Escape");
            // No expectation is set: Escape must neither close the main window nor change anything
            // in it.
            key(mainWindow, Qt::Key_Escape);
        } else if (choice < 85) {
            // Listing the two commands twice gives them four of six picks, so most of these keys
            // test a calculation.
            const QChar letter = random.pick<QChar>({u'e', u'e', u'a', u'a', u'n', u'i'});
            action += QStringLiteral("Alt+") + letter.toUpper();
            expectClick(mnemonicButton(letter), focus);
            // Qt's codes for the letter keys equal the capital letters' character codes, so the
            // capital converts directly.
            key(mainWindow, Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
        } else if (choice < 95) {
            // Not C: with a button focused, it would click Close.
            const QChar letter = random.pick<QChar>({u'e', u'a', u'n', u'i', u'k', u'o', u'x'});
            action += QStringLiteral("letter ") + letter;
            if (button) {
                // With a button focused, a letter alone works like its Alt combination. The
                // letters k, o and x have no button here and must then do nothing.
                if (QAbstractButton *clicked = mnemonicButton(letter))
                    expectClick(clicked, focus);
            } else {
                expect.changingField = field;
            }
            key(mainWindow, Qt::Key(letter.toUpper().unicode()));
        } else {
            const QChar letter = random.pick<QChar>({u'k', u'o', u'x', u'b'});
            action += QStringLiteral("Alt+") + letter.toUpper();
            // This allows the focused field to change but does not demand it. With no field
            // focused it is null, and all four must stay the same.
            expect.changingField = field;
            key(mainWindow, Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
        }
    }

    void expectTab(QLineEdit *from, bool forward) {
        expect.focusInField = true;
        expect.wholeTextSelected = true;
        if (from) {
            // Adding 3 modulo 4 is one step back without going below zero: from the weight,
            // position 0, Shift+Tab leads to position 3, the litres. Forward, position 3 leads to
            // 0 again. From a button only some field is expected, not a certain one.
            const int next = (fields().indexOf(from) + (forward ? 1 : 3)) % 4;
            expect.focusExpected = fields().at(next);
        }
    }

    // The result or the info window, when shown: its OK by click, Enter, Alt+O or O alone, its
    // close box, or a key that does nothing.
    void actOnSideWindow(DialogWindow *window, GlyphButton *ok) {
        if (!activate(window))
            problem(QStringLiteral("%1 does not become active").arg(window->objectName()));
        action += window->objectName() + QLatin1Char(' ');
        // Has to be read before the key is sent, for the key itself can move the focus or hide the
        // window.
        const bool okFocused = QApplication::focusWidget() == ok;
        switch (random.below(7)) {
        case 0:
            action += QStringLiteral("click OK");
            expectClick(ok, ok);
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            action += QStringLiteral("Return");
            expectClick(ok, ok);
            key(window, Qt::Key_Return);
            break;
        case 2:
            action += QStringLiteral("Alt+O");
            expectClick(ok, ok);
            key(window, Qt::Key_O, Qt::AltModifier);
            break;
        case 3:
            // Without Alt the letter counts only while OK has the focus; otherwise the expectation
            // stays that nothing happens.
            action += QStringLiteral("letter o");
            if (okFocused)
                expectClick(ok, ok);
            key(window, Qt::Key_O);
            break;
        case 4:
            action += QStringLiteral("close box");
            // Set by hand instead of through expectClick(), because closing the window this way is
            // not OK and makes no claim about the pictures.
            expect.outcome = window == resultWindow ? Outcome::HideResult : Outcome::HideInfo;
            window->windowHandle()->close();
            break;
        case 5:
            action += QStringLiteral("Escape");
            // Escape is expected to leave the window open, as Tab below does, so both keep the
            // default expectation.
            key(window, Qt::Key_Escape);
            break;
        default:
            action += QStringLiteral("Tab");
            key(window, Qt::Key_Tab);
            break;
        }
    }

    void activateSomeWindow() {
        // The main window is always in the list, so there is at least one window to choose from.
        QList<QWidget *> shown = {mainWindow};
        if (resultWindow->isVisible())
            shown << resultWindow;
        if (infoWindow->isVisible())
            shown << infoWindow;
        QWidget *window = shown.at(random.below(int(shown.size())));
        action += QStringLiteral("activate ") + window->objectName();
        if (!activate(window))
            problem(QStringLiteral("%1 does not become active").arg(window->objectName()));
    }

    // The user changes the regional settings; the system announces it to the program.
    void switchRegion() {
        // Draws from one entry fewer than there are and steps over the current one, so the region
        // always changes. With region 1 in force, a draw of 0 gives 0 and a draw of 1 gives 2. The
        // separator may still stay, as between regions 0 and 2.
        int next = random.below(int(std::size(kRegions)) - 1);
        if (next >= region)
            ++next;
        region = next;
        action += QStringLiteral("regional settings %1").arg(kRegions[region].locale);
        expect.outcome = Outcome::SeparatorChange;
        expect.separator = kRegions[region].separator;
        announceRegion(kRegions[region].locale, localeFolder.path().toLocal8Bit());
    }

    static void announceRegion(const QByteArray &locale, const QByteArray &locPath) {
        // Null and empty differ here: qgetenv() gives null for a variable that is not set, and
        // writing it back as empty would leave a variable that was not there before.
        const auto set = [](const char *name, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("LOCPATH", locPath);
        set("LC_ALL", locale);
        // The environment has to be changed before this, as the event is what makes the program
        // look again. sendEvent() delivers at once, so the new separator can be checked on return,
        // and it leaves the event on the stack to its owner.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    void randomAction() {
        // When a side window is hidden, its rolls pass down the chain: a roll of 80 acts on the
        // result window, else on the info window, else activates some window. Rolls 95 and 96 type
        // a text when the regions could not be compiled.
        const int roll = random.below(100);
        if (roll < 24)
            typeText();
        else if (roll < 30)
            mendAField();
        else if (roll < 38)
            clickIntoField();
        else if (roll < 53)
            clickButton();
        else if (roll < 54)
            changeMindOnClose();
        else if (roll < 75)
            pressKeyInMainWindow();
        else if (roll < 84 && resultWindow->isVisible())
            actOnSideWindow(resultWindow, resultUi.okButton);
        else if (roll < 90 && infoWindow->isVisible())
            actOnSideWindow(infoWindow, infoUi.okButton);
        else if (roll < 95)
            activateSomeWindow();
        else if (roll < 97 && regionsCompiled)
            switchRegion();
        else
            typeText();
    }

    // --- Checking ---

    Before capture() {
        Before before;
        before.state = uitest::stateOf(*mainWindow, *resultWindow);
        before.separator = uitest::separatorInForce();
        before.infoShown = infoWindow->isVisible();
        try {
            // Read under the old separator, before the action can change it. A region switch is
            // later judged by this value and not by the text.
            before.total =
                tipplomat::ParseDecimal4(toCore(mainUi.totalEdit->text()), before.separator);
        } catch (const tipplomat::Exception &) {
            // Reported by the check after the previous action.
        }
        return before;
    }

    template <typename T> void same(const char *what, const T &before, const T &after) {
        // Needs nothing of T but operator==, which is why the message gives only the name and no
        // values.
        if (!(before == after))
            problem(QStringLiteral("%1 changed").arg(QLatin1String(what)));
    }

    void checkInvariants() {
        for (const QString &box : fixture.takeUnexpectedBoxes())
            problem(QStringLiteral("unexpected modal box: ") + box);
        // An exact count shows both a box that should have come and did not, and an expected box
        // that was answered twice.
        if (fixture.answeredBoxes().size() != boxesExpected)
            problem(QStringLiteral("%1 error boxes answered, %2 expected")
                        .arg(fixture.answeredBoxes().size())
                        .arg(boxesExpected));

        if (!mainWindow->isVisible())
            problem(QStringLiteral("the main window is gone"));
        if (mainUi.totalEdit->isVisible())
            problem(QStringLiteral("totalEdit is visible"));
        try {
            // The total is the program's memory between bottles, kept as text. It has to stay
            // readable under the separator in force, or the next command would refuse it.
            tipplomat::ParseDecimal4(toCore(mainUi.totalEdit->text()), uitest::separatorInForce());
        } catch (const tipplomat::Exception &error) {
            problem(QStringLiteral("totalEdit does not parse: ") + fromCore(error.message()));
        }
        const int bottle = mainWindow->bottleNumber();
        if (bottle < 1)
            problem(QStringLiteral("bottle number %1").arg(bottle));
        if (mainUi.bottleBox->title() != fromCore(tipplomat::BottleCaption(bottle)))
            problem(QStringLiteral("caption \"%1\" for bottle %2")
                        .arg(mainUi.bottleBox->title())
                        .arg(bottle));
        const int bar = mainUi.perMilleBar->value();
        if (bar < 0 || bar > 50)
            problem(QStringLiteral("bar at %1").arg(bar));

        // The casts give the list a single element type. The child search goes through all levels,
        // so a control left disabled deep in a group is found too.
        for (QWidget *window :
             {static_cast<QWidget *>(mainWindow), static_cast<QWidget *>(resultWindow),
              static_cast<QWidget *>(infoWindow)}) {
            if (!window->isEnabled())
                problem(QStringLiteral("%1 disabled").arg(window->objectName()));
            for (QWidget *child : window->findChildren<QWidget *>())
                if (!child->isEnabled())
                    problem(QStringLiteral("%1 disabled").arg(nameOf(child)));
        }
        // Asks both layers of Qt, widgets and windows, since either can go on blocking input after
        // a box has gone.
        if (QApplication::activeModalWidget() || QGuiApplication::modalWindow())
            problem(QStringLiteral("a modal window is left open"));
    }

    void checkOutcome(const Before &before) {
        const MainWindowState now = uitest::stateOf(*mainWindow, *resultWindow);
        // Covers the four visible fields and skips position `except`; -1 skips none. The total,
        // position 4, has a check of its own because it follows other rules.
        const auto fieldsKept = [&](int except) {
            for (int i = 0; i < 4; ++i)
                if (i != except && before.state.fields.at(i) != now.fields.at(i))
                    problem(QStringLiteral("%1 changed from %2 to %3")
                                .arg(fields().at(i)->objectName(),
                                     quoted(before.state.fields.at(i)), quoted(now.fields.at(i))));
        };
        const auto totalKept = [&] {
            same("totalEdit", before.state.fields.at(4), now.fields.at(4));
        };
        const auto bottleKept = [&] {
            same("the bottle number", before.state.bottle, now.bottle);
            same("the caption", before.state.caption, now.caption);
        };
        const auto barKept = [&] { same("the bar", before.state.bar, now.bar); };
        const auto resultKept = [&] {
            same("the result window's visibility", before.state.resultShown, now.resultShown);
            same("the verdict", before.state.verdict, now.verdict);
            same("the warning picture", before.state.warningShown, now.warningShown);
            same("the no-entry picture", before.state.noEntryShown, now.noEntryShown);
        };
        const auto infoKept = [&] {
            same("the info window's visibility", before.infoShown, infoWindow->isVisible());
        };
        const auto focusIs = [&](QWidget *expected) {
            if (QApplication::focusWidget() != expected)
                problem(QStringLiteral("focus on %1, not %2")
                            .arg(nameOf(QApplication::focusWidget()), nameOf(expected)));
        };

        switch (expect.outcome) {
        case Outcome::Nothing:
            // Without a changing field the pointer is null, indexOf() gives -1 and all four fields
            // must be unchanged.
            fieldsKept(fields().indexOf(expect.changingField.data()));
            totalKept();
            bottleKept();
            barKept();
            resultKept();
            infoKept();
            // Compares every character, so a field that shortened, trimmed or corrected what was
            // typed would be reported, the ten-thousand-character texts included.
            if (expect.typedField && expect.typedField->text() != expect.typedText)
                problem(QStringLiteral("%1 holds %2 after typing %3")
                            .arg(expect.typedField->objectName(), quoted(expect.typedField->text()),
                                 quoted(expect.typedText)));
            if (expect.focusInField && !focusedField())
                problem(QStringLiteral("Tab left the focus on ") +
                        nameOf(QApplication::focusWidget()));
            if (expect.focusExpected)
                focusIs(expect.focusExpected);
            if (expect.wholeTextSelected) {
                if (QLineEdit *field = focusedField();
                    field && field->selectedText() != field->text())
                    problem(QStringLiteral("entering %1 selected %2 of %3")
                                .arg(field->objectName(), quoted(field->selectedText()),
                                     quoted(field->text())));
            }
            break;
        case Outcome::NextBottle:
        case Outcome::CalculateNow: {
            const bool next = expect.outcome == Outcome::NextBottle;
            if (!expect.total) {
                // One action expects at most one box, so the newest answered box is the one this
                // command brought up.
                const uitest::SeenBox &box = fixture.answeredBoxes().constLast();
                if (box.text != expect.boxText)
                    problem(QStringLiteral("the error box says %1, expected %2")
                                .arg(quoted(box.text), quoted(expect.boxText)));
                if (box.textFormat != Qt::PlainText || box.icon != QMessageBox::Critical ||
                    box.title != QStringLiteral("Tipplomat2000"))
                    problem(QStringLiteral("the error box is not the program's"));
                // Compares the whole recorded state at once: fields, total, bottle, caption, bar
                // and result window. A command that fails at its second step must not have stored
                // the result of the first.
                if (now != before.state)
                    problem(QStringLiteral("the refused command changed the test: %1")
                                .arg(uitest::describe(now)));
                infoKept();
                // The focus can be judged only once the main window is active again, as it is
                // nowhere while no window is.
                if (!activate(mainWindow))
                    problem(QStringLiteral("the main window is not active after the error box"));
                focusIs(expect.focusAfterBox);
                break;
            }
            const QString total = fromCore(*expect.total);
            if (now.fields.at(4) != total)
                problem(QStringLiteral("totalEdit %1, expected %2")
                            .arg(quoted(now.fields.at(4)), total));
            if (now.bottle != before.state.bottle + 1)
                problem(QStringLiteral("bottle %1 after bottle %2")
                            .arg(now.bottle)
                            .arg(before.state.bottle));
            if (now.fields.at(2) != QStringLiteral("0") || now.fields.at(3) != QStringLiteral("0"))
                problem(QStringLiteral("percentEdit/litresEdit not cleared"));
            same("weightEdit", before.state.fields.at(0), now.fields.at(0));
            same("durationEdit", before.state.fields.at(1), now.fields.at(1));
            infoKept();
            if (next) {
                // The figure can lie beyond the bar's scale, so the position is limited to 0 to 50
                // before the comparison. A full bar is therefore right for every higher figure.
                const int bar = std::clamp<int>(tipplomat::BarPosition(expect.figure), 0, 50);
                if (now.bar != bar)
                    problem(QStringLiteral("bar %1, expected %2").arg(now.bar).arg(bar));
                if (bar == 50)
                    ++tally[QStringLiteral("full bars")];
                resultKept();
                // After a counted bottle the focus is ready for the next drink, whose percentage
                // and litres were just set back to 0.
                focusIs(mainUi.percentEdit);
            } else {
                barKept();
                const tipplomat::Verdict verdict =
                    tipplomat::ChooseVerdict(expect.figure, uitest::separatorInForce());
                // Built here from the figure, apart from the verdict's own text. The comparison
                // below thus also notices when the verdict itself quotes another figure.
                const QString figureText = QStringLiteral(" %1 for thousand.")
                                               .arg(fromCore(tipplomat::FormatDecimal4(
                                                   expect.figure, uitest::separatorInForce())));
                if (!now.resultShown)
                    problem(QStringLiteral("the result window is not shown"));
                if (now.verdict != fromCore(verdict.text) || !now.verdict.endsWith(figureText))
                    problem(QStringLiteral("the verdict \"%1\", expected one ending in \"%2\"")
                                .arg(now.verdict, figureText));
                const bool warning = verdict.picture == tipplomat::Picture::Warning;
                // The count is in ten-thousandths, so 5000 stands for 0.5. The tally shows in the
                // closing line whether the run got that far.
                if (expect.figure.count >= 5000)
                    ++tally[QStringLiteral("verdicts from 0.5 up")];
                // Exactly one picture may show. With a warning due, the warning must be visible
                // and the no-entry picture not; otherwise it is the other way round.
                if (now.warningShown != warning || now.noEntryShown == warning)
                    problem(QStringLiteral("the wrong picture is shown"));
                if (!activate(resultWindow))
                    problem(QStringLiteral("the result window is not active"));
            }
            break;
        }
        case Outcome::NewTest:
            // All five texts, the hidden total among them, go back to "0", the weight included.
            if (now.fields != QStringList({"0", "0", "0", "0", "0"}) || now.bottle != 1 ||
                now.caption != QStringLiteral("1. Bottle"))
                problem(QStringLiteral("New test left %1").arg(uitest::describe(now)));
            barKept();
            resultKept();
            infoKept();
            focusIs(mainUi.weightEdit);
            break;
        case Outcome::ShowInfo:
        case Outcome::HideResult:
        case Outcome::HideInfo:
            fieldsKept(-1);
            totalKept();
            bottleKept();
            barKept();
            if (expect.outcome == Outcome::HideResult) {
                // Hiding the window must leave its text alone. The pictures are checked only after
                // OK.
                same("the verdict", before.state.verdict, now.verdict);
                if (now.resultShown)
                    problem(QStringLiteral("the result window is still shown"));
                if (expect.picturesReset && (now.warningShown || now.noEntryShown))
                    problem(QStringLiteral("OK left a picture shown"));
            } else {
                resultKept();
            }
            if (expect.outcome == Outcome::ShowInfo &&
                (!infoWindow->isVisible() || !activate(infoWindow)))
                problem(QStringLiteral("the info window is not shown and active"));
            if (expect.outcome == Outcome::HideInfo && infoWindow->isVisible())
                problem(QStringLiteral("the info window is still shown"));
            break;
        case Outcome::SeparatorChange: {
            if (uitest::separatorInForce() != expect.separator)
                problem(QStringLiteral("separator '%1', expected '%2'")
                            .arg(QLatin1Char(uitest::separatorInForce()))
                            .arg(QLatin1Char(expect.separator)));
            fieldsKept(-1);
            try {
                // Compares values, not texts: "1.5" becoming "1,5" is the same total, while a
                // digit lost on the way is not.
                if (tipplomat::ParseDecimal4(toCore(now.fields.at(4)),
                                             uitest::separatorInForce()) != before.total)
                    problem(QStringLiteral("the total %1 became %2")
                                .arg(quoted(before.state.fields.at(4)), quoted(now.fields.at(4))));
            } catch (const tipplomat::Exception &) {
                // Reported as an invariant.
            }
            // Two regions can share a separator, and then there is nothing to rewrite: the text
            // must be the same to the letter.
            if (before.separator == expect.separator)
                totalKept();
            bottleKept();
            barKept();
            resultKept();
            infoKept();
            break;
        }
        }
    }

    QString report(const QString &failures) const {
        QStringList lines;
        // The second marker stands twice and one arg() call fills both. The failures go in last
        // because they quote typed texts, and a percent sign with digits in them would otherwise
        // be taken for a marker by a later call.
        lines << QStringLiteral("monkey failed at action %1 of seed %2 (TIPPLOMAT_MONKEY_SEED=%2 "
                                "replays it): %3")
                     .arg(step)
                     .arg(seed)
                     .arg(failures);
        lines << QStringLiteral("now: ") +
                     uitest::describe(uitest::stateOf(*mainWindow, *resultWindow));
        lines << QStringLiteral("the last %1 actions:").arg(recent.size());
        for (const QString &line : recent)
            lines << QStringLiteral("  ") + line;
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() {
        if (const QByteArray text = qgetenv("TIPPLOMAT_MONKEY_SEED"); !text.isEmpty()) {
            bool ok = false;
            seed = text.toULongLong(&ok);
            QVERIFY2(ok, "TIPPLOMAT_MONKEY_SEED is not a number");
        }
        // Replaces the generator made with the default seed. This has to happen before the first
        // draw, or the printed seed would not replay the run.
        random = Random(seed);

        // Saved before the first announceRegion() below overwrites both variables.
        savedLocPath = qgetenv("LOCPATH");
        savedLcAll = qgetenv("LC_ALL");
        QVERIFY(localeFolder.isValid());
        regionsCompiled = true;
        for (const Region &r : kRegions) {
            if (QByteArray(r.locale).startsWith("C."))
                continue;
            const QString name = QString::fromLatin1(r.locale);
            // For the second region this runs localedef -i de_DE -f UTF-8 with the output folder
            // de_DE.UTF-8 inside the temporary one, which is where LOCPATH later points.
            const QString command =
                QStringLiteral("localedef -i %1 -f UTF-8 '%2/%3' 2>/dev/null")
                    .arg(name.section(QLatin1Char('.'), 0, 0), localeFolder.path(), name);
            // After the first failure the remaining locales are not tried, as one missing is
            // enough to turn region switching off.
            regionsCompiled = regionsCompiled && std::system(qPrintable(command)) == 0;
        }
        if (!regionsCompiled)
            qWarning("localedef cannot compile the locales: the separator stays the point");
        announceRegion(kRegions[0].locale, localeFolder.path().toLocal8Bit());
        QCOMPARE(uitest::separatorInForce(), '.');
    }

    // A variable that was unset before the run is removed again, not left empty.
    void cleanupTestCase() { announceRegion(savedLcAll, savedLocPath); }

    void init() {
        // The previous handler is kept because the filter passes messages on to it and cleanup()
        // puts it back.
        g_testLogHandler = qInstallMessageHandler(withoutPlatformNoise);
        fixture.start();
        spotter = std::make_unique<BoxSpotter>(fixture);
        // The filter needs the running fixture and must be in place before the windows open, so
        // that a box appearing at start is noticed as well.
        qApp->installEventFilter(spotter.get());
        QVERIFY(openProgramWindows());
    }
    void cleanup() {
        // Undoes init(): the filter leaves the application before the spotter is destroyed, and
        // the fixture's final check comes last, after the windows have closed.
        qApp->removeEventFilter(spotter.get());
        spotter.reset();
        closeProgramWindows();
        qInstallMessageHandler(g_testLogHandler);
        UI_FIXTURE_CHECK(fixture);
    }

    void randomUserActionsKeepTheTestSound() {
        int actions = TIPPLOMAT_MONKEY_ACTIONS;
        if (const QByteArray text = qgetenv("TIPPLOMAT_MONKEY_ACTIONS"); !text.isEmpty())
            actions = text.toInt();
        qInfo("monkey: seed %llu, %d actions", static_cast<unsigned long long>(seed), actions);

        QElapsedTimer clock;
        clock.start();
        tally.clear();
        // `step` is a member, so report() can name the action. It counts from 1, like the numbers
        // in the list of recent actions.
        for (step = 1; step <= actions; ++step) {
            // Each line here depends on the one before: the old state is recorded before the
            // expectation is cleared and the action runs, and it is checked only after the events
            // have settled.
            const Before before = capture();
            expect = Expectation();
            action.clear();
            problems.clear();

            randomAction();
            settle();
            checkInvariants();
            checkOutcome(before);

            static const QMap<Outcome, QString> others = {
                {Outcome::NewTest, QStringLiteral("new tests")},
                {Outcome::ShowInfo, QStringLiteral("info shown")},
                {Outcome::HideResult, QStringLiteral("result hidden")},
                {Outcome::HideInfo, QStringLiteral("info hidden")},
                {Outcome::SeparatorChange, QStringLiteral("region switches")}};
            // Counted by what the action was expected to do. The two commands are counted below,
            // where success and refusal are told apart.
            if (others.contains(expect.outcome))
                ++tally[others.value(expect.outcome)];
            if (expect.outcome == Outcome::NextBottle || expect.outcome == Outcome::CalculateNow) {
                ++tally[commandName(expect.outcome) +
                        (expect.total ? QStringLiteral(" counted") : QStringLiteral(" refused"))];
                if (expect.total)
                    action += QStringLiteral(" -> %1 total %2, figure %3")
                                  .arg(commandName(expect.outcome), fromCore(*expect.total),
                                       fromCore(tipplomat::FormatDecimal4(
                                           expect.figure, uitest::separatorInForce())));
                else
                    action += QStringLiteral(" -> %1 refused: %2")
                                  .arg(commandName(expect.outcome), quoted(expect.boxText));
            }
            // Added before the check for problems, so the failing action stands last in the
            // report. The description goes in last here too, because it quotes typed texts.
            recent.push_back(QStringLiteral("#%1 %2").arg(step).arg(action));
            if (recent.size() > kRememberedActions)
                recent.pop_front();
            // The run stops at the first action that fails, since later predictions would start
            // from a state already known to be wrong.
            if (!problems.isEmpty()) {
                const QString text = report(problems.join(QStringLiteral("; ")));
                // Written line by line, so each action gets its own entry in the log.
                for (const QString &line : text.split(QLatin1Char('\n')))
                    qWarning("%s", qPrintable(line));
                QFAIL(qPrintable(
                    QStringLiteral("monkey failed at action %1 of seed %2").arg(step).arg(seed)));
            }
        }
        QStringList counts;
        for (auto it = tally.cbegin(); it != tally.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        qInfo("monkey: %d actions in %lld ms: %s", actions, static_cast<long long>(clock.elapsed()),
              qPrintable(counts.join(QStringLiteral(", "))));
    }
};

int main(int argc, char **argv) {
    // The program's own application object, which follows the decimal separator.
    tipplomat::Application application(argc, argv);
    // Created after the application object and destroyed before it, as Qt requires of anything
    // that holds widgets.
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"

// The main window, driven as a user drives it: typed text, key presses through the window system
// and mouse clicks. Covers its form, every command and every error path, the keyboard, the
// selection on entering a field and a change of the decimal separator in the middle of a test.

#include "MainWindowUser.h"
#include "PlatformTheme.h"
#include "UiFixture.h"

#include "Application.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ResultWindow.h"
#include "SpokenNotice.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using tipplomat::GlyphButton;
using uitest::child;

namespace {

enum class Command { NextBottle, CalculateNow };

QString ConvertErrorText(const QString &text) {
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}

// The user's regional settings as the separator is read from them: de_DE compiled into a folder
// of its own, and the settings announced to the program as the system does. Whatever a test
// switched to, the settings are put back when it ends.
class RegionalSettings {
public:
    bool compileGerman() {
        const QString command =
            QStringLiteral("localedef -i de_DE -f UTF-8 '%1/de_DE.UTF-8' 2>/dev/null")
                .arg(locales.path());
        return locales.isValid() && std::system(qPrintable(command)) == 0;
    }
    void switchTo(const char *locale) { announce(locale, locales.path().toLocal8Bit()); }
    ~RegionalSettings() { announce(lcAll, locPath); }

private:
    static void announce(const QByteArray &locale, const QByteArray &path) {
        const auto set = [](const char *name, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("LOCPATH", path);
        set("LC_ALL", locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    QTemporaryDir locales;
    QByteArray locPath = qgetenv("LOCPATH");
    QByteArray lcAll = qgetenv("LC_ALL");
};

// Keys as they reach a program while a screen reader runs: Qt's AT-SPI bridge filters the whole
// application, holds back every key press and release that comes from the window system until
// the screen reader has looked at it, and then sends a copy on to where it was going. Here the
// screen reader answers when the test calls release(). Keys that Qt handles as shortcuts, before
// any filter sees them, are not held back.
class KeysHeldBack : public QObject {
public:
    KeysHeldBack() { qApp->installEventFilter(this); }
    ~KeysHeldBack() override { qApp->removeEventFilter(this); }

    void release() {
        for (auto &[target, key] : std::exchange(held, {})) {
            if (target)
                QCoreApplication::postEvent(target, key.release());
        }
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        held.emplace_back(
            target, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                key->nativeScanCode(), key->nativeVirtualKey(),
                                                key->nativeModifiers(), key->text(),
                                                key->isAutoRepeat(), key->count()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held;
};

} // namespace

class MainWindowTest : public QObject, uitest::ProgramWindowsUnderTest {
    Q_OBJECT

    uitest::UiFixture fixture;

    uitest::MainWindowState state() const { return uitest::stateOf(*mainWindow, *resultWindow); }

    QWindow *window() const { return mainWindow->windowHandle(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window(), key, modifiers);
    }

    // Clicks into the field (or, where it has the focus already, selects its text with Ctrl+A)
    // and types over its selected text.
    bool type(QLineEdit *field, const QString &text) {
        if (field->hasFocus())
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        if (!QTest::qWaitFor([&] { return field->selectedText() == field->text(); }, 2000))
            return false;
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        return field->text() == text;
    }

    bool fill(const QString &weight, const QString &hours, const QString &percent,
              const QString &litres) {
        return type(mainUi.weightEdit, weight) && type(mainUi.durationEdit, hours) &&
               type(mainUi.percentEdit, percent) && type(mainUi.litresEdit, litres);
    }

    // A key press and release as the window system hands them to the main window, with nothing
    // else handled in between: QTest's key functions turn the event loop after every event, which
    // would let a pending activation through.
    void keyFromTheWindowSystem(QKeyCombination key) {
        QString text;
        if (const char ascii = QTest::keyToAscii(key.key()))
            text = QString(QLatin1Char(ascii));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(window(), type, key.key(), key.keyboardModifiers(), text);
    }

    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    void run(Command command) {
        click(command == Command::NextBottle ? mainUi.nextBottleButton : mainUi.calculateButton);
    }

private slots:
    void initTestCase() {
        const QString problem = uitest::platformThemeProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    void init() {
        fixture.start();
        QVERIFY(openProgramWindows());
    }
    void cleanup() {
        closeProgramWindows();
        UI_FIXTURE_CHECK(fixture);
    }

    void formMatchesItsTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size"); // a label's is that of its text
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *className, const char *parent, QPoint position,
                      QSize size, const char *text) {
            QTest::newRow(name) << name << className << parent << position << size
                                << QString::fromUtf8(text);
        };
        const QSize label(0, 0);
        // In creation order, which is also the painting order.
        row("weightLabel", "QLabel", "MainWindow", {8, 8}, label, "Please enter your weight:");
        row("kgLabel", "QLabel", "MainWindow", {264, 8}, label, "kg");
        row("durationLabel", "QLabel", "MainWindow", {8, 32}, label,
            "Please enter the consummation duration:");
        row("hoursLabel", "QLabel", "MainWindow", {264, 32}, label, "hours");
        row("drunkLabel", "QLabel", "MainWindow", {40, 216}, label, "drunk");
        row("blackoutsLabel", "QLabel", "MainWindow", {104, 216}, label, "blackouts");
        row("deathLabel", "QLabel", "MainWindow", {192, 216}, label, "death");
        row("weightEdit", "QLineEdit", "MainWindow", {208, 8}, {49, 21}, "0");
        row("durationEdit", "QLineEdit", "MainWindow", {208, 32}, {49, 21}, "0");
        row("newTestButton", "tipplomat::GlyphButton", "MainWindow", {8, 240}, {105, 25},
            "&New Tipplomat");
        row("closeButton", "tipplomat::GlyphButton", "MainWindow", {208, 240}, {81, 25}, "&Close");
        row("bottleBox", "QGroupBox", "MainWindow", {8, 56}, {281, 129}, "");
        row("percentLabel", "QLabel", "bottleBox", {8, 16}, label,
            "Please enter the alcool pourcentage of the bottle:");
        row("percentUnitLabel", "QLabel", "bottleBox", {56, 32}, label, "%");
        row("litresLabel", "QLabel", "bottleBox", {8, 56}, label,
            "Please enter how much did you drink from this bottle:");
        row("litresUnitLabel", "QLabel", "bottleBox", {56, 72}, label, "litre(s)");
        row("percentEdit", "QLineEdit", "bottleBox", {8, 32}, {41, 21}, "0");
        row("litresEdit", "QLineEdit", "bottleBox", {8, 72}, {41, 21}, "0");
        row("calculateButton", "tipplomat::GlyphButton", "bottleBox", {168, 96}, {105, 25},
            "C&alculate now");
        row("nextBottleButton", "tipplomat::GlyphButton", "MainWindow", {16, 152}, {105, 25},
            "N&ext Bottle");
        row("totalEdit", "QLineEdit", "MainWindow", {136, 88}, {121, 21}, "0");
        row("infoButton", "tipplomat::GlyphButton", "MainWindow", {120, 240}, {81, 25}, "&Info");
        row("perMilleBar", "QProgressBar", "MainWindow", {8, 192}, {281, 17}, "");
        row("drunkMark", "QFrame", "MainWindow", {48, 208}, {9, 9}, "");
        row("blackoutsMark", "QFrame", "MainWindow", {120, 208}, {9, 9}, "");
        row("deathMark", "QFrame", "MainWindow", {200, 208}, {9, 9}, "");
    }
    void formMatchesItsTable() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        auto *widget = child<QWidget>(mainWindow, name);
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), position);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->size(), label->sizeHint());
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else {
            QCOMPARE(widget->size(), size);
            if (!qobject_cast<QProgressBar *>(widget))
                QCOMPARE(widget->property("text").toString(), text);
        }
        // Creation order among the parent's children.
        const QList<QWidget *> siblings =
            widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        static const QStringList windowOrder = {
            "weightLabel",    "kgLabel",    "durationLabel",    "hoursLabel",   "drunkLabel",
            "blackoutsLabel", "deathLabel", "weightEdit",       "durationEdit", "newTestButton",
            "closeButton",    "bottleBox",  "nextBottleButton", "totalEdit",    "infoButton",
            "perMilleBar",    "drunkMark",  "blackoutsMark",    "deathMark"};
        static const QStringList groupOrder = {"percentLabel",    "percentUnitLabel", "litresLabel",
                                               "litresUnitLabel", "percentEdit",      "litresEdit",
                                               "calculateButton"};
        const QStringList &order = parent == QLatin1String("MainWindow") ? windowOrder : groupOrder;
        QStringList names;
        for (QWidget *sibling : siblings)
            if (order.contains(sibling->objectName()))
                names << sibling->objectName();
        QCOMPARE(names, order);
    }

    void windowSettingsAndControls() {
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Tipplomat 2000"));
        QCOMPARE(mainWindow->size(), QSize(298, 274));
        QCOMPARE(mainWindow->minimumSize(), mainWindow->maximumSize());
        QVERIFY(!mainWindow->windowIcon().isNull());
        QVERIFY(mainWindow->closingEndsProgram() == false); // set by the program's start-up only

        // The bar: 0..50 in blocks, without a percentage.
        QCOMPARE(mainUi.perMilleBar->minimum(), 0);
        QCOMPARE(mainUi.perMilleBar->maximum(), 50);
        QVERIFY(!mainUi.perMilleBar->isTextVisible());
        QCOMPARE(mainUi.perMilleBar->orientation(), Qt::Horizontal);

        // The buttons' kinds, and the one default button.
        QCOMPARE(mainUi.newTestButton->kind(), tipplomat::GlyphButton::Retry);
        QCOMPARE(mainUi.closeButton->kind(), tipplomat::GlyphButton::Close);
        QCOMPARE(mainUi.nextBottleButton->kind(), tipplomat::GlyphButton::Custom);
        QCOMPARE(mainUi.calculateButton->kind(), tipplomat::GlyphButton::All);
        QCOMPARE(mainUi.infoButton->kind(), tipplomat::GlyphButton::Help);
        QCOMPARE(mainUi.nextBottleButton->glyph().size(), QSize(36, 18));
        QCOMPARE(mainUi.nextBottleButton->numGlyphs(), 2);
        for (GlyphButton *button :
             {mainUi.newTestButton, mainUi.closeButton, mainUi.nextBottleButton,
              mainUi.calculateButton, mainUi.infoButton}) {
            QCOMPARE(button->isDefault(), button == mainUi.nextBottleButton);
            QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
        }

        // nextBottleButton lies inside the group box's rectangle, a child of the window drawn above
        // it.
        const QPoint inside = mainUi.nextBottleButton->geometry().center();
        QVERIFY(mainUi.bottleBox->geometry().contains(inside));
        QCOMPARE(mainWindow->childAt(inside), mainUi.nextBottleButton);
        QVERIFY(mainUi.totalEdit->isHidden());

        // Only the four fields take the focus by Tab.
        for (QWidget *widget : mainWindow->findChildren<QWidget *>()) {
            const bool field = widget == mainUi.weightEdit || widget == mainUi.durationEdit ||
                               widget == mainUi.percentEdit || widget == mainUi.litresEdit ||
                               widget == mainUi.totalEdit;
            QVERIFY2(bool(widget->focusPolicy() & Qt::TabFocus) == field,
                     qPrintable(widget->objectName()));
        }
        for (QFrame *panel : {mainUi.drunkMark, mainUi.blackoutsMark, mainUi.deathMark}) {
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
        }
    }

    void bottleBoxFrameRunsThroughTheMiddleOfItsCaption() {
        // Where the group box's style puts its caption and its frame.
        QGroupBox *box = mainUi.bottleBox;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, box);
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxFrame, box);
        QVERIFY2(caption.isValid() && box->rect().contains(caption),
                 qPrintable(QStringLiteral("caption at %1,%2").arg(caption.x()).arg(caption.y())));
        // The frame's top line runs through the caption's vertical middle...
        QVERIFY2(frame.top() >= caption.top() + (caption.height() - 1) / 2 &&
                     frame.top() <= caption.top() + caption.height() / 2,
                 qPrintable(QStringLiteral("frame top %1, caption rows %2 to %3")
                                .arg(frame.top())
                                .arg(caption.top())
                                .arg(caption.bottom())));
        // ... which interrupts it in from the left corner, ...
        QVERIFY(caption.left() > frame.left());
        QVERIFY(caption.right() < frame.right());
        // ... and the frame keeps the box's other edges.
        QCOMPARE(frame.left(), 0);
        QCOMPARE(frame.right(), box->width() - 1);
        QCOMPARE(frame.bottom(), box->height() - 1);
        // Caption and frame line stay above every control in the box.
        for (QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(caption.bottom() < control->y(), qPrintable(control->objectName()));
            QVERIFY2(frame.top() < control->y(), qPrintable(control->objectName()));
        }
    }

    void atStartFocusIsInTheWeightWithItsTextSelected() {
        const uitest::MainWindowState start = state();
        QCOMPARE(start.fields, QStringList({"0", "0", "0", "0", "0"}));
        QCOMPARE(start.bottle, 1);
        QCOMPARE(start.caption, QStringLiteral("1. Bottle"));
        QCOMPARE(start.bar, 0);
        QVERIFY(!start.resultShown);
        QCOMPARE(QApplication::focusWidget(), mainUi.weightEdit);
        QCOMPARE(mainUi.weightEdit->selectedText(), QStringLiteral("0"));
    }

    void calculateNowShowsTheVerdictForTheTypicalRequest() {
        QVERIFY(fill("70", "2", "5", "0.5"));

        click(mainUi.calculateButton);

        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        const uitest::MainWindowState after = state();
        QCOMPARE(after.fields, QStringList({"70", "2", "0", "0", "0.398"}));
        QCOMPARE(after.bottle, 2);
        QCOMPARE(after.caption, QStringLiteral("2. Bottle"));
        QCOMPARE(after.bar, 0);
        QVERIFY(after.verdict.endsWith(QStringLiteral("You have already 0.098 for thousand.")));
        QVERIFY(after.warningShown);
        QVERIFY(!after.noEntryShown);
        QCOMPARE(QApplication::focusWidget(), resultUi.okButton);

        // Enter on the result window's OK: back in the main window, in the percentage field.
        QTest::keyClick(resultWindow->windowHandle(), Qt::Key_Return);
        QVERIFY(resultWindow->isHidden());
        // A window manager activates the main window again; the offscreen platform has none.
        QVERIFY(uitest::showActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.percentEdit);
        QCOMPARE(mainUi.percentEdit->selectedText(), QStringLiteral("0"));
    }

    void nextBottleMovesTheBarWithinItsRange_data() {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("litres");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("laterHours"); // then an empty bottle with these hours
        QTest::addColumn<int>("laterBar");
        // What a screen reader finds in the bar's description: the figure, not the position.
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("laterFigure");
        QTest::newRow("3.45 per mille") << "80"
                                        << "3"
                                        << "40"
                                        << "0.7"
                                        << "3.9" << 34 << "" << 0 << "3.45"
                                        << "";
        QTest::newRow("0.098: below one block") << "70"
                                                << "2"
                                                << "5"
                                                << "0.5"
                                                << "0.398" << 0 << "" << 0 << "0.098"
                                                << "";
        QTest::newRow("exactly 5.0 fills") << "7.8"
                                           << "0"
                                           << "5"
                                           << "0.7"
                                           << "5" << 50 << "" << 0 << "5"
                                           << "";
        QTest::newRow("31.2 stays full") << "10"
                                         << "0"
                                         << "40"
                                         << "0.7"
                                         << "31.2" << 50 << "" << 0 << "31.2"
                                         << "";
        // 2^32 + 10 tenths: a position cut to 32 bits would show 10 blocks.
        QTest::newRow("huge figure does not wrap")
            << "7.8"
            << "0"
            << "429496730.6"
            << "0.7"
            << "429496730.6" << 50 << "" << 0 << "429496730.6"
            << "";
        QTest::newRow("more hours than the total empties") << "80"
                                                           << "0"
                                                           << "40"
                                                           << "0.7"
                                                           << "3.9" << 39 << "100" << 0 << "3.9"
                                                           << "0";
        QTest::newRow("fewer hours fill up again") << "80"
                                                   << "30"
                                                   << "40"
                                                   << "0.7"
                                                   << "3.9" << 0 << "1" << 37 << "0"
                                                   << "3.75";
    }
    void nextBottleMovesTheBarWithinItsRange() {
        QFETCH(QString, weight);
        QFETCH(QString, hours);
        QFETCH(QString, percent);
        QFETCH(QString, litres);
        QFETCH(QString, total);
        QFETCH(int, bar);
        QFETCH(QString, laterHours);
        QFETCH(int, laterBar);
        QFETCH(QString, figure);
        QFETCH(QString, laterFigure);
        QAccessibleInterface *barForScreenReaders =
            QAccessible::queryAccessibleInterface(mainUi.perMilleBar);
        QVERIFY(barForScreenReaders && barForScreenReaders->valueInterface());
        QCOMPARE(barForScreenReaders->text(QAccessible::Name), QStringLiteral("Blood alcohol"));
        QCOMPARE(barForScreenReaders->text(QAccessible::Description),
                 QStringLiteral("0 per mille"));
        QVERIFY(fill(weight, hours, percent, litres));

        click(mainUi.nextBottleButton);

        uitest::MainWindowState after = state();
        QCOMPARE(after.fields, QStringList({weight, hours, "0", "0", total}));
        QCOMPARE(after.bar, bar);
        QCOMPARE(after.bottle, 2);
        QCOMPARE(after.caption, QStringLiteral("2. Bottle"));
        QVERIFY(!after.resultShown);
        QCOMPARE(QApplication::focusWidget(), mainUi.percentEdit);
        QCOMPARE(mainUi.percentEdit->selectedText(), QStringLiteral("0"));
        QCOMPARE(barForScreenReaders->text(QAccessible::Description), figure + " per mille");
        // The value interface keeps the raw position within the bar's range.
        QCOMPARE(barForScreenReaders->valueInterface()->currentValue().toInt(), bar);
        QCOMPARE(barForScreenReaders->valueInterface()->maximumValue().toInt(), 50);

        if (laterHours.isEmpty())
            return;
        QVERIFY(type(mainUi.durationEdit, laterHours));
        click(mainUi.nextBottleButton);
        after = state();
        QCOMPARE(after.fields.at(4), total);
        QCOMPARE(after.bar, laterBar);
        QCOMPARE(after.bottle, 3);
        QCOMPARE(barForScreenReaders->text(QAccessible::Description), laterFigure + " per mille");
    }

    void calculateNowLeavesTheBarsDescriptionAlone() {
        QVERIFY(fill("80", "3", "40", "0.7"));
        click(mainUi.nextBottleButton);
        QVERIFY(type(mainUi.percentEdit, "5"));
        QVERIFY(type(mainUi.litresEdit, "0.5"));
        click(mainUi.calculateButton);
        QVERIFY(QTest::qWaitForWindowExposed(resultWindow));
        // The figure is 3.7982 now, but the bar still shows the one of the last Next Bottle.
        QCOMPARE(mainUi.perMilleBar->accessibleDescription(), QStringLiteral("3.45 per mille"));
    }

    void screenReadersNameEachFieldByItsLabel_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("unit");
        QTest::newRow("weight") << "weightEdit"
                                << "Please enter your weight:"
                                << "kg";
        QTest::newRow("duration") << "durationEdit"
                                  << "Please enter the consummation duration:"
                                  << "hours";
        QTest::newRow("percent") << "percentEdit"
                                 << "Please enter the alcool pourcentage of the bottle:"
                                 << "%";
        QTest::newRow("litres") << "litresEdit"
                                << "Please enter how much did you drink from this bottle:"
                                << "litre(s)";
    }
    void screenReadersNameEachFieldByItsLabel() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, unit);
        auto *edit = child<QLineEdit>(mainWindow, field);
        QVERIFY(edit);
        QAccessibleInterface *fieldForScreenReaders = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(fieldForScreenReaders);
        QCOMPARE(fieldForScreenReaders->text(QAccessible::Name), label);
        QCOMPARE(fieldForScreenReaders->text(QAccessible::Description), unit);

        // The name comes from the prompt beside the field, which labels it (a field in the bottle's
        // group box is labelled by the box too)...
        QList<QLabel *> prompts;
        for (const auto &relation : fieldForScreenReaders->relations(QAccessible::Label))
            if (auto *prompt = qobject_cast<QLabel *>(relation.first->object()))
                prompts.append(prompt);
        QCOMPARE(prompts.size(), 1);
        QLabel *prompt = prompts.first();
        QCOMPARE(prompt->text(), label);
        QCOMPARE(prompt->parentWidget(), edit->parentWidget());
        // ... and gains no mnemonic for it: its text stays plain, with no '&' to underline.
        QCOMPARE(prompt->textFormat(), Qt::PlainText);
        QVERIFY(!label.contains(QLatin1Char('&')));
    }

    void theHiddenTotalIsOutOfTheAccessibilityTree() {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(mainWindow);
        QVERIFY(window);
        // Every other child widget but the notice that says the bar's figure (read out as it
        // appears, never found by exploring) is listed, in creation order, and each finds its
        // own place.
        QList<QObject *> listed;
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface *child = window->child(index);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), index);
            QCOMPARE(child->parent()->object(), mainWindow);
            listed.append(child->object());
        }
        QList<QObject *> expected;
        for (QWidget *widget : mainWindow->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (widget != mainUi.totalEdit && !qobject_cast<tipplomat::SpokenNotice *>(widget))
                expected.append(widget);
        QCOMPARE(listed, expected);
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(mainUi.totalEdit)), -1);
    }

    void calculateNowLeavesTheBarAloneAndNextBottleCatchesUp() {
        QVERIFY(fill("80", "3", "40", "0.7"));
        click(mainUi.nextBottleButton);
        QCOMPARE(state().bar, 34);

        QVERIFY(type(mainUi.percentEdit, "40"));
        QVERIFY(type(mainUi.litresEdit, "0.7"));
        click(mainUi.calculateButton);
        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        uitest::MainWindowState after = state();
        QCOMPARE(after.fields.at(4), QStringLiteral("7.8"));
        QCOMPARE(after.bar, 34);
        QCOMPARE(after.caption, QStringLiteral("3. Bottle"));
        QVERIFY(after.verdict.endsWith(QStringLiteral(" 7.35 for thousand.")));
        QVERIFY(after.warningShown);

        QVERIFY(uitest::showActive(mainWindow));
        click(mainUi.nextBottleButton);
        after = state();
        QCOMPARE(after.caption, QStringLiteral("4. Bottle"));
        QCOMPARE(after.bar, 50);
        QVERIFY(after.resultShown);
    }

    void addBottleFormsDifferInTheLastDigit_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("total");
        QTest::newRow("Next Bottle") << int(Command::NextBottle) << "0.0488";
        QTest::newRow("Calculate now") << int(Command::CalculateNow) << "0.0487";
    }
    void addBottleFormsDifferInTheLastDigit() {
        QFETCH(int, command);
        QFETCH(QString, total);
        QVERIFY(fill("40", "0", "0.5", "0.35"));
        run(Command(command));
        QCOMPARE(mainUi.totalEdit->text(), total);
    }

    void anErrorChangesNothingOfTheTest_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("litres");
        QTest::addColumn<QString>("message");
        for (Command command : {Command::NextBottle, Command::CalculateNow}) {
            const char *prefix = command == Command::NextBottle ? "next" : "calculate";
            auto row = [&](const char *name) {
                return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(prefix, name)))
                         << int(command));
            };
            *row("bad litres") << "70"
                               << "2"
                               << "5"
                               << "0,5" << ConvertErrorText("0,5");
            *row("bad percent") << "70"
                                << "2"
                                << "5%"
                                << "0.5" << ConvertErrorText("5%");
            *row("bad weight, shown as typed") << "<b>70</b>"
                                               << "2"
                                               << "5"
                                               << "0.5" << ConvertErrorText("<b>70</b>");
            *row("bad hours: the bottle is not counted") << "70"
                                                         << "abc"
                                                         << "5"
                                                         << "0.5" << ConvertErrorText("abc");
            *row("empty hours") << "70"
                                << ""
                                << "5"
                                << "0.5" << ConvertErrorText("");
            *row("litres quoted before percent and weight") << "x"
                                                            << "y"
                                                            << "p"
                                                            << "l" << ConvertErrorText("l");
            *row("weight quoted before hours") << "w"
                                               << "h"
                                               << "5"
                                               << "0.5" << ConvertErrorText("w");
            *row("non-ASCII text quoted unchanged") << "70"
                                                    << "2"
                                                    << "5"
                                                    << "½" << ConvertErrorText("½");
            *row("zero weight") << "0"
                                << "2"
                                << "5"
                                << "0.5"
                                << "Floating point division by zero.";
            *row("everything zero") << "0"
                                    << "0"
                                    << "0"
                                    << "0"
                                    << "Invalid floating point operation.";
            *row("total out of range") << "0.0001"
                                       << "0"
                                       << "90000000"
                                       << "1000"
                                       << "Invalid floating point operation.";
        }
    }
    void anErrorChangesNothingOfTheTest() {
        QFETCH(int, command);
        QFETCH(QString, weight);
        QFETCH(QString, hours);
        QFETCH(QString, percent);
        QFETCH(QString, litres);
        QFETCH(QString, message);
        // A test under way: one bottle counted, the bar moved, a verdict shown and put away.
        QVERIFY(fill("80", "3", "40", "0.7"));
        click(mainUi.nextBottleButton);
        QVERIFY(type(mainUi.percentEdit, "5"));
        QVERIFY(type(mainUi.litresEdit, "0.5"));
        click(mainUi.calculateButton);
        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        click(resultUi.okButton);
        QVERIFY(uitest::showActive(mainWindow));
        QVERIFY(fill(weight, hours, percent, litres));
        const uitest::MainWindowState before = state();
        QCOMPARE(before.bottle, 3);
        QCOMPARE(before.bar, 34);

        QWidget *button = command == int(Command::NextBottle)
                              ? static_cast<QWidget *>(mainUi.nextBottleButton)
                              : mainUi.calculateButton;
        fixture.expectBox();
        click(button);
        QVERIFY(fixture.waitForBoxes(1));

        const uitest::SeenBox box = fixture.answeredBoxes().at(0);
        VERIFY_ERROR_BOX(box, message);
        QCOMPARE(state(), before);
        // Back where the user was: the main window active, the clicked button focused.
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), button);

        // The next command with good texts computes normally, and counts the bottle once.
        QVERIFY(fill("80", "3", "40", "0.7"));
        run(Command(command));
        QCOMPARE(state().fields.at(4), QStringLiteral("8.1482")); // 3.9 + 0.3482 + 3.9
        QCOMPARE(state().bottle, 4);
    }

    void enterInAFieldAddsABottleAndAnErrorLeavesTheFocusThere() {
        QVERIFY(type(mainUi.weightEdit, "70"));
        // Percent and litres "0": a bottle with nothing in it.
        key(Qt::Key_Return);
        QCOMPARE(state().bottle, 2);
        QCOMPARE(state().fields.at(4), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), mainUi.percentEdit);

        QVERIFY(type(mainUi.durationEdit, "2h"));
        fixture.expectBox();
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(fixture.waitForBoxes(1));
        QCOMPARE(fixture.answeredBoxes().at(0).text, ConvertErrorText("2h"));
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.durationEdit);
        QCOMPARE(state().bottle, 2);
        // Getting the focus back is no new entry: the caret stays where typing left it.
        QVERIFY(!mainUi.durationEdit->hasSelectedText());
        QCOMPARE(mainUi.durationEdit->cursorPosition(), 2);
    }

    void newTestResetsTheFieldsButNotTheBarOrTheResult() {
        QVERIFY(fill("80", "3", "40", "0.7"));
        click(mainUi.nextBottleButton);
        QVERIFY(type(mainUi.percentEdit, "40"));
        QVERIFY(type(mainUi.litresEdit, "0.7"));
        click(mainUi.calculateButton);
        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        QVERIFY(uitest::showActive(mainWindow));
        QVERIFY(type(mainUi.percentEdit, "12"));
        QVERIFY(type(mainUi.litresEdit, "1"));
        const uitest::MainWindowState before = state();

        click(mainUi.newTestButton);

        const uitest::MainWindowState after = state();
        QCOMPARE(after.fields, QStringList({"0", "0", "0", "0", "0"}));
        QCOMPARE(after.bottle, 1);
        QCOMPARE(after.caption, QStringLiteral("1. Bottle"));
        QCOMPARE(after.bar, before.bar);
        QVERIFY(after.resultShown);
        QCOMPARE(after.verdict, before.verdict);
        QCOMPARE(after.noEntryShown, before.noEntryShown);
        QCOMPARE(QApplication::focusWidget(), mainUi.weightEdit);
        QCOMPARE(mainUi.weightEdit->selectedText(), QStringLiteral("0"));
    }

    void infoShowsTheInfoWindowAndBringsItBack() {
        const uitest::MainWindowState before = state();
        click(mainUi.infoButton);
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        QCOMPARE(QApplication::focusWidget(), infoUi.okButton);

        QVERIFY(uitest::showActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.infoButton);
        click(mainUi.infoButton);
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(state(), before);
    }

    void tabAndShiftTabGoRoundTheFourFields() {
        const QList<QLineEdit *> ring = {mainUi.durationEdit, mainUi.percentEdit, mainUi.litresEdit,
                                         mainUi.weightEdit, mainUi.durationEdit};
        QVERIFY(type(mainUi.weightEdit, "70"));
        QVERIFY(type(mainUi.percentEdit, "5"));
        mainUi.weightEdit->setFocus(); // from percentEdit, which Tab passes again below
        for (QLineEdit *next : ring) {
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            QCOMPARE(next->selectedText(), next->text());
        }
        const QList<QLineEdit *> back = {mainUi.weightEdit, mainUi.litresEdit, mainUi.percentEdit};
        for (QLineEdit *previous : back) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), previous);
            QCOMPARE(previous->selectedText(), previous->text());
        }
        // From a button too, Tab goes to a field.
        click(mainUi.infoButton);
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        QVERIFY(uitest::showActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.infoButton);
        key(Qt::Key_Tab);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }

    void keysClickTheirButtons_data() {
        QTest::addColumn<QString>("focus"); // a field, or the Info button, clicked before
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("clicked"); // empty: nothing
        QTest::addColumn<QString>("typed");   // what the weight field then holds
        // With a screen reader, "5" is typed into the focused field just before the key, and both
        // are held back until the key has been pressed (KeysHeldBack).
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<QString>("fieldAtClick"); // the focused field's text as the click began
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        const auto none = Qt::KeyboardModifiers();
        const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
        const QString weight = QStringLiteral("weightEdit");
        const QString button = QStringLiteral("infoButton");
        QTest::newRow("Alt+E") << weight << int(Qt::Key_E) << alt << "nextBottleButton"
                               << "70" << false << "70";
        QTest::newRow("Alt+A") << weight << int(Qt::Key_A) << alt << "calculateButton"
                               << "70" << false << "70";
        QTest::newRow("Alt+N") << weight << int(Qt::Key_N) << alt << "newTestButton"
                               << "0" << false << "70";
        QTest::newRow("Alt+I") << weight << int(Qt::Key_I) << alt << "infoButton"
                               << "70" << false << "70";
        QTest::newRow("Enter") << weight << int(Qt::Key_Return) << none << "nextBottleButton"
                               << "70" << false << "70";
        // The bottle's fields sit inside the group box, which must not keep Enter to itself.
        QTest::newRow("Enter in the percent field")
            << "percentEdit" << int(Qt::Key_Return) << none << "nextBottleButton"
            << "70" << false << "0";
        QTest::newRow("Enter in the litres field")
            << "litresEdit" << int(Qt::Key_Return) << none << "nextBottleButton"
            << "70" << false << "0";
        QTest::newRow("keypad Enter in the litres field")
            << "litresEdit" << int(Qt::Key_Enter) << keypad << "nextBottleButton"
            << "70" << false << "0";
        QTest::newRow("Alt+A in the percent field")
            << "percentEdit" << int(Qt::Key_A) << alt << "calculateButton"
            << "70" << false << "0";
        QTest::newRow("E alone in a field is typed") << weight << int(Qt::Key_E) << none << ""
                                                     << "70e" << false << "";
        QTest::newRow("Alt+X, no button's letter: nothing typed")
            << weight << int(Qt::Key_X) << alt << ""
            << "70" << false << "";
        QTest::newRow("Alt+X, button focused") << button << int(Qt::Key_X) << alt << ""
                                               << "70" << false << "";
        QTest::newRow("Escape in a field") << weight << int(Qt::Key_Escape) << none << ""
                                           << "70" << false << "";
        QTest::newRow("Escape in the litres field")
            << "litresEdit" << int(Qt::Key_Escape) << none << ""
            << "70" << false << "";
        QTest::newRow("E alone, button focused")
            << button << int(Qt::Key_E) << none << "nextBottleButton"
            << "70" << false << "";
        QTest::newRow("A alone, button focused")
            << button << int(Qt::Key_A) << none << "calculateButton"
            << "70" << false << "";
        QTest::newRow("N alone, button focused")
            << button << int(Qt::Key_N) << none << "newTestButton"
            << "0" << false << "";
        QTest::newRow("Enter, button focused")
            << button << int(Qt::Key_Return) << none << "infoButton"
            << "70" << false << "";
        QTest::newRow("Escape, button focused") << button << int(Qt::Key_Escape) << none << ""
                                                << "70" << false << "";
        QTest::newRow("another letter, button focused") << button << int(Qt::Key_K) << none << ""
                                                        << "70" << false << "";
        // A screen reader holds keys back; an accelerator must not overtake the digit before it.
        QTest::newRow("Alt+A after a digit, screen reader")
            << weight << int(Qt::Key_A) << alt << "calculateButton"
            << "705" << true << "705";
        QTest::newRow("Alt+E after a digit, screen reader")
            << weight << int(Qt::Key_E) << alt << "nextBottleButton"
            << "705" << true << "705";
        QTest::newRow("Alt+N after a digit, screen reader")
            << weight << int(Qt::Key_N) << alt << "newTestButton"
            << "0" << true << "705";
        QTest::newRow("Enter after a digit, screen reader")
            << weight << int(Qt::Key_Return) << none << "nextBottleButton"
            << "705" << true << "705";
        QTest::newRow("Alt+A after a digit in the litres field, screen reader")
            << "litresEdit" << int(Qt::Key_A) << alt << "calculateButton"
            << "70" << true << "05";
    }
    void keysClickTheirButtons() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, clicked);
        QFETCH(QString, typed);
        QFETCH(bool, screenReader);
        QFETCH(QString, fieldAtClick);
        QVERIFY(type(mainUi.weightEdit, "70"));
        if (focus == QLatin1String("infoButton")) {
            click(mainUi.infoButton);
            QVERIFY(QTest::qWaitForWindowActive(infoWindow));
            infoWindow->hide();
            QVERIFY(uitest::showActive(mainWindow));
        } else if (focus != QLatin1String("weightEdit")) {
            // Its "0" typed again: a bottle of nothing, which Next Bottle adds without a box.
            QVERIFY(type(child<QLineEdit>(mainWindow, focus), "0"));
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QMap<QString, int> clicks;
        QString fieldSeen;
        const auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        for (GlyphButton *button :
             {mainUi.newTestButton, mainUi.closeButton, mainUi.nextBottleButton,
              mainUi.calculateButton, mainUi.infoButton}) {
            connect(button, &QAbstractButton::clicked, this,
                    [&clicks, button] { ++clicks[button->objectName()]; });
            // A click is pressed before its handlers run.
            connect(button, &QAbstractButton::pressed, this,
                    [&fieldSeen, field] { fieldSeen = field ? field->text() : QString(); });
        }

        std::unique_ptr<KeysHeldBack> screenReaderHolds;
        if (screenReader) {
            screenReaderHolds = std::make_unique<KeysHeldBack>();
            QTest::keyClick(window(), '5');
        }
        this->key(Qt::Key(key), modifiers);
        if (screenReaderHolds)
            screenReaderHolds->release();

        QApplication::processEvents();
        QCOMPARE(clicks.keys(), clicked.isEmpty() ? QStringList() : QStringList{clicked});
        QCOMPARE(fieldSeen, fieldAtClick);
        QCOMPARE(mainUi.weightEdit->text(), typed);
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(infoWindow->isVisible(), clicked == QLatin1String("infoButton"));
        QCOMPARE(resultWindow->isVisible(), clicked == QLatin1String("calculateButton"));
    }

    void aLongTextIsKeptAndReadWhole_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("bar");
        // The other fields hold 80 kg, 3 hours, 40 % and 0.7 litres; the long text reads as 1.
        QTest::newRow("weight") << "weightEdit"
                                << "312" << 50;
        QTest::newRow("hours") << "durationEdit"
                               << "3.9" << 37;
        QTest::newRow("percent") << "percentEdit"
                                 << "0.0975" << 0;
        QTest::newRow("litres") << "litresEdit"
                                << "5.5714" << 50;
    }
    void aLongTextIsKeptAndReadWhole() {
        QFETCH(QString, field);
        QFETCH(QString, total);
        QFETCH(int, bar);
        QVERIFY(fill("80", "3", "40", "0.7"));
        auto *edit = child<QLineEdit>(mainWindow, field);
        // Far beyond the 32767 characters that a QLineEdit keeps by default: 39999 zeros
        // pasted, then a 1 typed after them.
        const QString zeros(39999, QLatin1Char('0'));
        QVERIFY(uitest::typeOver(edit, zeros, true));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_1);
        QCOMPARE(edit->text().size(), 40000);
        QVERIFY(edit->text() == zeros + QLatin1Char('1'));

        click(mainUi.nextBottleButton);
        QCOMPARE(mainUi.totalEdit->text(), total);
        QCOMPARE(mainUi.perMilleBar->value(), bar);
    }

    void aClickIntoAFieldSelectsItsText_data() {
        QTest::addColumn<int>("clickX"); // where in the field, from the left
        QTest::newRow("middle of the text") << 10;
        QTest::newRow("right of the text") << 40;
        QTest::newRow("left edge") << 2;
    }
    void aClickIntoAFieldSelectsItsText() {
        QFETCH(int, clickX);
        QVERIFY(type(mainUi.durationEdit, "1234"));
        QCOMPARE(QApplication::focusWidget(), mainUi.durationEdit);

        // Press and release as separate events, with the event loop turning in between, as
        // when a person clicks.
        const QPoint at(clickX, mainUi.weightEdit->height() / 2);
        QTest::mousePress(mainUi.weightEdit, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(20);
        QTest::mouseRelease(mainUi.weightEdit, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(mainUi.durationEdit, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(20);
        QTest::mouseRelease(mainUi.durationEdit, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(mainUi.durationEdit->selectedText(), QStringLiteral("1234"));
        QCOMPARE(mainUi.durationEdit->cursorPosition(), 4);

        // A click into the field that has the focus is no entry: it places the caret.
        QTest::mouseClick(mainUi.durationEdit, Qt::LeftButton, Qt::NoModifier, QPoint(2, at.y()));
        QTest::qWait(50);
        QVERIFY(!mainUi.durationEdit->hasSelectedText());
        QCOMPARE(mainUi.durationEdit->cursorPosition(), 0);
    }

    void reactivatingTheWindowIsNoEntry() {
        QVERIFY(type(mainUi.litresEdit, "0.5"));
        QTest::keyClick(mainUi.litresEdit, Qt::Key_Left);
        QVERIFY(!mainUi.litresEdit->hasSelectedText());
        click(mainUi.infoButton);
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        mainUi.litresEdit->setFocus(); // the window's focus field, while the window is inactive
        QVERIFY(uitest::showActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.litresEdit);
        // litresEdit took the focus from the Info button: an entry, its text selected.
        QCOMPARE(mainUi.litresEdit->selectedText(), QStringLiteral("0.5"));

        QTest::keyClick(mainUi.litresEdit, Qt::Key_End);
        infoWindow->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        QVERIFY(uitest::showActive(mainWindow));
        QCOMPARE(QApplication::focusWidget(), mainUi.litresEdit);
        QVERIFY(!mainUi.litresEdit->hasSelectedText());
    }

    // On Wayland the program hears that its window is active only a round trip after the
    // compositor has given the window the keyboard, and keys typed at once reach the window before
    // that: a click on the window or the close of the error box, and then a Tab and a number. Here
    // the activation is queued and the keys come through the window system ahead of it; each must
    // land where it would in an active window, and none may be taken back by the activation.
    void keysAheadOfTheActivationLandAsTyped_data() {
        QTest::addColumn<bool>("atStart"); // the window's first showing, else back from Info
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const int tab = Qt::Key_Tab, five = Qt::Key_5, zero = Qt::Key_0;
        QTest::newRow("at start, typing") << true << QList<int>{Qt::Key_7, five} << "weightEdit"
                                          << "75";
        QTest::newRow("at start, Tab and typing")
            << true << QList<int>{tab, five, zero} << "durationEdit"
            << "50";
        QTest::newRow("Tab and typing") << false << QList<int>{tab, five, zero} << "durationEdit"
                                        << "50";
        QTest::newRow("Shift+Tab and typing")
            << false << QList<int>{(Qt::SHIFT | Qt::Key_Backtab).toCombined(), five} << "litresEdit"
            << "5";
        QTest::newRow("Enter (Next Bottle) and typing")
            << false << QList<int>{Qt::Key_Return, Qt::Key_4, zero} << "percentEdit"
            << "40";
        QTest::newRow("Tab, Alt+N (New test) and typing")
            << false << QList<int>{tab, (Qt::ALT | Qt::Key_N).toCombined(), Qt::Key_8, zero}
            << "weightEdit"
            << "80";
    }
    void keysAheadOfTheActivationLandAsTyped() {
        QFETCH(bool, atStart);
        QFETCH(QList<int>, keys);
        QFETCH(QString, field);
        QFETCH(QString, text);
        if (atStart) {
            QVERIFY(openProgramWindows(false));
        } else {
            // Alt+I leaves the main window's focus in the weight field.
            QVERIFY(type(mainUi.weightEdit, "70"));
            key(Qt::Key_I, Qt::AltModifier);
            QVERIFY(QTest::qWaitForWindowActive(infoWindow));
            mainWindow->activateWindow();
        }
        QVERIFY(!mainWindow->isActiveWindow());
        for (int combined : keys)
            keyFromTheWindowSystem(QKeyCombination::fromCombined(combined));
        QVERIFY(!mainWindow->isActiveWindow()); // the keys did come first

        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        auto *edit = child<QLineEdit>(mainWindow, field);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        // Typing goes on after what was typed, rather than over it.
        keyFromTheWindowSystem(Qt::Key_1);
        QCOMPARE(edit->text(), text + QLatin1Char('1'));
    }

    // A key ahead of the activation can also fail: the error box then belongs to the window the
    // key was typed into, which is active again afterwards with the focus where it was, rather
    // than the window that Qt still counted active.
    void anErrorAheadOfTheActivationReturnsToItsWindow() {
        QVERIFY(type(mainUi.weightEdit, "7x"));
        key(Qt::Key_I, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(infoWindow));
        mainWindow->activateWindow();
        fixture.expectBox();
        keyFromTheWindowSystem(Qt::Key_Return);
        QVERIFY(fixture.waitForBoxes(1));
        QCOMPARE(fixture.answeredBoxes().at(0).text, ConvertErrorText("7x"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow);
        QCOMPARE(QApplication::focusWidget(), mainUi.weightEdit);
        QCOMPARE(state().bottle, 1);
    }

    void aSeparatorChangeRewritesTheTotalOnly() {
        RegionalSettings settings;
        if (!settings.compileGerman())
            QSKIP("localedef cannot compile de_DE here");
        const auto switchTo = [&](const char *locale) { settings.switchTo(locale); };

        QVERIFY(fill("70", "2", "5", "0.5"));
        click(mainUi.nextBottleButton);
        QCOMPARE(mainUi.totalEdit->text(), QStringLiteral("0.398"));
        QVERIFY(type(mainUi.durationEdit, "1.5"));
        QVERIFY(type(mainUi.litresEdit, "0.5"));
        QVERIFY(type(mainUi.percentEdit, "5"));

        switchTo("de_DE.UTF-8");
        const uitest::MainWindowState german = state();
        QCOMPARE(german.fields, QStringList({"70", "1.5", "5", "0.5", "0,398"}));
        QCOMPARE(mainUi.perMilleBar->accessibleDescription(), QStringLiteral("0,098 per mille"));

        // The typed texts stay as typed, so "1.5" no longer reads as a number...
        fixture.expectBox();
        click(mainUi.nextBottleButton);
        QVERIFY(fixture.waitForBoxes(1));
        QCOMPARE(fixture.answeredBoxes().at(0).text, ConvertErrorText("0.5"));
        QCOMPARE(state(), german);

        // ... while the total does: the test goes on under the new separator.
        QVERIFY(type(mainUi.litresEdit, "0,5"));
        QVERIFY(type(mainUi.durationEdit, "1,5"));
        click(mainUi.nextBottleButton);
        QCOMPARE(mainUi.totalEdit->text(), QStringLiteral("0,796"));
        QCOMPARE(mainUi.perMilleBar->value(), 5); // 0.796 - 0.225
        QCOMPARE(mainUi.perMilleBar->accessibleDescription(), QStringLiteral("0,571 per mille"));

        switchTo("C.UTF-8");
        QCOMPARE(mainUi.totalEdit->text(), QStringLiteral("0.796"));
        QCOMPARE(mainUi.durationEdit->text(), QStringLiteral("1,5"));
        // The bar's figure, too, is written the way the user now writes numbers.
        QCOMPARE(mainUi.perMilleBar->accessibleDescription(), QStringLiteral("0.571 per mille"));
    }

    // Windows built while the application holds ',' read and write ',' from their first
    // command, with no change of settings to tell them, and the verdict writes the figure so.
    void windowsBuiltUnderACommaUseItFromTheStart() {
        RegionalSettings settings;
        if (!settings.compileGerman())
            QSKIP("localedef cannot compile de_DE here");
        settings.switchTo("de_DE.UTF-8");
        QVERIFY(openProgramWindows());

        QVERIFY(fill("70", "2", "5", "0,5"));
        click(mainUi.nextBottleButton);
        QCOMPARE(mainUi.totalEdit->text(), QStringLiteral("0,398"));
        QVERIFY(type(mainUi.percentEdit, "0"));
        click(mainUi.calculateButton);
        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        QVERIFY2(resultUi.verdictLabel->text().endsWith(QStringLiteral(" 0,098 for thousand.")),
                 qPrintable(resultUi.verdictLabel->text()));
    }
};

int main(int argc, char **argv) {
    // The program's own application object, which follows the decimal separator.
    tipplomat::Application application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"

// The texts a careless user types into the main window's fields, in each field and through both
// commands that read them: each is refused with the conversion error quoting the text exactly as
// typed, shown as plain text (markup stays visible as typed), and the test under way is left
// exactly as it was.

#include "MainWindowUser.h"
#include "UiFixture.h"

#include "Application.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ProgramWindows.h"
#include "ResultWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using uitest::MainWindowState;

namespace {

enum class Command { NextBottle, CalculateNow };

// Good texts for the fields that do not hold the bad one: 80 kg, 3 hours, 40 %, 0.7 l.
const QStringList kGoodTexts = {"80", "3", "40", "0.7"};

} // namespace

class BadInputTest : public QObject, uitest::ProgramWindowsUnderTest {
    Q_OBJECT

    uitest::UiFixture fixture;

    QList<QLineEdit *> visibleFields() const {
        return {mainUi.weightEdit, mainUi.durationEdit, mainUi.percentEdit, mainUi.litresEdit};
    }

private slots:
    void init() {
        fixture.start();
        QVERIFY(openProgramWindows());
    }
    void cleanup() {
        closeProgramWindows();
        UI_FIXTURE_CHECK(fixture);
    }

    void aCarelessTextIsQuotedAsTypedAndChangesNothing_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("field"); // 0..3: weight, hours, percent, litres
        QTest::addColumn<QString>("text");
        const struct {
            const char *name;
            const char *text;
        } careless[] = {
            {"empty", ""},
            {"blanks only", "   "},
            {"comma under a point", "1,5"},
            {"grouped thousands", "1.000,5"},
            {"percent sign", "5%"},
            {"hexadecimal", "0x10"},
            {"exponent too long", "1e5000"},
            {"tab before the digits", "\t5"},
            {"vulgar fraction", "½"},
            {"Arabic-Indic digit", "٣"},
            {"bold markup", "<b>5</b>"},
            {"image markup", "<img src=x>"},
        };
        const char *fieldNames[] = {"weight", "hours", "percent", "litres"};
        for (Command command : {Command::NextBottle, Command::CalculateNow}) {
            for (int field = 0; field < 4; ++field) {
                for (const auto &row : careless) {
                    QTest::addRow("%s, %s: %s",
                                  command == Command::NextBottle ? "Next Bottle" : "Calculate now",
                                  fieldNames[field], row.name)
                        << int(command) << field << QString::fromUtf8(row.text);
                }
            }
        }
    }
    void aCarelessTextIsQuotedAsTypedAndChangesNothing() {
        QFETCH(int, command);
        QFETCH(int, field);
        QFETCH(QString, text);
        // A test under way: one bottle counted and on the bar, a verdict in the result window,
        // which stays open.
        for (int i = 0; i < 4; ++i)
            QVERIFY(uitest::typeOver(visibleFields().at(i), kGoodTexts.at(i)));
        QTest::mouseClick(mainUi.nextBottleButton, Qt::LeftButton);
        QVERIFY(uitest::typeOver(mainUi.percentEdit, "5"));
        QVERIFY(uitest::typeOver(mainUi.litresEdit, "0.5"));
        QTest::mouseClick(mainUi.calculateButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(resultWindow));
        QVERIFY(uitest::showActive(mainWindow));

        for (int i = 0; i < 4; ++i)
            QVERIFY(uitest::typeOver(visibleFields().at(i), i == field ? text : kGoodTexts.at(i)));
        const MainWindowState before = uitest::stateOf(*mainWindow, *resultWindow);
        QCOMPARE(before.fields.at(field), text);
        QCOMPARE(before.bottle, 3);
        QCOMPARE(before.bar, 34);
        QVERIFY(before.resultShown);

        // The message as the core words it, with the full stop the box adds after a letter.
        const QString expected =
            QStringLiteral("'%1' is not a valid floating point value.").arg(text);
        QString shown;
        Qt::TextFormat shownFormat = Qt::AutoText;
        fixture.expectBox([&](QMessageBox &box) {
            // What the user reads: the label inside the box, not only the box's text property.
            if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                shownFormat = label->textFormat();
            }
            box.button(QMessageBox::Ok)->click();
        });
        QWidget *button = command == int(Command::NextBottle)
                              ? static_cast<QWidget *>(mainUi.nextBottleButton)
                              : mainUi.calculateButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(fixture.waitForBoxes(1));

        const uitest::SeenBox box = fixture.answeredBoxes().at(0);
        QCOMPARE(box.title, QStringLiteral("Tipplomat2000"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, expected);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(shown, expected);
        QCOMPARE(shownFormat, Qt::PlainText);
        const MainWindowState after = uitest::stateOf(*mainWindow, *resultWindow);
        QVERIFY2(after == before,
                 qPrintable(QStringLiteral("before: %1\nafter:  %2")
                                .arg(uitest::describe(before), uitest::describe(after))));
    }
};

int main(int argc, char **argv) {
    tipplomat::Application application(argc, argv);
    BadInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "bad_input_test.moc"

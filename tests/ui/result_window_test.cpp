// The result window: its form, the verdict it shows, and what OK and the close box each hide.

#include "UiFixture.h"
#include "WindowParts.h"

#include "ResultWindow.h"

#include "decimal4.h"
#include "verdict.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <memory>

using uitest::child;

namespace {

// The count is in ten-thousandths, so 980 stands for 0.098 and 12000 for 1.2. The point is fixed
// as the decimal symbol, which keeps the expected texts independent of the machine's locale.
tipplomat::Verdict VerdictFor(std::int64_t count) {
    return tipplomat::ChooseVerdict(tipplomat::Decimal4{count}, '.');
}

// The width of what a widget drew: the span of columns holding a pixel unlike the bottom-right
// corner, which is background.
int InkWidth(const QImage &image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // The bounds start crossed, so the first differing pixel sets both. Ink in columns 3 to 7
    // gives 7 - 3 + 1 = 5; an image of background alone leaves right at -1, and the result is 0.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// no row sees a window that an earlier one changed. A slot ending in _data supplies the rows for
// the slot of the same name.
class ResultWindowTest : public QObject {
    Q_OBJECT

    uitest::UiFixture fixture;
    std::unique_ptr<tipplomat::ResultWindow> form;
    // Pointers to widgets inside the form. They go stale when cleanup() destroys it, so init()
    // must fill them again after building the new window.
    uitest::ResultWindowParts ui;

private slots:
    void init() {
        fixture.start();
        form = std::make_unique<tipplomat::ResultWindow>();
        ui = uitest::ResultWindowParts(form.get());
    }
    void cleanup() {
        // The window goes first, so the fixture's check runs with it already destroyed.
        form.reset();
        UI_FIXTURE_CHECK(fixture);
    }

    void formMatchesItsTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        // In creation order, which is also the painting order.
        QTest::newRow("warningImage") << "warningImage"
                                      << "QLabel" << QRect(16, 16, 32, 32) << "" << false;
        // The label starts empty but shown, while both pictures start hidden in one and the same
        // place, 16,16.
        QTest::newRow("verdictLabel") << "verdictLabel"
                                      << "QLabel" << QRect(56, 8, 209, 73) << "" << true;
        QTest::newRow("noEntryImage") << "noEntryImage"
                                      << "QLabel" << QRect(16, 16, 32, 32) << "" << false;
        QTest::newRow("okButton") << "okButton"
                                  << "tipplomat::GlyphButton" << QRect(96, 88, 89, 25) << "&OK"
                                  << true;
    }
    void formMatchesItsTable() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        auto *widget = child<QWidget>(form.get(), name);
        QVERIFY(widget);
        // The meta-object gives the class name with its namespace, hence "tipplomat::GlyphButton"
        // in the table.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->geometry(), geometry);
        // Reading the text as a property lets one line serve both labels and buttons.
        QCOMPARE(widget->property("text").toString(), text);
        // The form is not shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the widget itself is hidden, whatever its window's state.
        QCOMPARE(!widget->isHidden(), shown);
        static const QStringList order = {"warningImage", "verdictLabel", "noEntryImage",
                                          "okButton"};
        QList<QWidget *> children = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Qt keeps children in the order they were added, unless one is raised or lowered. A
        // further child widget created ahead of one of these four would shift its index and fail
        // here.
        QCOMPARE(children.indexOf(widget), order.indexOf(name));
    }

    void windowIsAFixedResultDialog() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Result"));
        QCOMPARE(form->size(), QSize(268, 117));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(ui.okButton->isDefault());
        QVERIFY(ui.verdictLabel->wordWrap());
        // The mask drops the horizontal flags, so only the vertical alignment is compared.
        QCOMPARE(ui.verdictLabel->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        QCOMPARE(ui.warningImage->pixmap().size(), QSize(32, 32));
        QCOMPARE(ui.noEntryImage->pixmap().size(), QSize(32, 32));
        // Both pictures have the same size, so only their pixels can show that they are not one
        // picture used twice.
        QVERIFY(ui.warningImage->pixmap().toImage() != ui.noEntryImage->pixmap().toImage());
    }

    void showVerdictShowsItsPictureOnly_data() {
        QTest::addColumn<qint64>("earlierCount");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("warningShown");
        // 0.098 is the first verdict (warning picture); 1.2 is a no-entry verdict.
        QTest::newRow("warning on a fresh window") << qint64(-1) << qint64(980) << true;
        QTest::newRow("no entry on a fresh window") << qint64(-1) << qint64(12000) << false;
        QTest::newRow("no entry replaces warning") << qint64(980) << qint64(12000) << false;
        QTest::newRow("warning replaces no entry") << qint64(12000) << qint64(980) << true;
        QTest::newRow("warning after warning") << qint64(60000) << qint64(980) << true;
    }
    void showVerdictShowsItsPictureOnly() {
        QFETCH(qint64, earlierCount);
        QFETCH(qint64, count);
        QFETCH(bool, warningShown);
        // A negative count marks a row without an earlier verdict. VerdictFor() itself accepts
        // negative counts, so such a figure can't serve as the earlier one here.
        if (earlierCount >= 0)
            form->showVerdict(VerdictFor(earlierCount));
        const tipplomat::Verdict verdict = VerdictFor(count);
        // Checks the row before the window: if the limits between verdicts move, the failure
        // points at the test's data.
        QCOMPARE(verdict.picture == tipplomat::Picture::Warning, warningShown);

        form->showVerdict(verdict);

        QCOMPARE(ui.verdictLabel->text(), QString::fromStdString(verdict.text));
        QCOMPARE(!ui.warningImage->isHidden(), warningShown);
        QCOMPARE(!ui.noEntryImage->isHidden(), !warningShown);
        QVERIFY2(form->isHidden(), "showVerdict must not show the window");

        // A screen reader exploring the window finds the sign by its name...
        QLabel *shown = warningShown ? ui.warningImage : ui.noEntryImage;
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name),
                 warningShown ? QStringLiteral("Warning") : QStringLiteral("No entry"));
        // ... and the verdict as a plain label of its own, related to nothing: a screen reader
        // reads such labels out when the window appears.
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(ui.verdictLabel);
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QString::fromStdString(verdict.text));
        QVERIFY(label->relations().isEmpty());
    }

    void okHidesWindowAndPicturesButKeepsText() {
        QVERIFY(uitest::showActive(form.get()));
        form->showVerdict(VerdictFor(12000));
        const QString text = ui.verdictLabel->text();

        QTest::mouseClick(ui.okButton, Qt::LeftButton);

        QVERIFY(form->isHidden());
        QVERIFY(ui.warningImage->isHidden());
        // The verdict for 1.2 had shown this picture, so this is the check that proves OK hides
        // it; the warning was hidden already.
        QVERIFY(ui.noEntryImage->isHidden());
        QCOMPARE(ui.verdictLabel->text(), text);
    }

    void closeBoxHidesWindowOnly() {
        QVERIFY(uitest::showActive(form.get()));
        form->showVerdict(VerdictFor(980));
        const QString text = ui.verdictLabel->text();
        // The spy must listen before the window closes. By default Qt quits the application when
        // its last window closes, and closing this one must not count as that.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

        // As the window system's close box and Alt+F4 do.
        QVERIFY(form->windowHandle()->close());

        QVERIFY(form->isHidden());
        // A child of a hidden window doesn't count as hidden itself, so this shows that closing
        // left the picture alone.
        QVERIFY(!ui.warningImage->isHidden());
        QVERIFY(ui.noEntryImage->isHidden());
        QCOMPARE(ui.verdictLabel->text(), text);
        QCOMPARE(lastClosed.count(), 0);
        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // isVisible() needs both window and picture shown: the old verdict is back without another
        // showVerdict().
        QVERIFY(ui.warningImage->isVisible());
    }

    void markupInAVerdictIsShownLiterally() {
        const tipplomat::Verdict verdict{"<b>x</b> &amp;", tipplomat::Picture::Warning};
        QVERIFY(uitest::showActive(form.get()));
        form->showVerdict(verdict);
        QCOMPARE(ui.verdictLabel->textFormat(), Qt::PlainText);
        // Rendered as rich text the label would draw one bold "x" and "&"; as plain text it
        // draws every character of the markup.
        const QFontMetrics metrics(ui.verdictLabel->font());
        const int literal = metrics.horizontalAdvance(QString::fromStdString(verdict.text));
        const int drawn = InkWidth(ui.verdictLabel->grab().toImage());
        // Ink is slightly narrower than the advance width, which includes the space around the
        // outer letters; 4 px allow for that. The comparison needs the text to stand on one line,
        // since a wrapped text would give only its widest line.
        QVERIFY2(drawn > literal - 4,
                 qPrintable(QStringLiteral("ink %1 px, text %2 px").arg(drawn).arg(literal)));
    }

    void everyVerdictFitsTheVerdictLabel_data() {
        QTest::addColumn<qint64>("count");
        // The widest figure of each row, up to 10 characters.
        QTest::newRow("drive, -9999.9999") << qint64(-99999999);
        QTest::newRow("drive, 0.4999") << qint64(4999);
        QTest::newRow("bike, 0.7999") << qint64(7999);
        QTest::newRow("drunk, 1.9999") << qint64(19999);
        QTest::newRow("blackout, 3.4999") << qint64(34999);
        QTest::newRow("death, 4.9999") << qint64(49999);
        QTest::newRow("drinker, 99999.9999") << qint64(999999999);
    }
    void everyVerdictFitsTheVerdictLabel() {
        QFETCH(qint64, count);
        const tipplomat::Verdict verdict = VerdictFor(count);
        const std::string figure = tipplomat::FormatDecimal4(tipplomat::Decimal4{count}, '.');
        QVERIFY(figure.size() <= 10);
        // Makes sure that the measured text really holds the wide figure.
        QVERIFY(verdict.text.find(" " + figure + " for thousand.") != std::string::npos);

        form->showVerdict(verdict);

        // The height the wrapped text takes at the label's present width; above 73 px its end
        // would be cut off.
        const int needed = ui.verdictLabel->heightForWidth(ui.verdictLabel->width());
        QVERIFY2(needed <= 73, qPrintable(QStringLiteral("needs %1 px").arg(needed)));
        QCOMPARE(ui.verdictLabel->size(), QSize(209, 73));
    }

    void aTooLongTextIsCutOffAndNothingGrows() {
        QVERIFY(uitest::showActive(form.get()));
        // The 2000 letters offer no blank to wrap at, so the text is far too wide as well as too
        // long.
        form->showVerdict({std::string(2000, 'w') + " end", tipplomat::Picture::Warning});
        // Qt delivers layout requests as posted events. Without this call the sizes would be
        // compared before the window had a chance to grow.
        QApplication::processEvents();
        QCOMPARE(ui.verdictLabel->geometry(), QRect(56, 8, 209, 73));
        QCOMPARE(form->size(), QSize(268, 117));
    }
};

// Creates the QApplication that widgets need, then runs the slots. The .moc file included below it
// is needed because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"

// The info window: its fixed form, and OK and the close box hiding it.

#include "UiFixture.h"

#include "Unit2.h"
#include "Unit3.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

using uitest::child;

class InfoWindowTest : public QObject {
    Q_OBJECT

    uitest::UiFixture fixture;
    std::unique_ptr<TForm3> form;

private slots:
    void init() {
        fixture.start();
        form = std::make_unique<TForm3>();
    }
    void cleanup() {
        form.reset();
        UI_FIXTURE_CHECK(fixture);
    }

    void formMatchesItsTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size"); // width 0: as wide as its text
        QTest::addColumn<QString>("text");
        // In creation order, which is also the painting order.
        QTest::newRow("Bevel1") << "Bevel1"
                                << "QFrame" << QPoint(8, 8) << QSize(265, 89) << "";
        QTest::newRow("Image1") << "Image1"
                                << "QLabel" << QPoint(16, 32) << QSize(32, 32) << "";
        QTest::newRow("Image2") << "Image2"
                                << "QLabel" << QPoint(224, 32) << QSize(32, 32) << "";
        QTest::newRow("Label1")
            << "Label1"
            << "QLabel" << QPoint(64, 32) << QSize(141, -1)
            << "Tipplomat 2000 is a freeware program to show you how fast you could get drunk.";
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << QPoint(8, 104) << QSize(0, 13) << "Tipplomat";
        QTest::newRow("Label3") << "Label3"
                                << "QLabel" << QPoint(8, 120) << QSize(0, 13)
                                << "The Tipplomat developers";
        QTest::newRow("Label4") << "Label4"
                                << "QLabel" << QPoint(8, 152) << QSize(0, 13) << "Exampleland";
        QTest::newRow("Label5") << "Label5"
                                << "QLabel" << QPoint(8, 136) << QSize(0, 13)
                                << "12345 Exampletown";
        QTest::newRow("Label6") << "Label6"
                                << "QLabel" << QPoint(8, 168) << QSize(0, 13)
                                << "tipplomat@example.org";
        QTest::newRow("Label7") << "Label7"
                                << "QLabel" << QPoint(8, 184) << QSize(0, 13)
                                << "https://www.example.org/tipplomat";
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "BitBtn" << QPoint(200, 168) << QSize(73, 25) << "&OK";
    }
    void formMatchesItsTable() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        auto *widget = child<QWidget>(form.get(), name);
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->pos(), position);
        QCOMPARE(widget->property("text").toString(), text);
        QVERIFY(!widget->isHidden());
        const QFontMetrics metrics(widget->font());
        QSize expected = size;
        if (expected.width() == 0)
            expected.setWidth(metrics.boundingRect(QRect(), Qt::AlignLeft, text).width());
        if (expected.height() < 0) // word-wrapped to as many lines as the text needs
            expected.setHeight(metrics
                                   .boundingRect(QRect(0, 0, expected.width(), 1000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, text)
                                   .height());
        QCOMPARE(widget->size(), expected);
        static const QStringList order = {"Bevel1", "Image1", "Image2", "Label1",
                                          "Label2", "Label3", "Label4", "Label5",
                                          "Label6", "Label7", "BitBtn1"};
        QList<QWidget *> children = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.indexOf(widget), order.indexOf(name));
    }

    void windowIsAFixedInfoDialog() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(form->size(), QSize(277, 205));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(form->BitBtn1->isDefault());
        QCOMPARE(form->Bevel1->frameShape(), QFrame::Box);
        QCOMPARE(form->Bevel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(form->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(form->Label1->wordWrap());
        const QImage icon = form->Image1->pixmap().toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(form->Image2->pixmap().toImage(), icon);
    }

    void descriptionAndContactLinesStayInTheirPlaces() {
        // The description stays inside the bevel's frame, between the two pictures.
        QVERIFY(form->Bevel1->geometry().contains(form->Label1->geometry()));
        QVERIFY(form->Label1->geometry().left() > form->Image1->geometry().right());
        QVERIFY(form->Label1->geometry().right() < form->Image2->geometry().left());
        // The address lines share their rows with OK and must not run under it.
        for (QLabel *line : {form->Label6, form->Label7})
            QVERIFY2(line->geometry().right() < form->BitBtn1->x(), qPrintable(line->text()));
    }

    void addressLinesHaveTheirOwnBlackFont() {
        for (QLabel *line : {form->Label6, form->Label7}) {
            QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(QFontInfo(line->font()).pixelSize(), 11);
        }
        // Their own font stays when the window's font changes; the other lines follow it.
        QFont larger = form->font();
        larger.setPixelSize(20);
        form->setFont(larger);
        QCOMPARE(QFontInfo(form->Label6->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(form->Label7->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(form->Label2->font()).pixelSize(), 20);
    }

    void okAndCloseBoxEachHideIt_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void okAndCloseBoxEachHideIt() {
        QFETCH(bool, byCloseBox);
        QVERIFY(uitest::showActive(form.get()));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        if (byCloseBox)
            QVERIFY(form->windowHandle()->close());
        else
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(form->isHidden());
        QCOMPARE(lastClosed.count(), 0);
        QVERIFY(!form->Image1->isHidden());
        QVERIFY(!form->Label7->isHidden());
    }

    void infoAndResultWindowsHideIndependently() {
        TForm2 result;
        result.Show();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(form->isHidden());
        QVERIFY(result.isVisible());

        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(result.windowHandle()->close());
        QVERIFY(result.isHidden());
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"

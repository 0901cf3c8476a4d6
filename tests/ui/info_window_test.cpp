// The info window: its fixed form, and OK and the close box hiding it.

#include "UiFixture.h"
#include "WindowParts.h"

#include "InfoWindow.h"
#include "ResultWindow.h"

#include <QAccessible>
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
    std::unique_ptr<tipplomat::InfoWindow> form;
    uitest::InfoWindowParts ui;

private slots:
    void init() {
        fixture.start();
        form = std::make_unique<tipplomat::InfoWindow>();
        ui = uitest::InfoWindowParts(form.get());
    }
    void cleanup() {
        form.reset();
        UI_FIXTURE_CHECK(fixture);
    }

    void formMatchesItsTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QPoint>("position");
        // Width or height 0: as wide or as high as its text. One line of the windows' font is 13
        // pixels high where FreeType measures it, 12 where Qt 6.8's Windows font engine does.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        // In creation order, which is also the painting order.
        QTest::newRow("descriptionBevel") << "descriptionBevel"
                                          << "QFrame" << QPoint(8, 8) << QSize(265, 89) << "";
        QTest::newRow("leftImage") << "leftImage"
                                   << "QLabel" << QPoint(16, 32) << QSize(32, 32) << "";
        QTest::newRow("rightImage") << "rightImage"
                                    << "QLabel" << QPoint(224, 32) << QSize(32, 32) << "";
        QTest::newRow("descriptionLabel")
            << "descriptionLabel"
            << "QLabel" << QPoint(64, 32) << QSize(141, -1)
            << "Tipplomat 2000 is a freeware program to show you how fast you could get drunk.";
        QTest::newRow("nameLabel") << "nameLabel"
                                   << "QLabel" << QPoint(8, 104) << QSize(0, 0) << "Tipplomat";
        QTest::newRow("authorLabel")
            << "authorLabel"
            << "QLabel" << QPoint(8, 120) << QSize(0, 0) << "The Tipplomat developers";
        QTest::newRow("countryLabel") << "countryLabel"
                                      << "QLabel" << QPoint(8, 152) << QSize(0, 0) << "Exampleland";
        QTest::newRow("townLabel")
            << "townLabel"
            << "QLabel" << QPoint(8, 136) << QSize(0, 0) << "12345 Exampletown";
        QTest::newRow("mailLabel")
            << "mailLabel"
            << "QLabel" << QPoint(8, 168) << QSize(0, 0) << "tipplomat@example.org";
        QTest::newRow("webLabel") << "webLabel"
                                  << "QLabel" << QPoint(8, 184) << QSize(0, 0)
                                  << "https://www.example.org/tipplomat";
        QTest::newRow("okButton") << "okButton"
                                  << "tipplomat::GlyphButton" << QPoint(200, 168) << QSize(73, 25)
                                  << "&OK";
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
        const QRect textBounds = metrics.boundingRect(QRect(), Qt::AlignLeft, text);
        if (expected.width() == 0)
            expected.setWidth(textBounds.width());
        if (expected.height() == 0)
            expected.setHeight(textBounds.height());
        if (expected.height() < 0) // word-wrapped to as many lines as the text needs
            expected.setHeight(metrics
                                   .boundingRect(QRect(0, 0, expected.width(), 1000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, text)
                                   .height());
        QCOMPARE(widget->size(), expected);
        static const QStringList order = {"descriptionBevel", "leftImage", "rightImage",
                                          "descriptionLabel", "nameLabel", "authorLabel",
                                          "countryLabel",     "townLabel", "mailLabel",
                                          "webLabel",         "okButton"};
        QList<QWidget *> children = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.indexOf(widget), order.indexOf(name));
    }

    void windowIsAFixedInfoDialog() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(form->size(), QSize(277, 205));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(ui.okButton->isDefault());
        QCOMPARE(ui.descriptionBevel->frameShape(), QFrame::Box);
        QCOMPARE(ui.descriptionBevel->frameShadow(), QFrame::Sunken);
        QCOMPARE(ui.descriptionLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(ui.descriptionLabel->wordWrap());
        const QImage icon = ui.leftImage->pixmap().toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(ui.rightImage->pixmap().toImage(), icon);
    }

    void screenReadersFindThePicturesAndReadTheDescriptionFirst() {
        for (QLabel *picture : {ui.leftImage, ui.rightImage}) {
            QAccessibleInterface *found = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(found);
            QCOMPARE(found->role(), QAccessible::Graphic);
            QCOMPARE(found->text(QAccessible::Name), QStringLiteral("Program icon"));
        }
        // The labels a screen reader reads out with the window, in the window's order: the
        // description, whole, before the contact lines.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QStringList texts;
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface *child = window->child(index);
            if (child->role() == QAccessible::StaticText)
                texts.append(child->text(QAccessible::Name));
        }
        QCOMPARE(texts.value(0), ui.descriptionLabel->text());
        QCOMPARE(texts.mid(1), QStringList({"Tipplomat", "The Tipplomat developers", "Exampleland",
                                            "12345 Exampletown", "tipplomat@example.org",
                                            "https://www.example.org/tipplomat"}));
    }

    void descriptionAndContactLinesStayInTheirPlaces() {
        // The description stays inside the bevel's frame, between the two pictures.
        QVERIFY(ui.descriptionBevel->geometry().contains(ui.descriptionLabel->geometry()));
        QVERIFY(ui.descriptionLabel->geometry().left() > ui.leftImage->geometry().right());
        QVERIFY(ui.descriptionLabel->geometry().right() < ui.rightImage->geometry().left());
        // The address lines share their rows with OK and must not run under it.
        for (QLabel *line : {ui.mailLabel, ui.webLabel})
            QVERIFY2(line->geometry().right() < ui.okButton->x(), qPrintable(line->text()));
    }

    void addressLinesHaveTheirOwnBlackFont() {
        for (QLabel *line : {ui.mailLabel, ui.webLabel}) {
            QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(QFontInfo(line->font()).pixelSize(), 11);
        }
        // Their own font stays when the window's font changes; the other lines follow it.
        QFont larger = form->font();
        larger.setPixelSize(20);
        form->setFont(larger);
        QCOMPARE(QFontInfo(ui.mailLabel->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(ui.webLabel->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(ui.nameLabel->font()).pixelSize(), 20);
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
            QTest::mouseClick(ui.okButton, Qt::LeftButton);
        QVERIFY(form->isHidden());
        QCOMPARE(lastClosed.count(), 0);
        QVERIFY(!ui.leftImage->isHidden());
        QVERIFY(!ui.webLabel->isHidden());
    }

    void infoAndResultWindowsHideIndependently() {
        tipplomat::ResultWindow result;
        result.showInFront();
        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(ui.okButton, Qt::LeftButton);
        QVERIFY(form->isHidden());
        QVERIFY(result.isVisible());

        form->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(result.windowHandle()->close());
        QVERIFY(result.isHidden());
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"

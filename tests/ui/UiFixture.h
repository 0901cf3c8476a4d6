#pragma once

// The fixture every window test uses: it watches for modal boxes while a test runs.
//
// A box that the test did not announce fails the test (in cleanup) and is closed at once, so a
// test never hangs on it. A test that expects a box announces it with expectBox(); the fixture
// records it (caption, icon, text, text format, buttons) and answers it, by default with its
// default button, or with the test's own answer:
//
//     void init() { fixture.start(); }
//     void cleanup() { UI_FIXTURE_CHECK(fixture); }
//     ...
//     fixture.expectBox();
//     QTest::mouseClick(button, Qt::LeftButton);          // the handler opens the box
//     QVERIFY(fixture.waitForBoxes(1));
//     QCOMPARE(fixture.answeredBoxes().at(0).title, QStringLiteral("Tipplomat2000"));
//
// The watch runs from a timer, so it also sees boxes opened by exec() inside the event under test:
// the box's own event loop fires the timer.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace uitest {

// What a box showed when the fixture answered it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

class UiFixture {
public:
    using Answer = std::function<void(QMessageBox &)>;

    // Begins watching; call from init(). Forgets what an earlier test saw.
    void start() {
        expected_.clear();
        answered_.clear();
        unexpected_.clear();
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(20);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { check(); });
        timer_->start();
    }

    // Announces one box. `answer` gets the box and should close it (QCOMPARE works inside it);
    // without one, the box's default button (else its escape button, else its first) is clicked.
    void expectBox(Answer answer = {}) { expected_.push_back(std::move(answer)); }

    // Waits until `count` announced boxes have been answered.
    bool waitForBoxes(int count, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return answered_.size() >= count; }, timeoutMs);
    }

    const QList<SeenBox> &answeredBoxes() const { return answered_; }

    // Descriptions of the boxes nobody announced; taking them clears the failure they cause.
    QStringList takeUnexpectedBoxes() { return std::exchange(unexpected_, {}); }

    // Looks for boxes now; the timer does this on its own every 20 ms.
    void check() {
        if (busy_)
            return;
        busy_ = true;
        for (QWidget *box : openBoxes())
            handle(box);
        busy_ = false;
    }

    // What is wrong at the end of a test: unannounced boxes, or announced ones that never came.
    QString problems() {
        QApplication::processEvents();
        check();
        QStringList found;
        for (const QString &box : std::as_const(unexpected_))
            found << QStringLiteral("unexpected modal box: ") + box;
        if (!expected_.empty())
            found << QStringLiteral("%1 announced box(es) never opened").arg(expected_.size());
        return found.join(QStringLiteral("; "));
    }

    void stop() { timer_.reset(); }

private:
    static QList<QWidget *> openBoxes() {
        QList<QWidget *> boxes;
        if (QWidget *modal = QApplication::activeModalWidget())
            boxes << modal;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QMessageBox *>(window) &&
                !boxes.contains(window))
                boxes << window;
        }
        return boxes;
    }

    static QString describe(QWidget *box) {
        QString description =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(box->metaObject()->className()), box->windowTitle());
        if (auto *message = qobject_cast<QMessageBox *>(box))
            description += QStringLiteral(": ") + message->text();
        return description;
    }

    static void close(QWidget *box) {
        if (!box || !box->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
        else
            box->close();
    }

    void handle(QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        if (!message || expected_.empty()) {
            unexpected_ << describe(box);
            close(box);
            return;
        }
        SeenBox seen;
        seen.title = message->windowTitle();
        seen.text = message->text();
        seen.icon = message->icon();
        seen.textFormat = message->textFormat();
        seen.modality = message->windowModality();
        for (QAbstractButton *button : message->buttons())
            seen.buttons << button->text();
        answered_ << seen;

        Answer answer = std::move(expected_.front());
        expected_.pop_front();
        QPointer<QMessageBox> guard(message);
        if (answer) {
            answer(*message);
        } else if (QAbstractButton *button = defaultAnswer(*message)) {
            button->click();
        }
        close(guard);
    }

    static QAbstractButton *defaultAnswer(QMessageBox &box) {
        if (box.defaultButton())
            return box.defaultButton();
        if (box.escapeButton())
            return box.escapeButton();
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    }

    std::unique_ptr<QTimer> timer_;
    std::deque<Answer> expected_;
    QList<SeenBox> answered_;
    QStringList unexpected_;
    bool busy_ = false;
};

// Finds a child of a loaded form by its object name, failing the test if there is none.
template <typename T> T *child(QObject *form, const QString &name) {
    T *found = form->findChild<T *>(name);
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// Shows a window, waits until it is the active window.
inline bool showActive(QWidget *window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Checks that a box is the program's error box showing `text`: its caption, the stop icon, one OK
// button, application-modal, the text as plain text. Use through VERIFY_ERROR_BOX.
inline void verifyErrorBox(const SeenBox &box, const QString &text) {
    QCOMPARE(box.title, QStringLiteral("Tipplomat2000"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.modality, Qt::ApplicationModal);
}

} // namespace uitest

// Ends the calling test function as soon as verifyErrorBox has failed.
#define VERIFY_ERROR_BOX(box, text)                                                                \
    do {                                                                                           \
        uitest::verifyErrorBox(box, text);                                                         \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// For cleanup(): fails the test that just ran if the fixture saw a problem, then stops watching.
#define UI_FIXTURE_CHECK(fixture)                                                                  \
    do {                                                                                           \
        const QString uiFixtureProblems = (fixture).problems();                                    \
        (fixture).stop();                                                                          \
        QVERIFY2(uiFixtureProblems.isEmpty(), qPrintable(uiFixtureProblems));                      \
    } while (false)

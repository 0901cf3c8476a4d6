#include "DialogWindow.h"

#include "AccessibleDialog.h"
#include "ClassicGroupBoxStyle.h"
#include "FieldInput.h"
#include "FrameExtents.h"
#include "GroupBoxKeys.h"
#include "Pictures.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <optional>

namespace tipplomat {

DialogWindow::DialogWindow(QWidget *parent) : QDialog(parent) {
    // The forms name pictures that must be registered before setupUi loads them.
    EnsurePicturesLoaded();
    // Before the form loads, so that no accessible interface of the window exists without it.
    installAccessibleDialogs();

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());
    useButtonFace();
}

void DialogWindow::useButtonFace() {
    // Only where it differs: setting the palette brings another palette change.
    if (palette().color(QPalette::Window) == palette().color(QPalette::Button))
        return;
    // Only the background is the window's own; every other colour still comes from the
    // application's palette, and follows it when it changes.
    QPalette face;
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    setPalette(face);
}

void DialogWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        useButtonFace();
    QDialog::changeEvent(event);
}

QFont DialogWindow::windowFont() {
    // Asking fontconfig for a missing family yields whatever it likes best (often the much wider
    // DejaVu Sans), so the fallback is chosen here, explicitly. Chosen once: listing every
    // installed family for every window and label would cost each of them start-up time.
    static const QString family = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        const bool present = QFontDatabase::families().contains(wanted, Qt::CaseInsensitive);
        return present ? wanted : QStringLiteral("Liberation Sans");
    }();
    QFont font(family);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void DialogWindow::finishForm() {
    for (QLabel *label : findChildren<QLabel *>()) {
        // Qt labels guess rich text from a text's look; a text here is always shown as written.
        label->setTextFormat(Qt::PlainText);
        // The forms name their pictures rather than embed them, so that they are read the way
        // LoadPicture reads them, and a scaled screen gets the picture drawn for it.
        const QString picture = label->property("picture").toString();
        if (!picture.isEmpty())
            label->setPixmap(LoadPictureFor(picture, label->devicePixelRatioF()));
        if (label->property("autoSize").toBool()) {
            if (label->wordWrap())
                label->resize(label->width(), label->heightForWidth(label->width()));
            else
                label->resize(label->sizeHint());
        }
    }
    for (QLineEdit *field : findChildren<QLineEdit *>())
        FieldInput::install(field);
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        ClassicGroupBoxStyle::apply(box);
        GroupBoxKeys::install(box);
    }
    setFixedSize(size());
    // The window's kind and size are final now, and so is the frame that the window manager
    // will give it: asked for here, the answer comes while the rest of start-up runs, instead of
    // being waited for when the window is placed.
    m_frameMargins.ask(*this);
}

void DialogWindow::showInFront() {
    show();
    raise();
    activateWindow();
}

void DialogWindow::setVisible(bool visible) {
    if (visible && isVisible())
        return;
    QDialog::setVisible(visible);
}

void DialogWindow::setClosingEndsProgram(bool ends) {
    m_closingEndsProgram = ends;
    setAttribute(Qt::WA_QuitOnClose, ends);
}

void DialogWindow::centreOnScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Qt learns the frame only once the window manager has framed the mapped window. Asked for
    // before mapping, the frame lets the window appear centred by its outer size at once.
    if (const std::optional<QMargins> frame = m_frameMargins.margins(*this)) {
        const QPoint client = CentredFramePosition(area, size().grownBy(*frame)) +
                              QPoint(frame->left(), frame->top());
        // move() places the frame by the margins that Qt knows, which may be none yet.
        move(client - (geometry().topLeft() - pos()));
        return;
    }
    // Unknown margins count as zero: the window is centred by the size Qt knows.
    move(CentredFramePosition(area, frameGeometry().size()));
}

void DialogWindow::showEvent(QShowEvent *event) {
    if (!event->spontaneous() && !m_placed) {
        centreOnScreen();
        m_placed = true;
    }
    // QDialog centres a window on every showing until code has moved it, so a window that the
    // user dragged would jump back. The move() above marks it as placed; this keeps it marked
    // even where no screen was known to centre on.
    setAttribute(Qt::WA_Moved, true);
    QDialog::showEvent(event);
}

QAbstractButton *DialogWindow::buttonWithMnemonic(const QKeyEvent &event) const {
    if (event.text().isEmpty() || !event.text().at(0).isLetterOrNumber())
        return nullptr;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    }
    return nullptr;
}

QAbstractButton *DialogWindow::buttonClickedBy(const QKeyEvent &event) const {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Alt with a button's letter; or, while a button has the focus, the letter alone (a key that
    // reaches the window then is one the button did not want).
    if (held == Qt::AltModifier ||
        (held == Qt::NoModifier && qobject_cast<QAbstractButton *>(focusWidget())))
        return buttonWithMnemonic(event);
    return nullptr;
}

bool DialogWindow::event(QEvent *event) {
    // Qt would run an accelerator as a shortcut the moment its key comes in, ahead of keys typed
    // before it that are still on their way: a screen reader holds every key back until it has
    // looked at it (Qt's AT-SPI bridge), so "0.1" then Alt+A could calculate with the litres
    // still at "0" and type ".1" afterwards. Taken as an ordinary key, the accelerator waits its
    // turn, and keyPressEvent clicks the button.
    if (event->type() == QEvent::ShortcutOverride &&
        buttonClickedBy(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // No window of the program has a cancel button: Escape is swallowed here, before
        // QDialog would hide the window.
        event->accept();
        return;
    }
    if (QAbstractButton *button = buttonClickedBy(*event)) {
        event->accept();
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent *event) {
    // Accepting the close hides the window; QDialog's own handling would go through reject(),
    // which the program gives no meaning.
    event->accept();
    if (m_closingEndsProgram)
        QCoreApplication::quit();
}

} // namespace tipplomat

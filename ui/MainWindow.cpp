#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AccessibleDialog.h"
#include "BlockBarPainter.h"
#include "Contrast.h"
#include "CoreText.h"
#include "Dispatch.h"
#include "SpokenNotice.h"
#include "VerdictText.h"

#include "decimal4.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string>
#include <utility>

namespace tipplomat {

namespace {

const QString kZero = QStringLiteral("0");

} // namespace

MainWindow::MainWindow(char decimalSeparator, QWidget *parent)
    : DialogWindow(parent), m_ui(std::make_unique<Ui::MainWindow>()),
      m_decimalSeparator(decimalSeparator) {
    m_ui->setupUi(this);
    BlockBarPainter::install(m_ui->perMilleBar);
    finishForm();
    showMarksOnFace();
    showSelectionsReadable();
    describeForScreenReaders();
    connectHandlers();
    showBottleNumber();
    // The weight field holds the focus from the start, entered: a key typed before the window
    // system's activation reaches the program (on Wayland a round trip after the keyboard) goes
    // into it, as it does once the window is active.
    m_ui->weightEdit->setFocus(Qt::OtherFocusReason);
    entered(m_ui->weightEdit, Qt::OtherFocusReason);
    m_focusWhileInactive = m_ui->weightEdit;
}

MainWindow::~MainWindow() {
    // The platform window goes last, with QWidget's part, and reports the focus moves of the
    // children going before it: by then this part of the window is gone.
    if (QWindow *window = windowHandle())
        disconnect(window, nullptr, this, nullptr);
}

void MainWindow::connectHandlers() {
    ConnectClick(m_ui->nextBottleButton, this, &MainWindow::addNextBottle);
    ConnectClick(m_ui->calculateButton, this, &MainWindow::calculateNow);
    ConnectClick(m_ui->newTestButton, this, &MainWindow::startNewTest);
    ConnectClick(m_ui->infoButton, this, &MainWindow::showInfo);
    // The close button has no handler: its Close kind closes the window, which ends the program.

    for (QLineEdit *field : entryFields())
        field->installEventFilter(this);
}

std::array<QLineEdit *, 4> MainWindow::entryFields() const {
    return {m_ui->weightEdit, m_ui->durationEdit, m_ui->percentEdit, m_ui->litresEdit};
}

void MainWindow::addNextBottle() {
    const Decimal4 figure = addEnteredBottle(AddBottleForm::NextBottle);
    // QProgressBar ignores a value outside its range instead of showing an empty or full bar.
    QProgressBar *bar = m_ui->perMilleBar;
    // Qt tells a screen reader of both changes: the position, and the figure in the description.
    bar->setValue(std::clamp<int>(BarPosition(figure), bar->minimum(), bar->maximum()));
    m_barFigure = figure;
    describeBarFigure();
    // What a screen reader says of the bar's change by itself is a percentage of the bar.
    m_figureNotice->say(m_ui->perMilleBar->accessibleDescription());
}

void MainWindow::calculateNow() {
    // The bar is left alone: it shows the figure of the last Next Bottle.
    const Decimal4 figure = addEnteredBottle(AddBottleForm::CalculateNow);
    emit verdictReady(TranslatedVerdict(figure, m_decimalSeparator));
}

Decimal4 MainWindow::addEnteredBottle(AddBottleForm form) {
    // Both calculations run before anything is written: a bad hours text must not leave the
    // bottle counted with its fields still filled in, or a retry would count it twice.
    const std::string total =
        AddBottle(ToCoreText(m_ui->litresEdit->text()), ToCoreText(m_ui->percentEdit->text()),
                  ToCoreText(m_ui->weightEdit->text()), ToCoreText(m_ui->totalEdit->text()), form,
                  m_decimalSeparator);
    const Decimal4 figure =
        CurrentPerMille(total, ToCoreText(m_ui->durationEdit->text()), m_decimalSeparator);

    m_ui->totalEdit->setText(FromCoreText(total));
    // Wraps at the top of the 32-bit range like the counter it stands for, without the
    // undefined behaviour of a signed overflow.
    m_bottleNumber = static_cast<int>(static_cast<unsigned>(m_bottleNumber) + 1u);
    showBottleNumber();
    m_ui->percentEdit->setText(kZero);
    m_ui->litresEdit->setText(kZero);
    m_ui->percentEdit->setFocus(Qt::OtherFocusReason);
    return figure;
}

void MainWindow::startNewTest() {
    for (QLineEdit *field : {m_ui->weightEdit, m_ui->durationEdit, m_ui->percentEdit,
                             m_ui->litresEdit, m_ui->totalEdit})
        field->setText(kZero);
    m_bottleNumber = 1;
    showBottleNumber();
    m_ui->weightEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showInfo() {
    emit infoRequested();
}

void MainWindow::selectOnEntry(QLineEdit *field) {
    // Cursor at the end of the selection, so the end of a long text comes into view.
    field->setSelection(0, field->text().length());
}

void MainWindow::useDecimalSeparator(char separator) {
    const char previous = m_decimalSeparator;
    // In force from now on, even if the total below cannot be read.
    m_decimalSeparator = separator;
    describeBarFigure();
    const Decimal4 total = ParseDecimal4(ToCoreText(m_ui->totalEdit->text()), previous);
    m_ui->totalEdit->setText(FromCoreText(FormatDecimal4(total, separator)));
}

void MainWindow::describeForScreenReaders() {
    // Each prompt is its field's buddy in the form, which names the field; the unit beside the
    // field is read after its value.
    const std::pair<QLineEdit *, QLabel *> units[] = {
        {m_ui->weightEdit, m_ui->kgLabel},
        {m_ui->durationEdit, m_ui->hoursLabel},
        {m_ui->percentEdit, m_ui->percentUnitLabel},
        {m_ui->litresEdit, m_ui->litresUnitLabel},
    };
    for (const auto &[field, unit] : units)
        field->setAccessibleDescription(unit->text());
    keepFromScreenReaders(m_ui->totalEdit);
    m_figureNotice = new SpokenNotice(this);
    describeBarFigure();
}

void MainWindow::describeBarFigure() {
    // The bar's position is tenths of per mille, clamped to its range; the figure it stands for,
    // as the user writes numbers, is what a screen reader should say.
    m_ui->perMilleBar->setAccessibleDescription(
        tr("%1 per mille").arg(FromCoreText(FormatDecimal4(m_barFigure, m_decimalSeparator))));
}

void MainWindow::showBottleNumber() {
    //: The caption of the box around the current bottle's fields; %1 is the bottle's number.
    m_ui->bottleBox->setTitle(tr("%1. Bottle").arg(m_bottleNumber));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        entered(static_cast<QLineEdit *>(watched), static_cast<QFocusEvent *>(event)->reason());
    return DialogWindow::eventFilter(watched, event);
}

bool MainWindow::isEntryField(const QObject *object) const {
    const auto fields = entryFields();
    return std::find(fields.begin(), fields.end(), object) != fields.end();
}

void MainWindow::entered(QLineEdit *field, Qt::FocusReason reason) {
    // Getting the focus back with the window, or from a popup menu, is no entry into the field.
    if (reason == Qt::PopupFocusReason)
        return;
    if (reason == Qt::ActiveWindowFocusReason && field == m_focusWhileInactive)
        return;

    const auto run = [this, field] { Dispatch([this, field] { selectOnEntry(field); }); };
    if (reason == Qt::MouseFocusReason)
        // The click that gave the focus places the cursor after this event; the selection
        // follows once the click has been handled, or the cursor would undo it.
        QTimer::singleShot(0, field, run);
    else
        run();
}

void MainWindow::showMarksOnFace() {
    // A mark is a raised square of the face: a light edge at its top and left, a dark one at its
    // bottom and right. Many palettes make both faint against the face; the edge that can stand
    // out, the dark one on a light face and the light one on a dark face, is made to.
    const QColor face = palette().color(QPalette::Window);
    const QPalette::ColorRole edge = IsLightBackground(face) ? QPalette::Dark : QPalette::Light;
    for (QFrame *mark : {m_ui->drunkMark, m_ui->blackoutsMark, m_ui->deathMark}) {
        QPalette markPalette = mark->palette();
        markPalette.setColor(edge, WithContrast(palette().color(edge), face, 3.0));
        // The other edge as the palette has it, also after a change of palette.
        const QPalette::ColorRole other = edge == QPalette::Dark ? QPalette::Light : QPalette::Dark;
        markPalette.setColor(other, palette().color(other));
        mark->setPalette(markPalette);
    }
}

void MainWindow::showSelectionsReadable() {
    // Entering a field selects its figure, so the selected text is what the user reads there
    // first. Common palettes draw it at under 4.5:1 (Fusion: white on #308cc6, 3.69:1). Light
    // strokes on a dark fill come out thinner than their colour pair promises (a pair at 4.5:1
    // reads at about 3.9:1 at the windows' font), so the selection's colour is moved toward its
    // extreme until the pair stands at 7:1, which reads above 4.5:1 as drawn.
    for (QLineEdit *field : entryFields()) {
        QPalette fieldPalette = field->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = palette().color(group, QPalette::HighlightedText);
            fieldPalette.setColor(
                group, QPalette::Highlight,
                WithContrast(palette().color(group, QPalette::Highlight), text, 7.0));
        }
        field->setPalette(fieldPalette);
    }
}

void MainWindow::focusMovedInWindow(QObject *focus) {
    // An active window's focus moves come as FocusIn events (eventFilter).
    if (isActiveWindow())
        return;
    // In an inactive window Qt moves the window's focus without a FocusIn: so it does for a key
    // that reaches the window before its activation (Tab, Enter's Next Bottle, Alt+N). The field
    // is entered now, ahead of the keys typed next, which the selection must not take back.
    QWidget *previous = m_focusWhileInactive;
    m_focusWhileInactive = qobject_cast<QWidget *>(focus);
    if (!isEntryField(focus) || focus == previous)
        return;
    // A click places its caret after the focus moves: a button held means a click.
    entered(static_cast<QLineEdit *>(focus), QGuiApplication::mouseButtons() == Qt::NoButton
                                                 ? Qt::OtherFocusReason
                                                 : Qt::MouseFocusReason);
}

void MainWindow::showEvent(QShowEvent *event) {
    DialogWindow::showEvent(event);
    // The window's focus moves, whether or not the window is active; its platform window exists
    // from the first showing on.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::focusObjectChanged, this, &MainWindow::focusMovedInWindow,
                Qt::UniqueConnection);
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_focusWhileInactive = focusWidget();
    DialogWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        showMarksOnFace();
        showSelectionsReadable();
    }
}

} // namespace tipplomat

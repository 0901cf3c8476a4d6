#include "BlockBarPainter.h"

#include "Contrast.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>

namespace tipplomat {

namespace {

constexpr int kBlockWidth = 8;
constexpr int kBlockStep = kBlockWidth + 2;

} // namespace

void BlockBarPainter::install(QProgressBar *bar) {
    bar->installEventFilter(new BlockBarPainter(bar));
}

bool BlockBarPainter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    paint(*static_cast<QProgressBar *>(watched));
    return true;
}

void BlockBarPainter::paint(QProgressBar &bar) {
    QPainter painter(&bar);
    const QPalette &palette = bar.palette();
    const QRect outer = bar.rect();

    const QColor empty = palette.color(QPalette::Button);
    painter.fillRect(outer.adjusted(1, 1, -1, -1), empty);
    // The top and left lines own the corners they share with the others.
    const QColor dark = palette.color(QPalette::Mid);
    const QColor light = palette.color(QPalette::Light);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), dark);
    painter.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), dark);
    painter.fillRect(QRect(outer.left() + 1, outer.bottom(), outer.width() - 1, 1), light);
    painter.fillRect(QRect(outer.right(), outer.top() + 1, 1, outer.height() - 1), light);

    const qint64 span = qint64(bar.maximum()) - bar.minimum();
    if (span <= 0)
        return;
    // A value below the range (a reset bar) fills nothing; one above it cannot be set.
    const QRect field = outer.adjusted(2, 2, -2, -2);
    const qint64 reached = qint64(bar.value()) - bar.minimum();
    const int filled = int(field.width() * double(reached) / double(span));
    // Some palettes pick a highlight close to their button colour; the blocks must still stand
    // out from the empty bar.
    const QColor block = WithContrast(palette.color(QPalette::Highlight), empty, 3.0);
    for (int x = 0; x < filled; x += kBlockStep)
        painter.fillRect(
            QRect(field.left() + x, field.top(), kBlockWidth, field.height()).intersected(field),
            block);
}

} // namespace tipplomat

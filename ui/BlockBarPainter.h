#pragma once

// Paints a horizontal QProgressBar as a sunken field of separate blocks: a one-pixel frame
// (mid-tone top and left, light bottom and right), one pixel of the button face inside it, and
// highlight-coloured blocks (darkened or lightened where the highlight is too close to the button
// face to stand out at 3:1) 8 pixels wide with 2 pixels between them, filled from the left; a
// block that the value has reached is drawn whole, cut off only at the end of the field.
//
// It replaces the bar's painting through an event filter, so the bar stays a plain QProgressBar
// with its own range and value. A style sheet draws the same picture but makes Qt build a
// style-sheet style for the bar, which costs the main window start-up time.

#include <QObject>

class QProgressBar;

namespace tipplomat {

class BlockBarPainter : public QObject {
    Q_OBJECT

public:
    // Paints `bar` from now on; the painter belongs to the bar.
    static void install(QProgressBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit BlockBarPainter(QObject *parent) : QObject(parent) {}
    static void paint(QProgressBar &bar);
};

} // namespace tipplomat

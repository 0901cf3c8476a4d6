#include "ClassicGroupBoxStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tipplomat {

namespace {

// How far the caption stands in from the frame's left edge, and the room that the line leaves
// free on either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

const QStyleOptionGroupBox *WithCaption(QStyle::ComplexControl control,
                                        const QStyleOptionComplex *option) {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return control == QStyle::CC_GroupBox && box && !box->text.isEmpty() ? box : nullptr;
}

} // namespace

void ClassicGroupBoxStyle::apply(QGroupBox *box) {
    // Made once per application object, which owns it.
    static QPointer<ClassicGroupBoxStyle> style;
    if (!style) {
        style = new ClassicGroupBoxStyle;
        style->setParent(qApp);
    }
    box->setStyle(style);
}

QRect ClassicGroupBoxStyle::subControlRect(ComplexControl control,
                                           const QStyleOptionComplex *option, SubControl part,
                                           const QWidget *widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const QStyleOptionGroupBox *box = WithCaption(control, option);
    if (!box)
        return rect;
    if (part == SC_GroupBoxLabel) {
        rect.moveLeft(box->rect.left() + kCaptionIndent);
    } else if (part == SC_GroupBoxFrame) {
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        rect = box->rect;
        rect.setTop(caption.top() + caption.height() / 2);
    }
    return rect;
}

void ClassicGroupBoxStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex *option, QPainter *painter,
                                              const QWidget *widget) const {
    const QStyleOptionGroupBox *box = WithCaption(control, option);
    if (!box || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame first, with the caption's place cut out of it; then the caption, by the base
    // style, without a frame of its own.
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    frame.rect = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    painter->setClipRegion(
        QRegion(box->rect).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)),
        Qt::IntersectClip);
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();

    QStyleOptionGroupBox withoutFrame(*box);
    withoutFrame.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &withoutFrame, painter, widget);
}

void ClassicGroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Etched: a dark line with a light one beside it, exactly on the frame's rectangle (Fusion
    // would move its frame down by a text line of its own).
    qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
}

} // namespace tipplomat

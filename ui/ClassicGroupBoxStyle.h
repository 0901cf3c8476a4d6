#pragma once

// The classic group box: an etched frame whose top line runs through the vertical middle of the
// caption, the caption set into that line a little in from the left corner and interrupting it.
// Styles such as Fusion draw the caption above the frame instead, so that the frame's top line
// falls a whole text line lower, across whatever a form placed there.
//
// It changes only where the group box draws its caption and frame (SC_GroupBoxLabel,
// SC_GroupBoxFrame) and how it draws the frame; the group box's children keep their places.

#include <QProxyStyle>

class QGroupBox;

namespace tipplomat {

class ClassicGroupBoxStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Draws `box` the classic way from now on. One style serves every group box and lives as
    // long as the application.
    static void apply(QGroupBox *box);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    ClassicGroupBoxStyle() = default;
};

} // namespace tipplomat

#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace tipplomat {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// In 8-bit channels, as the colour will be drawn, so that a contrast reached holds on screen.
QColor Mixed(const QColor &from, const QColor &to, double amount) {
    const auto channel = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor &colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLightBackground(const QColor &background) {
    return ContrastRatio(background, Qt::black) > ContrastRatio(background, Qt::white);
}

QColor WithContrast(const QColor &colour, const QColor &background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    const QColor extreme = IsLightBackground(background) ? QColor(Qt::black) : QColor(Qt::white);
    // Mixed in far enough, the extreme always wins: the amounts that reach the ratio run from
    // some least one up to all of it (a colour on the far side of the background first loses
    // contrast, crossing it). Halve the interval to that least amount.
    double enough = 1.0;
    double tooLittle = 0.0;
    if (ContrastRatio(extreme, background) < ratio)
        return extreme;
    for (int step = 0; step < 12; ++step) {
        const double amount = (enough + tooLittle) / 2;
        if (ContrastRatio(Mixed(colour, extreme, amount), background) >= ratio)
            enough = amount;
        else
            tooLittle = amount;
    }
    return Mixed(colour, extreme, enough);
}

} // namespace tipplomat

#pragma once

// Contrast between two colours as WCAG 2 defines it, and colours pushed just far enough from a
// background to reach a wanted contrast. The windows take every colour from the palette in force,
// which may be light or dark; where a palette's own pair of colours is too faint, these keep the
// palette's hue and move it toward black or white until it reads.

#include <QColor>

namespace tipplomat {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(const QColor &colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor &a, const QColor &b);

// Whether black reads better on `background` than white does.
bool IsLightBackground(const QColor &background);

// `colour` itself where it reaches `ratio` against `background`; else `colour` mixed with black
// (on a light background) or white (on a dark one), as little as reaches `ratio`, or the pure
// extreme where nothing does.
QColor WithContrast(const QColor &colour, const QColor &background, double ratio);

} // namespace tipplomat

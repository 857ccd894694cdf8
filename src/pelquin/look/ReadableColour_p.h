#pragma once

#include <QColor>

namespace pelquin {

// The contrast between two colours as the Web Content Accessibility Guidelines measure it, from 1
// (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor &first, const QColor &second);

// Normal text reads at this contrast or more (the guidelines' level AA).
inline constexpr double ReadableContrast = 4.5;

// The preferred colour where it reads on the background. Elsewhere the least mix of it towards
// white or black (whichever stands out more from the background) that reads, so that a colour
// chosen for a light palette keeps as much of its hue as it can on a dark one.
QColor ReadableOn(const QColor &preferred, const QColor &background);

} // namespace pelquin

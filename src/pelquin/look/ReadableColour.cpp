/*
 * Measures the contrast between colours and shifts a colour towards white or black until it reads
 * on its background. ReadableOn() tries mixes in order of growing distance from the preferred
 * colour, so the first to pass ContrastRatio() is the closest. Alpha plays no part in the
 * measuring.
 */
#include "ReadableColour_p.h"

#include <algorithm>
#include <cmath>

namespace pelquin {
namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor &from, const QColor &to, int step, int steps)
{
    // Whole-number division rounds down; 100 mixed towards 255 at step 51 of 255 gives 33405 / 255
    // = 131.
    const auto channel = [&](int a, int b) { return (a * (steps - step) + b * step) / steps; };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

} // namespace

double ContrastRatio(const QColor &first, const QColor &second)
{
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    // Putting the lighter colour on top makes the argument order irrelevant, and 0.05 keeps the
    // divisor above zero for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor &preferred, const QColor &background)
{
    const QColor from = preferred.toRgb();
    if (ContrastRatio(from, background) >= ReadableContrast)
        return from;
    // Every background reads at least 4.58:1 against white or against black, so the last step
    // always reads. One step per level of an 8-bit channel.
    const QColor towards =
        ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background)
            ? QColor(Qt::white)
            : QColor(Qt::black);
    constexpr int Steps = 255;
    for (int step = 1; step < Steps; ++step) {
        const QColor mixed = Mix(from, towards, step, Steps);
        if (ContrastRatio(mixed, background) >= ReadableContrast)
            return mixed;
    }
    return towards;
}

} // namespace pelquin

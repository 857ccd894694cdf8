/*
 * Gives no action whatever the key or slider, and reads neither of them.
 */
#include "SliderKeys_p.h"

namespace pelquin {

std::optional<QAbstractSlider::SliderAction> SystemSliderAction(const QAbstractSlider &,
                                                                const QKeyEvent &)
{
    return std::nullopt;
}

} // namespace pelquin

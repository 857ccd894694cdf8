#pragma once

#include <QAbstractSlider>

#include <optional>

class QKeyEvent;

namespace pelquin {

// What a key does to a horizontal slider where the system's own slider takes it otherwise than
// Qt's: on Windows, as its trackbar does, Down and Page Down move towards the maximum and Up and
// Page Up towards the minimum (Qt moves up towards the maximum), with the slider's inverted
// controls turning them round as they turn Qt's. Nothing for any other key, any vertical slider,
// and anywhere Qt's keys are the system's.
std::optional<QAbstractSlider::SliderAction> SystemSliderAction(const QAbstractSlider &slider,
                                                                const QKeyEvent &event);

} // namespace pelquin

/*
 * Turns four keys on a horizontal slider into step actions, each key choosing one of two opposite
 * actions by the slider's inverted controls. It only names the action: the slider is read, never
 * moved.
 */
#include "SliderKeys_p.h"

#include <QKeyEvent>

namespace pelquin {

std::optional<QAbstractSlider::SliderAction> SystemSliderAction(const QAbstractSlider &slider,
                                                                const QKeyEvent &event)
{
    if (slider.orientation() != Qt::Horizontal)
        return std::nullopt;
    using Action = QAbstractSlider::SliderAction;
    // For Down this gives SliderSingleStepAdd normally and SliderSingleStepSub when the controls
    // are inverted.
    const auto way = [&slider](Action forward, Action back) {
        return slider.invertedControls() ? back : forward;
    };
    switch (event.key()) {
    case Qt::Key_Down:
        return way(Action::SliderSingleStepAdd, Action::SliderSingleStepSub);
    case Qt::Key_Up:
        return way(Action::SliderSingleStepSub, Action::SliderSingleStepAdd);
    case Qt::Key_PageDown:
        return way(Action::SliderPageStepAdd, Action::SliderPageStepSub);
    case Qt::Key_PageUp:
        return way(Action::SliderPageStepSub, Action::SliderPageStepAdd);
    default:
        return std::nullopt;
    }
}

} // namespace pelquin

#pragma once

#include "HintStateMachine_p.h"

#include "pelquin/platform/PointerTracker_p.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace pelquin {

class TBalloonHint;

// Watches the pointer entering and leaving the controls that show a balloon, runs the hint
// timing on real timers and tells the balloon when to show and hide. It lives as long as the
// balloon, and follows the balloon's Delay and HideAfter as they change.
class BalloonHintController : public QObject, private HintStateMachine::Effects
{
    Q_OBJECT

public:
    // hintsShown: whether a control's hint shows when the pointer enters it.
    BalloonHintController(TBalloonHint &balloon, std::function<bool(const QWidget &)> hintsShown);

    // Shows the balloon over \p control while the pointer rests on it.
    void Watch(QWidget *control);

protected:
    // The pointer entering and leaving a watched control, the control hiding and a modal window
    // blocking its window drive the hint timing; Qt's own tool tip is kept from showing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartTimer(HintStateMachine::Timer timer, int ms) override;
    void StopTimer(HintStateMachine::Timer timer) override;
    void ShowBalloon(HintStateMachine::Control control) override;
    void HideBalloon(HintStateMachine::Hiding how) override;
    QTimer &TimerFor(HintStateMachine::Timer timer);

    TBalloonHint &m_balloon;
    std::function<bool(const QWidget &)> m_hintsShown;
    HintStateMachine m_machine;
    QTimer m_delay;
    QTimer m_hideAfter;
    QTimer m_leaving;
    QList<QPointer<QWidget>> m_controls;
    PointerTracker m_pointer;
};

} // namespace pelquin

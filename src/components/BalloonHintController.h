#pragma once

#include "HintStateMachine.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace components {

class TBalloonHint;

// Watches the pointer entering and leaving the controls that show a balloon, runs the hint
// timing on real timers and tells the balloon when to show and hide.
class BalloonHintController : public QObject, private HintStateMachine::Effects
{
    Q_OBJECT

public:
    explicit BalloonHintController(TBalloonHint &balloon);

    void Watch(QWidget *control);
    void SetTimes(int delayMs, int hideAfterMs) { m_machine.SetTimes(delayMs, hideAfterMs); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartTimer(HintStateMachine::Timer timer, int ms) override;
    void StopTimer(HintStateMachine::Timer timer) override;
    void ShowBalloon(HintStateMachine::Control control) override;
    void HideBalloon() override;
    QTimer &TimerFor(HintStateMachine::Timer timer);

    TBalloonHint &m_balloon;
    HintStateMachine m_machine;
    QTimer m_delay;
    QTimer m_hideAfter;
    QTimer m_leaving;
    QList<QPointer<QWidget>> m_controls;
};

} // namespace components

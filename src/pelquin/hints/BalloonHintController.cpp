#include "BalloonHintController_p.h"

#include "TBalloonHint.h"

#include <QEnterEvent>
#include <QEvent>

#include <algorithm>

namespace pelquin {

BalloonHintController::BalloonHintController(TBalloonHint &balloon,
                                             std::function<bool(const QWidget &)> hintsShown)
    : QObject(&balloon), m_balloon(balloon), m_hintsShown(std::move(hintsShown)),
      m_machine(*this, balloon.Delay(), balloon.HideAfter())
{
    // Named, not unpacked: C++20 lets a lambda capture a structured binding, but clang 14 refuses.
    for (const auto &timerAndKind : {std::pair{&m_delay, HintStateMachine::Timer::Delay},
                                     std::pair{&m_hideAfter, HintStateMachine::Timer::HideAfter},
                                     std::pair{&m_leaving, HintStateMachine::Timer::Leaving}}) {
        QTimer *timer = timerAndKind.first;
        const HintStateMachine::Timer which = timerAndKind.second;
        timer->setSingleShot(true);
        // A coarse timer may fire up to 5% early: a hint must never show before its delay
        // nor go before its time.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, which] { m_machine.TimerElapsed(which); });
    }
    connect(&balloon, &TBalloonHint::FullyVisible, this,
            [this] { m_machine.BalloonFullyVisible(); });
    for (const auto changed : {&TBalloonHint::DelayChanged, &TBalloonHint::HideAfterChanged})
        connect(&balloon, changed, this,
                [this] { m_machine.SetTimes(m_balloon.Delay(), m_balloon.HideAfter()); });
}

void BalloonHintController::Watch(QWidget *control)
{
    if (m_controls.contains(control))
        return;
    m_controls.append(control);
    control->installEventFilter(this);
    // Qt tells the window it is blocked before it shows the modal one: the balloon is gone by
    // the time the modal window maps. A compositor that takes the pointer's and keys' focus away
    // may dismiss a balloon on its own, and one still fading then paints into a dismissed surface.
    control->window()->installEventFilter(this);
}

bool BalloonHintController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked) {
        m_machine.WindowBlocked();
        return false;
    }
    // The window itself is watched for the above only.
    if (std::none_of(m_controls.cbegin(), m_controls.cend(),
                     [watched](const QPointer<QWidget> &control) { return control == watched; }))
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_pointer.Entered(*static_cast<QEnterEvent *>(event));
        if (m_hintsShown(*static_cast<QWidget *>(watched)))
            m_machine.PointerEntered(watched);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_machine.PointerLeft(watched);
        break;
    case QEvent::ToolTip:
        return true; // the balloon is this control's only hint

    default:
        break;
    }
    return false;
}

QTimer &BalloonHintController::TimerFor(HintStateMachine::Timer timer)
{
    switch (timer) {
    case HintStateMachine::Timer::Delay:
        return m_delay;
    case HintStateMachine::Timer::HideAfter:
        return m_hideAfter;
    case HintStateMachine::Timer::Leaving:
        return m_leaving;
    }
    return m_delay;
}

void BalloonHintController::StartTimer(HintStateMachine::Timer timer, int ms)
{
    TimerFor(timer).start(ms);
}

void BalloonHintController::StopTimer(HintStateMachine::Timer timer)
{
    TimerFor(timer).stop();
}

void BalloonHintController::ShowBalloon(HintStateMachine::Control control)
{
    for (const QPointer<QWidget> &watched : m_controls) {
        if (watched && watched.data() == control) {
            m_balloon.ShowHint(watched->property("Hint").toString(), m_pointer.Position());
            return;
        }
    }
}

void BalloonHintController::HideBalloon(HintStateMachine::Hiding how)
{
    if (how == HintStateMachine::Hiding::AtOnce)
        m_balloon.HideHintAtOnce();
    else
        m_balloon.HideHint();
}

} // namespace pelquin

/*
 * Turns pointer, timer and balloon events into calls on Effects, with m_state deciding which
 * events count. A control goes from Waiting through ShowFor() to Visible, and from there to
 * Leaving or TimedOut before Idle. m_control is null in Idle and otherwise holds the control those
 * states refer to.
 */
#include "HintStateMachine_p.h"

namespace pelquin {

HintStateMachine::HintStateMachine(Effects &effects, int delayMs, int hideAfterMs)
    : m_effects(effects), m_delayMs(delayMs), m_hideAfterMs(hideAfterMs)
{
}

void HintStateMachine::SetTimes(int delayMs, int hideAfterMs)
{
    m_delayMs = delayMs;
    m_hideAfterMs = hideAfterMs;
}

HintStateMachine::Control HintStateMachine::BalloonControl() const
{
    switch (m_state) {
    case State::Visible:
    case State::Leaving:
        return m_control;
    case State::Idle:
    case State::Waiting:
    case State::TimedOut:
        return nullptr;
    }
    return nullptr;
}

// Reached from Waiting, Visible and Leaving, so it stops all three timers: a HideAfter still
// running for the previous control would cut the new balloon short.
void HintStateMachine::ShowFor(Control control)
{
    m_effects.StopTimer(Timer::Delay);
    m_effects.StopTimer(Timer::HideAfter);
    m_effects.StopTimer(Timer::Leaving);
    m_state = State::Visible;
    m_control = control;
    m_effects.ShowBalloon(control);
}

// Leaves m_state to the caller, which picks TimedOut or Idle.
void HintStateMachine::Hide()
{
    m_effects.StopTimer(Timer::HideAfter);
    m_effects.StopTimer(Timer::Leaving);
    m_effects.HideBalloon(Hiding::FadingOut);
}

void HintStateMachine::PointerEntered(Control control)
{
    switch (m_state) {
    case State::Leaving:
        ShowFor(control);
        return;
    case State::Visible:
        if (control != m_control)
            ShowFor(control);
        return;
    case State::TimedOut:
        if (control == m_control)
            return;
        [[fallthrough]];
    case State::Idle:
    case State::Waiting:
        m_state = State::Waiting;
        m_control = control;
        // Entering another control restarts the wait: with a delay of 500, entering a second one
        // after 300 ms shows its balloon at 800.
        m_effects.StartTimer(Timer::Delay, m_delayMs);
        return;
    }
}

void HintStateMachine::PointerLeft(Control control)
{
    // When the next control's Enter comes before this Leave, m_control has already moved on and
    // its balloon must stay.
    if (control != m_control)
        return;
    switch (m_state) {
    case State::Waiting:
        m_effects.StopTimer(Timer::Delay);
        [[fallthrough]];
    case State::TimedOut:
        m_state = State::Idle;
        m_control = nullptr;
        return;
    case State::Visible:
        // The pointer may be on its way straight into another hinted control.
        m_state = State::Leaving;
        // HideAfter may still be running here; TimerElapsed() ignores it outside Visible.
        m_effects.StartTimer(Timer::Leaving, 0);
        return;
    case State::Idle:
    case State::Leaving:
        return;
    }
}

void HintStateMachine::BalloonFullyVisible()
{
    // A hide-after time of 0 or less keeps the balloon up until the pointer leaves.
    if (m_state == State::Visible && m_hideAfterMs > 0)
        m_effects.StartTimer(Timer::HideAfter, m_hideAfterMs);
}

// Whatever the state: a balloon that timed out or was left may still be fading out.
void HintStateMachine::WindowBlocked()
{
    m_effects.StopTimer(Timer::Delay);
    m_effects.StopTimer(Timer::HideAfter);
    m_effects.StopTimer(Timer::Leaving);
    m_effects.HideBalloon(Hiding::AtOnce);
    m_state = State::Idle;
    m_control = nullptr;
}

void HintStateMachine::TimerElapsed(Timer timer)
{
    switch (timer) {
    case Timer::Delay:
        if (m_state == State::Waiting)
            ShowFor(m_control);
        return;
    case Timer::HideAfter:
        if (m_state == State::Visible) {
            Hide();
            // Keeps m_control, so that PointerEntered() can refuse the same control until
            // PointerLeft() resets it.
            m_state = State::TimedOut;
        }
        return;
    case Timer::Leaving:
        if (m_state == State::Leaving) {
            Hide();
            m_state = State::Idle;
            m_control = nullptr;
        }
        return;
    }
}

} // namespace pelquin

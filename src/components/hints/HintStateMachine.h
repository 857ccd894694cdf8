#pragma once

namespace pelquin {

// When a hint balloon shows and hides, decided from pointer and timer events alone. The timers
// and the balloon itself sit behind Effects, so the rules can be driven without waiting.
//
//   pointer enters a hinted control  -> wait Delay ms, then show the balloon at the pointer
//   pointer leaves before that       -> nothing shows
//   balloon fully visible            -> HideAfter ms later it hides, and stays hidden until
//                                       the pointer leaves the control and enters again; with
//                                       a HideAfter of 0 or less it stays until the pointer
//                                       leaves
//   pointer leaves the control       -> it hides, unless the pointer enters another hinted
//                                       control at once: then that control's balloon replaces
//                                       it without a new delay
//   a modal window blocks the window -> it goes at once, without fading, and a pending one is
//                                       dropped: the next waits for the pointer to enter again
class HintStateMachine
{
public:
    using Control = const void *;
    enum class Timer { Delay, HideAfter, Leaving };
    enum class Hiding { FadingOut, AtOnce };

    class Effects
    {
    public:
        virtual ~Effects() = default;
        virtual void StartTimer(Timer timer, int ms) = 0;
        virtual void StopTimer(Timer timer) = 0;
        virtual void ShowBalloon(Control control) = 0;
        virtual void HideBalloon(Hiding how) = 0;
    };

    HintStateMachine(Effects &effects, int delayMs, int hideAfterMs);

    // New times apply from the next timer started.
    void SetTimes(int delayMs, int hideAfterMs);

    void PointerEntered(Control control);
    void PointerLeft(Control control);
    void BalloonFullyVisible();
    void TimerElapsed(Timer timer);
    void WindowBlocked();

    // The control whose balloon is up, or nullptr.
    Control BalloonControl() const;

private:
    enum class State { Idle, Waiting, Visible, Leaving, TimedOut };

    void ShowFor(Control control);
    void Hide();

    Effects &m_effects;
    int m_delayMs;
    int m_hideAfterMs;
    State m_state = State::Idle;
    Control m_control = nullptr;
};

} // namespace pelquin

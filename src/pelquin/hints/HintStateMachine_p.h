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
    // A hinted control, known only by its identity.
    using Control = const void *;
    // The timers the rules run on.
    enum class Timer {
        Delay,     // from the pointer entering to the balloon showing
        HideAfter, // from the balloon fully visible to its hiding
        Leaving    // the moment after a Leave in which an Enter on another control follows
    };
    // How a balloon goes.
    enum class Hiding {
        FadingOut, // as it does when the pointer leaves
        AtOnce     // without fading, when a modal window blocks its window
    };

    // What the rules make happen: timers and the balloon.
    class Effects
    {
    public:
        virtual ~Effects() = default;
        // Starts \p timer, or starts it anew, to elapse once after \p ms milliseconds.
        virtual void StartTimer(Timer timer, int ms) = 0;
        // Stops \p timer if it runs.
        virtual void StopTimer(Timer timer) = 0;
        // Shows the balloon for \p control.
        virtual void ShowBalloon(Control control) = 0;
        // Hides the balloon as \p how says.
        virtual void HideBalloon(Hiding how) = 0;
    };

    // Rules that act through \p effects, with the balloon's Delay and HideAfter.
    HintStateMachine(Effects &effects, int delayMs, int hideAfterMs);

    // New times apply from the next timer started.
    void SetTimes(int delayMs, int hideAfterMs);

    // The pointer has entered a control whose hint shows.
    void PointerEntered(Control control);
    // The pointer has left a control, or the control was hidden.
    void PointerLeft(Control control);
    // The balloon has faded in completely.
    void BalloonFullyVisible();
    // A timer started through Effects has elapsed.
    void TimerElapsed(Timer timer);
    // A modal window now blocks the controls' window.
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

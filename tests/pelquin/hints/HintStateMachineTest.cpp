/*
 * Drives the hint state machine without real timers or windows. The machine calls a recording
 * object, which keeps the running timers and the current balloon, and the tests feed it pointer,
 * timer and window events by hand. Table rows play a list of steps and compare the final state;
 * separate tests cover hide-after times of zero or less and the way a balloon is hidden. The
 * recorder must outlive the machine that reports to it.
 */
#include "pelquin/hints/HintStateMachine_p.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

using pelquin::HintStateMachine;
using Timer = HintStateMachine::Timer;

// Records what the machine asks for: the running timers and the balloon on screen.
class RecordingEffects : public HintStateMachine::Effects
{
public:
    // Starting a timer that already runs overwrites its entry, so the map holds one interval per
    // timer, the latest.
    void StartTimer(Timer timer, int ms) override { running[timer] = ms; }
    void StopTimer(Timer timer) override { running.erase(timer); }
    void ShowBalloon(HintStateMachine::Control control) override
    {
        balloon = control;
        ++shows;
    }
    void HideBalloon(HintStateMachine::Hiding how) override
    {
        // Cleared for either way of hiding, so a balloon that is fading out already counts as gone
        // here.
        balloon = nullptr;
        lastHiding = how;
    }

    std::map<Timer, int> running;
    HintStateMachine::Control balloon = nullptr;
    int shows = 0;
    // Empty until the first hide, so a comparison with a hiding mode fails if the machine never
    // hid anything.
    std::optional<HintStateMachine::Hiding> lastHiding;
};

// Their addresses serve as the control identities handed to the machine; the letters only let a
// step or a row name one of them.
const char A = 'A', B = 'B';

struct Step
{
    // Only Enter and Leave read the control, and only Fire reads the timer; the other kinds leave
    // both at their defaults.
    enum Kind { Enter, Leave, Fire, FullyVisible, Blocked } kind;
    char control = 0;
    Timer timer = Timer::Delay;
};

Step Enters(const char &c)
{
    return {Step::Enter, c};
}
Step Leaves(const char &c)
{
    return {Step::Leave, c};
}
Step Fires(Timer t)
{
    return {Step::Fire, 0, t};
}
Step BecomesFullyVisible()
{
    return {Step::FullyVisible};
}
Step WindowBlocked()
{
    return {Step::Blocked};
}

// The expected state after the last step: shows counts every balloon shown along the way, and
// runningAfter must match exactly, so a timer left running by mistake fails the row.
struct Case
{
    const char *what;
    std::vector<Step> steps;
    char balloonFor; // 0: no balloon
    int shows;
    std::map<Timer, int> runningAfter;
    friend void PrintTo(const Case &c, std::ostream *out) { *out << c.what; }
};

class HintStateMachineRow : public testing::TestWithParam<Case>
{
protected:
    // Plays the row's steps; false when a step fires a timer that is not running.
    bool Play(HintStateMachine &machine)
    {
        for (const Step &step : GetParam().steps) {
            switch (step.kind) {
            case Step::Enter:
                machine.PointerEntered(step.control == A ? &A : &B);
                break;
            case Step::Leave:
                machine.PointerLeft(step.control == A ? &A : &B);
                break;
            case Step::Fire:
                // A timer fires once, so its entry goes before the machine hears of it. Erasing
                // afterwards would also remove a timer that the machine restarts while handling
                // the event.
                if (!effects.running.erase(step.timer))
                    return false;
                machine.TimerElapsed(step.timer);
                break;
            case Step::FullyVisible:
                machine.BalloonFullyVisible();
                break;
            case Step::Blocked:
                machine.WindowBlocked();
                break;
            }
        }
        return true;
    }

    RecordingEffects effects;
};

TEST_P(HintStateMachineRow, followsThePointerAndTheTimers)
{
    const Case &c = GetParam();
    HintStateMachine machine(effects, 200, 3000);
    ASSERT_TRUE(Play(machine)) << "a timer fired that was not running";
    // Turns the row's letter back into the address that Play passed in, with 0 becoming null.
    const void *expected = c.balloonFor == A ? &A : c.balloonFor == B ? &B : nullptr;
    EXPECT_EQ(effects.balloon, expected);
    // The machine's own idea of the balloon's control must agree with what it told the recorder.
    EXPECT_EQ(machine.BalloonControl(), expected);
    EXPECT_EQ(effects.shows, c.shows);
    EXPECT_EQ(effects.running, c.runningAfter);
}

// Where one control replaces another, A is shown, its pointer leaves and B is entered with no
// timer fired between: shows reaches 2, and the empty map proves that neither the leaving nor the
// hide-after timer survives. HideAfter is absent because B's balloon has not been reported fully
// visible. In the last row A is entered again without a leave step, so blocking must make the
// machine forget that the pointer was on A.
INSTANTIATE_TEST_SUITE_P(
    Steps, HintStateMachineRow,
    testing::ValuesIn(std::vector<Case>{
        {"entering starts the delay and shows nothing yet",
         {Enters(A)},
         0,
         0,
         {{Timer::Delay, 200}}},
        {"the balloon shows when the delay has passed", {Enters(A), Fires(Timer::Delay)}, A, 1, {}},
        {"leaving within the delay shows nothing", {Enters(A), Leaves(A)}, 0, 0, {}},
        {"the hide-after time runs from the moment it is fully visible",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible()},
         A,
         1,
         {{Timer::HideAfter, 3000}}},
        {"it hides when the hide-after time has passed",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter)},
         0,
         1,
         {}},
        {"after timing out it returns only when the pointer leaves and enters again",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter), Leaves(A),
          Enters(A), Fires(Timer::Delay)},
         A,
         2,
         {}},
        {"leaving the control hides it",
         {Enters(A), Fires(Timer::Delay), Leaves(A), Fires(Timer::Leaving)},
         0,
         1,
         {}},
        {"entering another hinted control replaces it without a new delay",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Leaves(A), Enters(B)},
         B,
         2,
         {}},
        {"after a time-out the next control waits for its delay again",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter), Leaves(A),
          Enters(B)},
         0,
         1,
         {{Timer::Delay, 200}}},
        {"once hidden, the next control waits for its delay again",
         {Enters(A), Fires(Timer::Delay), Leaves(A), Fires(Timer::Leaving), Enters(B)},
         0,
         1,
         {{Timer::Delay, 200}}},
        {"a modal window blocking the window hides the balloon",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), WindowBlocked()},
         0,
         1,
         {}},
        {"a modal window blocking the window drops a balloon still waiting",
         {Enters(A), WindowBlocked()},
         0,
         0,
         {}},
        {"once the window was blocked the balloon waits for its delay again",
         {Enters(A), Fires(Timer::Delay), WindowBlocked(), Enters(A)},
         0,
         1,
         {{Timer::Delay, 200}}},
    }),
    support::RowNamed());

class HintStateMachineHideAfter : public testing::TestWithParam<int>
{
};

// A hide-after time of 0 or less (the balloon's default is -1) starts no timer: the balloon stays
// until the pointer leaves.
TEST_P(HintStateMachineHideAfter, ofZeroOrLessKeepsTheBalloonUntilThePointerLeaves)
{
    RecordingEffects effects;
    HintStateMachine machine(effects, 200, GetParam());
    machine.PointerEntered(&A);
    // Called directly rather than through Play, so nothing in the test removes the Delay entry;
    // the map is empty below only if the machine stops that timer itself.
    machine.TimerElapsed(Timer::Delay);
    machine.BalloonFullyVisible();
    EXPECT_TRUE(effects.running.empty());
    EXPECT_EQ(effects.balloon, &A);
    machine.PointerLeft(&A);
    machine.TimerElapsed(Timer::Leaving);
    EXPECT_EQ(effects.balloon, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Times, HintStateMachineHideAfter, testing::Values(0, -1),
                         [](const testing::TestParamInfo<int> &info) {
                             // Test names accept only letters, digits and underscores, so -1
                             // cannot be used as it is. Names must also be unique within the
                             // suite, and any value other than 0 gets the second one, so another
                             // value needs its own name here.
                             return info.param == 0 ? std::string("zero")
                                                    : std::string("theDefaultMinusOne");
                         });

// Leaving fades the balloon out; a modal window takes it away at once, even one still fading.
TEST(HintStateMachine, aBlockedWindowLosesItsBalloonWithoutFading)
{
    RecordingEffects effects;
    HintStateMachine machine(effects, 200, 3000);
    machine.PointerEntered(&A);
    machine.TimerElapsed(Timer::Delay);
    machine.PointerLeft(&A);
    machine.TimerElapsed(Timer::Leaving);
    EXPECT_EQ(effects.lastHiding, HintStateMachine::Hiding::FadingOut);
    // The recorder's balloon is already null by now, so the check below passes only if the machine
    // asks for hiding a second time, after the fade-out was requested.
    machine.WindowBlocked();
    EXPECT_EQ(effects.lastHiding, HintStateMachine::Hiding::AtOnce);
}

} // namespace

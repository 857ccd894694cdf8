/*
 * Runs HintStateMachine without real timers or windows. Each case is a list of steps fed to a
 * fresh machine, which answers through RecordingEffects; that object keeps the timers now running,
 * the control whose balloon shows and the number of times one was shown. After the last step these
 * are compared with the case, so a timer left running by mistake fails it as well.
 */
#include "components/hints/HintStateMachine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using components::HintStateMachine;
using Timer = HintStateMachine::Timer;

// Records what the machine asks for: the running timers and the balloon on screen.
class RecordingEffects : public HintStateMachine::Effects
{
public:
    // Starting a timer that already runs replaces its time, so there is one entry for each timer.
    void StartTimer(Timer timer, int ms) override { running[timer] = ms; }
    void StopTimer(Timer timer) override { running.erase(timer); }
    void ShowBalloon(HintStateMachine::Control control) override
    {
        balloon = control;
        ++shows;
    }
    // Null stands for no balloon; shows keeps its count, which tells "shown, then hidden" from
    // "never shown".
    void HideBalloon() override { balloon = nullptr; }

    std::map<Timer, int> running;
    HintStateMachine::Control balloon = nullptr;
    int shows = 0;
};

// The machine is given the addresses as controls; the letters let the tables name them.
const char A = 'A', B = 'B';

// control matters only to Enter and Leave, timer only to Fire.
struct Step
{
    enum Kind { Enter, Leave, Fire, FullyVisible } kind;
    char control = 0;
    Timer timer = Timer::Delay;
};

Step Enters(const char &c) { return {Step::Enter, c}; }
Step Leaves(const char &c) { return {Step::Leave, c}; }
Step Fires(Timer t) { return {Step::Fire, 0, t}; }
Step BecomesFullyVisible() { return {Step::FullyVisible}; }

struct Case
{
    const char *what;
    std::vector<Step> steps;
    char balloonFor; // 0: no balloon
    int shows;
    std::map<Timer, int> runningAfter;
};

TEST(HintStateMachine, followsThePointerAndTheTimers)
{
    // In the replacement case, A's balloon is up with HideAfter running when the pointer moves to
    // B: shows becomes 2 at once, and the empty map says that no timer is left over.
    const Case cases[] = {
        {"entering starts the delay and shows nothing yet", {Enters(A)}, 0, 0,
         {{Timer::Delay, 200}}},
        {"the balloon shows when the delay has passed", {Enters(A), Fires(Timer::Delay)}, A, 1,
         {}},
        {"leaving within the delay shows nothing", {Enters(A), Leaves(A)}, 0, 0, {}},
        {"the hide-after time runs from the moment it is fully visible",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible()}, A, 1,
         {{Timer::HideAfter, 3000}}},
        {"it hides when the hide-after time has passed",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter)}, 0, 1,
         {}},
        {"after timing out it returns only when the pointer leaves and enters again",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter),
          Leaves(A), Enters(A), Fires(Timer::Delay)},
         A, 2, {}},
        {"leaving the control hides it",
         {Enters(A), Fires(Timer::Delay), Leaves(A), Fires(Timer::Leaving)}, 0, 1, {}},
        {"entering another hinted control replaces it without a new delay",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Leaves(A), Enters(B)}, B, 2,
         {}},
        {"after a time-out the next control waits for its delay again",
         {Enters(A), Fires(Timer::Delay), BecomesFullyVisible(), Fires(Timer::HideAfter),
          Leaves(A), Enters(B)},
         0, 1, {{Timer::Delay, 200}}},
        {"once hidden, the next control waits for its delay again",
         {Enters(A), Fires(Timer::Delay), Leaves(A), Fires(Timer::Leaving), Enters(B)}, 0, 1,
         {{Timer::Delay, 200}}},
    };
    for (const Case &c : cases) {
        RecordingEffects effects;
        // The delay of 200 ms and the hide-after time of 3000 ms reappear in the expected timers.
        HintStateMachine machine(effects, 200, 3000);
        for (const Step &step : c.steps) {
            switch (step.kind) {
            case Step::Enter:
                machine.PointerEntered(step.control == A ? &A : &B);
                break;
            case Step::Leave:
                machine.PointerLeft(step.control == A ? &A : &B);
                break;
            case Step::Fire:
                // Keeps the tables honest: a timer can fire only if the machine started it and has
                // not stopped it.
                ASSERT_TRUE(effects.running.count(step.timer)) << c.what << ": timer not running";
                // Removed before the machine is told, so that a timer it starts again in reply
                // stays recorded.
                effects.running.erase(step.timer);
                machine.TimerElapsed(step.timer);
                break;
            case Step::FullyVisible:
                machine.BalloonFullyVisible();
                break;
            }
        }
        const void *expected = c.balloonFor == A ? &A : c.balloonFor == B ? &B : nullptr;
        EXPECT_EQ(effects.balloon, expected) << c.what;
        EXPECT_EQ(machine.BalloonControl(), expected) << c.what;
        EXPECT_EQ(effects.shows, c.shows) << c.what;
        EXPECT_EQ(effects.running, c.runningAfter) << c.what;
    }
}

} // namespace

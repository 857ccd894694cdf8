"""Hints on a real X server, in both looks: when they map, where, what they look like, when they go."""

import time

import pytest

import layout
from screen_reader import ScreenReader
from stage import stays_absent_for, wait_until

HINTED = [c for c in layout.controls() if c.hint is not None]
UNHINTED = [c for c in layout.controls() if c.hint is None]
PALE_YELLOW = (0xFF, 0xFF, 0xE1)


def hints(stage):
    """Mapped pop-up windows: a hint is the only override-redirect window the program maps."""
    return [(shown.window, shown.frame) for shown in stage.shown() if shown.pop_up]


def rest_on(stage, program, name):
    """Moves the pointer onto a control and returns the moment it arrived."""
    stage.move(*program.centre_of(name))
    return time.monotonic()


def leave_everything(stage):
    stage.move(1, 1)
    wait_until(lambda: not hints(stage), timeout=2, what="no hint")


@pytest.mark.parametrize("style", [None, "windows"], ids=["visual-styles", "classic"])
def test_hint_shows_after_the_delay_stays_three_seconds_and_is_replaced_at_once(bare_stage, style):
    stage = bare_stage
    stage.move(1, 1)
    program = stage.program(style=style)

    arrived = rest_on(stage, program, "Button1")
    assert stays_absent_for(lambda: hints(stage), 0.1), "a hint showed before its 200 ms delay"
    shown = wait_until(lambda: hints(stage), timeout=3, what="the hint of Button1")
    appeared = time.monotonic()
    # Each moment is seen up to one poll late, so the bounds allow a few tens of milliseconds.
    assert appeared - arrived >= 0.15

    window, geometry = shown[0]

    def drawn():  # a window is mapped a moment before its first paint lands
        rows = stage.pixels(geometry.x, geometry.y, geometry.width, geometry.height)
        middle = rows[geometry.height // 2]
        if style == "windows":  # a plain pale-yellow box with a thin black frame
            return (middle[2] == PALE_YELLOW and middle[0] == (0, 0, 0)
                    and rows[0][geometry.width // 2] == (0, 0, 0))
        return (PALE_YELLOW not in {pixel for row in rows for pixel in row}
                and middle[geometry.width // 2] != (0, 0, 0))
    wait_until(drawn, timeout=1, what="the hint's look")

    # It stays up, unflickering, well past a second, then goes a little over 3 s after it came.
    assert stays_absent_for(lambda: not hints(stage), 1.5), \
        "the hint went away while the pointer rested on its control"
    wait_until(lambda: not hints(stage), timeout=6, what="the hint to time out")
    gone = time.monotonic()
    assert 2.9 <= gone - appeared <= 4.5, f"the hint stayed {gone - appeared:.2f} s"

    # A timed-out hint comes back only after leaving and entering again.
    assert stays_absent_for(lambda: hints(stage), 0.6), "a timed-out hint came back"
    leave_everything(stage)
    rest_on(stage, program, "Button1")
    first = wait_until(lambda: hints(stage), timeout=3, what="the hint on re-entering")[0][1]

    # Moving straight to another hinted control replaces the hint without a new delay.
    moved = rest_on(stage, program, "CheckBox1")
    replaced = wait_until(
        lambda: [g for _, g in hints(stage) if (g.x, g.y) != (first.x, first.y)],
        timeout=3, what="the check box's hint")
    assert time.monotonic() - moved < 0.15, "the replacing hint waited for a new delay"
    assert replaced

    program.process.terminate()


@pytest.mark.parametrize("control", UNHINTED, ids=[c.name for c in UNHINTED])
def test_controls_without_a_hint_show_none(bare_stage, control):
    stage = bare_stage
    stage.move(1, 1)
    program = stage.program(style="windows")
    stage.move(*program.centre_of(control.name))
    assert stays_absent_for(lambda: hints(stage), 0.6), f"{control.name} showed a hint"
    program.process.terminate()


@pytest.mark.parametrize("control", HINTED, ids=[c.name for c in HINTED])
@pytest.mark.parametrize("style", [None, "windows"], ids=["visual-styles", "classic"])
def test_every_hinted_control_shows_its_own_text(reading_stage, style, control):
    stage = reading_stage
    stage.move(1, 1)
    program = stage.program(style=style)
    reader = ScreenReader(program)

    def hint_text():
        for index in range(reader.application.childCount):
            window = reader.application.getChildAtIndex(index)
            if window.name != "Pelquin Magic!" and reader.has_state(window, "showing"):
                return window.name
        return None

    wait_until(lambda: hint_text() is None, timeout=3, what="no hint")
    rest_on(stage, program, control.name)
    assert stays_absent_for(lambda: hint_text() is not None, 0.1), \
        f"{control.hint!r} showed before its delay"
    assert wait_until(hint_text, timeout=3, what=f"the hint {control.hint!r}") == control.hint
    program.process.terminate()

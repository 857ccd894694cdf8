"""The task dialog and the click guard's notice on every kind of stage: each stands above the
window it blocks, also after a click on that window, and closes with Escape; Alt+F4 then
ends the program with exit code 0. What stands above what is read from the display server."""

import datetime

import pytest

from stage import settled, wait_until

START = datetime.datetime(2026, 12, 16, 9, 30)
TITLE = "Pelquin Magic!"  # the window's, and the task dialog's
NOTICE = "Notice!"
EMPTY_SPACE = (10, 240)  # of the window's client area, clear of every control and of the notice


class StackedBelow(AssertionError):
    """The display server put a window below the one it blocks."""


@pytest.mark.parametrize("opened_by", ["the task dialog", "the notice"])
def test_a_modal_window_stays_above_the_window_it_blocks(stage, request, opened_by):
    if stage.kind == "sway":
        request.applymarker(pytest.mark.xfail(
            strict=True, raises=StackedBelow,
            reason="sway raises a clicked floating window above the windows that name it as "
            "their parent (1.7 and 1.10 alike), and offers no protocol for modal dialogs: what "
            "stays on top is the compositor's decision"))
    stage.move(5, 5)
    program = stage.program(clock=stage.wall_clock(START))
    program.stands_still()
    button = program.centre_of("Button2" if opened_by == "the task dialog" else "Button1")
    stage.click(*button)
    if opened_by == "the notice":  # a second click at the same moment of the wall clock
        stage.click(*button)
    title = TITLE if opened_by == "the task dialog" else NOTICE
    wait_until(lambda: program.others().get(title), what=opened_by)
    assert program.stacking()[-1] == title, f"{opened_by} did not come up on top"

    # A blocked window takes no click, but the display server may still raise it.
    stage.click(*program.at(*EMPTY_SPACE))
    order = settled(program.stacking, interval=0.1, what="the windows' order")
    if order[-1] != title:
        raise StackedBelow(f"{opened_by} went behind the window it blocks: {order}")

    stage.key("Escape")
    wait_until(lambda: not program.others(), what=f"{opened_by} to close")
    stage.key("alt+F4")
    assert program.wait(timeout=10) == 0, program.log()

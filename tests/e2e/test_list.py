"""The list on a real X server: its fixed row stays put, it scrolls by whole rows, and appending a
line never scrolls it, whether it shows its top, its middle or its end."""

import time

from stage import Program, faked_clock, wait_until

GRID = (296, 39, 204, 279)        # client rectangle of the list
VIEW = (297, 40, 180, 277)        # inside its frame, left of the scroll bar
SCROLL_BAR = (480, 40, 19, 277)  # the vertical scroll bar, with a little of the view
ROW = 24
WHOLE = 11 * ROW  # the fixed row and ten normal rows fit whole; the last 13 pixels show a part
FAST_CLOCK = faked_clock("+0 x10")  # ten times faster: clicks 0.15 s apart are 1.5 s apart


def capture(stage, program, rect):
    x, y = program.at(rect[0], rect[1])
    return stage.pixels(x, y, rect[2], rect[3])


def band(view, index):
    """Row band `index` of a captured view: 0 is the fixed row."""
    return view[index * ROW:(index + 1) * ROW]


def settled(stage, program, rect):
    """The rectangle's pixels once two captures in a row agree."""
    previous = [capture(stage, program, rect)]

    def still():
        current = capture(stage, program, rect)
        if current == previous[0]:
            return current
        previous[0] = current
        return None
    return wait_until(still, timeout=10, interval=0.15, what="the view to settle")


def wheel(stage, program, notches):
    stage.move(*program.at(GRID[0] + 90, GRID[1] + 150))
    stage.xdotool("click", "--repeat", abs(notches), "--delay", 40, 5 if notches > 0 else 4)


def add_line(stage, program):
    stage.click(*program.at(422 + 39, 8 + 12))
    stage.move(1, 1)  # no hint over the list
    time.sleep(0.2)  # past the guard's second on the fast clock


def test_fixed_row_stays_rows_scroll_whole_and_appends_never_scroll(bare_stage):
    stage = bare_stage
    program = Program(stage, extra_env=FAST_CLOCK)
    stage.key("Tab", "Tab")
    stage.type("du")  # type-ahead picks "dupe string": lines of one to fifteen "A"s
    for _ in range(20):
        add_line(stage, program)
    top = settled(stage, program, VIEW)
    assert band(top, 2) != band(top, 1), "the lines did not arrive"

    # A wheel notch scrolls three whole rows beneath the fixed row, which stays where it was.
    wheel(stage, program, 1)
    scrolled = settled(stage, program, VIEW)
    assert band(scrolled, 0) == band(top, 0), "the fixed row scrolled"
    for index in range(1, 8):
        assert band(scrolled, index) == band(top, index + 3), f"row band {index} is not whole"

    # Appending in the middle, at the end and at the top of the list moves nothing in view.
    bar = settled(stage, program, SCROLL_BAR)
    add_line(stage, program)
    assert settled(stage, program, VIEW) == scrolled, "an append scrolled the middle of the list"
    assert settled(stage, program, SCROLL_BAR) != bar, "the scroll bar missed the new row"

    wheel(stage, program, 10)
    end = settled(stage, program, VIEW)
    assert band(end, 0) == band(top, 0)
    bar = settled(stage, program, SCROLL_BAR)
    wheel(stage, program, 1)
    assert settled(stage, program, VIEW) == end, "scrolled past the end"
    assert settled(stage, program, SCROLL_BAR) == bar, "the thumb moved at the end of its track"
    add_line(stage, program)
    appended = settled(stage, program, VIEW)
    # The whole rows stay; the new row only shows in the strip left beneath the last one.
    assert appended[:WHOLE] == end[:WHOLE], "an append scrolled the end of the list"
    assert appended[WHOLE:] != end[WHOLE:], "the new row is missing from the strip beneath"
    assert settled(stage, program, SCROLL_BAR) != bar, "the scroll bar missed the new row"
    wheel(stage, program, 1)
    after = settled(stage, program, VIEW)
    assert band(after, 1) == band(end, 2), "the new row did not come in a whole row at a time"

    wheel(stage, program, -20)
    assert settled(stage, program, VIEW) == top, "back at the top the view differs"
    add_line(stage, program)
    assert settled(stage, program, VIEW) == top, "an append scrolled the top of the list"

    program.process.terminate()

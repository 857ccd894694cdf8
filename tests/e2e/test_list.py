"""The list on a real X server: its fixed row stays put, it scrolls by whole rows, and appending a
line never scrolls it, whether it shows its top, its middle or its end."""

import datetime

import layout
from screen_reader import ScreenReader
from stage import wait_until
from stage import settled as stage_settled

GRID = layout.control("StringGrid1")
LEFT, TOP, WIDTH, HEIGHT = GRID.rect
VIEW = (LEFT + 1, TOP + 1, WIDTH - 24, HEIGHT - 2)  # inside the frame, left of the scroll bar
SCROLL_BAR = (LEFT + WIDTH - 20, TOP + 1, 19, HEIGHT - 2)  # with a little of the view
ROW = GRID.properties["DefaultRowHeight"]
WHOLE = (VIEW[3] // ROW) * ROW  # rows that fit whole; beneath them a part of one shows
PAST_THE_GUARD = 3  # seconds of the program's wall clock between two clicks


def capture(stage, program, rect):
    x, y = program.at(rect[0], rect[1])
    return stage.pixels(x, y, rect[2], rect[3])


def band(view, index):
    """Row band `index` of a captured view: 0 is the fixed row."""
    return view[index * ROW:(index + 1) * ROW]


def settled(stage, program, rect):
    """The rectangle's pixels once two captures in a row agree with no pop-up on the screen: the
    pointer passes over Add Strings to click it, and on a slow run its balloon can come up over
    the top of the list before the pointer's leaving reaches the program."""
    def unhinted():
        pixels = capture(stage, program, rect)
        return None if any(shown.pop_up for shown in stage.shown()) else pixels
    return stage_settled(unhinted, timeout=10, interval=0.15, what="the view to settle")


def wheel(stage, program, notches):
    stage.move(*program.centre_of("StringGrid1"))
    stage.xdotool("click", "--repeat", abs(notches), "--delay", 40, 5 if notches > 0 else 4)


def test_fixed_row_stays_rows_scroll_whole_and_appends_never_scroll(reading_stage):
    stage = reading_stage
    clock = stage.wall_clock(datetime.datetime(2026, 12, 16, 9, 30))
    program = stage.program(clock=clock)
    reader = ScreenReader(program)
    table = reader.find("Lines", "table")

    def add_line():
        """Adds a line with Add Strings; the clock moves on only once the line is in."""
        rows = reader.rows(table)
        clock.advance(PAST_THE_GUARD)
        stage.click(*program.centre_of("Button1"))
        stage.move(1, 1)  # no hint over the list
        wait_until(lambda: reader.rows(table) == rows + 1, what="the new line")

    # With no window manager the keyboard follows the pointer: it rests on the list, unhinted.
    stage.move(*program.centre_of("StringGrid1"))
    stage.key("Tab", "Tab")
    stage.type("du")  # type-ahead picks "dupe string": lines of one to fifteen "A"s
    wait_until(lambda: reader.find(role="combo box").name == "dupe string", what="dupe string")
    for _ in range(20):
        add_line()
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
    add_line()
    assert settled(stage, program, VIEW) == scrolled, "an append scrolled the middle of the list"
    assert settled(stage, program, SCROLL_BAR) != bar, "the scroll bar missed the new row"

    wheel(stage, program, 10)
    end = settled(stage, program, VIEW)
    assert band(end, 0) == band(top, 0)
    bar = settled(stage, program, SCROLL_BAR)
    wheel(stage, program, 1)
    assert settled(stage, program, VIEW) == end, "scrolled past the end"
    assert settled(stage, program, SCROLL_BAR) == bar, "the thumb moved at the end of its track"
    add_line()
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
    add_line()
    assert settled(stage, program, VIEW) == top, "an append scrolled the top of the list"

    program.process.terminate()

"""A seeded storm of random input against the real program: clicks, double-clicks, wheel steps
and keys over the window and beyond it, dialogs and notices coming and going with it. Afterwards
the program must still answer, every line in its list must have one of the seven forms, nothing
may have been reported by the sanitizers, and closing the window must end it with exit code 0.

The program's wall clock starts on a day the seed picks and moves with the storm's own rhythm,
so that the click guard meets the same rhythm on every replay.

PELQUIN_STORM_SECONDS sets how long (60 by default), PELQUIN_STORM_SEED replays a run."""

import datetime
import os
import random
import re
import tempfile
import time

import layout
from screen_reader import ScreenReader
from stage import wait_until
from x_stage import SCREEN

LINE_FORMS = [
    r"days this year = 36[56]",
    r"weeks this year = 5[23]",
    r"this is week #(?:[1-9]|[1-4]\d|5[0-3])",
    r"milliseconds today: (?:0|[1-9]\d{0,7})",
    r"(?:one|two|three|four|five|six|seven)",
    r"A{1,15}",
    r"(?:NOT )?checked",
]
KEYS = ["Tab", "shift+Tab", "Return", "space", "Escape", "Up", "Down", "Left", "Right", "Prior",
        "Next", "Home", "End", "alt+Down", "a", "c", "d", "m", "r", "t", "w", "x"]
SANITIZER_REPORTS = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")
MARGIN = 60  # pixels beyond the window's edges
TITLE_BAR = 24  # left alone: a double-click there would only maximise the window
RESTS = [0.02, 0.1, 0.3, 0.7]  # seconds between two actions, a person's rhythm
PAST_THE_GUARD = 3  # seconds of the program's wall clock between two clicks
TYPE_AHEAD_PAUSE = 0.6  # seconds without a key: the next one starts a new prefix


def storm_actions(rng, width, height):
    """Random actions, each (kind, arguments), over the client area and around it."""
    while True:
        roll = rng.random()
        x = rng.randrange(-MARGIN, width + MARGIN)
        above = 0 if -TITLE_BAR <= x < width + TITLE_BAR else -MARGIN  # never on the title bar
        y = rng.randrange(above, height + MARGIN)
        inside = 0 <= x < width and 0 <= y < height
        if roll < 0.35:
            yield "click", (x, y, 1 if not inside or rng.random() < 0.8 else 3, 1)
        elif roll < 0.45:
            yield "click", (x, y, 1, 2)
        elif roll < 0.55 and inside:
            yield "wheel", (x, y, rng.choice([4, 5]))
        else:
            yield "key", (rng.choice(KEYS),)


def centre_on_screen(node):
    """Where a person sees a control: the centre of its extents on the screen, wherever the storm
    left the window and whatever size it gave it (a maximised window moves and stretches its
    anchored controls away from their places in the layout)."""
    box = node.queryComponent().getExtents(0)
    return box.x + box.width // 2, box.y + box.height // 2


def add_a_known_line(stage, program, reader, clock, replay, screenshot):
    """A line of a known form added as a person adds one: the drop-down list opened, "dupe
    string" picked by typing, Add Strings clicked. Each control is clicked where the screen shows
    it, wherever the storm left the window and whatever size it gave it. When a step does not come,
    the failure says what the program showed, the screen saved to the screenshot's path."""
    table = reader.find("Lines", "table")
    rows = reader.rows(table)
    combo = reader.find(role="combo box")

    def window_size():
        geometry = program.window.get_geometry()
        return f"{geometry.width} x {geometry.height}"

    def seen(condition, what):
        """Waits for the condition, and says what the program showed if it does not hold."""
        try:
            wait_until(condition, what=f"{what} ({replay})")
        except AssertionError as failure:
            guard = [line for line in program.log().splitlines() if "pelquinmagic.guard" in line]
            stage.screenshot(screenshot)
            raise AssertionError(
                f"{failure}\nThe screen: {screenshot}. The window is {window_size()}. "
                f"The list holds {combo.name!r}, expanded: "
                f"{reader.has_state(combo, 'expanded')}; the focus is on {reader.focused()!r}; "
                f"windows up: {sorted(program.others())}, a pop-up shown: "
                f"{stage.pop_up_shown()}; the program's wall clock: {clock.moment}; the guard's "
                f"last answers:\n" + "\n".join(guard[-5:])) from None

    stage.click(*centre_on_screen(combo))  # the drop-down list opens
    seen(lambda: reader.has_state(combo, "expanded"), "the open list")
    stage.type("dup", rest=TYPE_AHEAD_PAUSE)
    stage.key("Return")
    seen(lambda: not reader.has_state(combo, "expanded"), "the list to close")
    clock.advance(PAST_THE_GUARD)
    stage.click(*centre_on_screen(reader.find("Add Strings", "push button")))
    seen(lambda: reader.rows(table) == rows + 1, "a line to be added")
    assert re.fullmatch("A{1,15}", reader.cell(table, rows)), replay


def test_random_input_leaves_the_program_whole(managed_stage):
    seconds = float(os.environ.get("PELQUIN_STORM_SECONDS", "60"))
    seed = int(os.environ.get("PELQUIN_STORM_SEED") or random.SystemRandom().randrange(2**32))
    print(f"storm seed {seed}, {seconds:g} s (replay: scripts/storm {seconds:g} {seed})", flush=True)
    replay = f"seed {seed}: replay with scripts/storm {seconds:g} {seed}"

    stage = managed_stage
    stage.move(1, 1)
    rng = random.Random(seed)
    day = datetime.date(1990, 1, 1) + datetime.timedelta(days=rng.randrange(365 * 50))
    clock = stage.wall_clock(datetime.datetime.combine(day, datetime.time(9, 30)))
    # The guard says of each click what it saw, for the report of a failed last step.
    stage.env["QT_LOGGING_RULES"] = "pelquinmagic.guard.debug=true"
    program = stage.program(clock=clock)
    # As a person waits for the window to stand where it opens before using it: on a busy machine
    # it is first seen a few pixels off, and a first click near its top would land on the title bar.
    stage.centred_frame(program.window, what=f"the window in its place ({replay})")
    end = time.monotonic() + seconds
    actions = storm_actions(rng, layout.window().rect.width, layout.window().rect.height)
    count = 0
    while time.monotonic() < end:
        assert program.process.poll() is None, f"the program ended ({replay}):\n{program.log()}"
        kind, arguments = next(actions)
        rest = rng.choice(RESTS) if count else 0
        clock.advance(rest)
        if kind == "click":
            x, y, button, repeat = arguments
            stage.click(*program.at(x, y), button=button, repeat=repeat, rest=rest)
        elif kind == "wheel":
            x, y, button = arguments
            stage.click(*program.at(x, y), button=button, rest=rest)
        else:
            stage.key(*arguments, rest=rest)
        count += 1
    print(f"{count} actions", flush=True)

    # Whatever is up goes, as a person makes it go. The storm may have left the focus on the
    # desktop, where Escape reaches no window: a click on the window's empty space brings the
    # program to the front first, then dialogs and notices close with Escape, an open list too.
    reader = ScreenReader(program)
    stage.click(*program.at(*layout.empty_point()))

    def nothing_up():
        """One Escape more while anything is up (a balloon goes by itself once the pointer has
        left its control); true once nothing is."""
        assert program.process.poll() is None, f"the program ended ({replay}):\n{program.log()}"
        if program.others() or stage.pop_up_shown():
            stage.key("Escape")
            return False
        return True
    wait_until(nothing_up, interval=0.2, what=f"everything to close with Escape ({replay})")

    # It still answers: a known line can be added.
    add_a_known_line(stage, program, reader, clock, replay,
                     os.path.join(tempfile.gettempdir(), f"storm-{seed}.png"))

    # Below the column header: the blank line, then the lines added.
    table = reader.find("Lines", "table")
    lines = [reader.cell(table, row) for row in range(reader.rows(table))]
    assert reader.column_header(table, 0) == lines[0] == "", replay
    for row, line in enumerate(lines[1:], start=1):
        assert any(re.fullmatch(form, line) for form in LINE_FORMS), f"row {row}: {line!r} ({replay})"

    stage.key("alt+F4")
    assert program.wait(timeout=30) == 0, f"exit code ({replay}):\n{program.log()}"
    assert not SANITIZER_REPORTS.search(program.log()), f"{replay}:\n{program.log()}"


def test_a_line_is_added_as_a_person_would_on_a_maximised_window(managed_stage):
    """The storm's last step on a window the storm maximised (a double-click on the title bar, as a
    storm's first click may land there), where the anchored controls have moved and stretched away
    from their places in the layout."""
    stage = managed_stage
    clock = stage.wall_clock(datetime.datetime(2027, 1, 4, 9, 30))
    program = stage.program(clock=clock)
    x, y, width, _ = stage.centred_frame(program.window, what="the window in its place")
    stage.click(x + width // 2, y + 10, repeat=2)
    wait_until(lambda: program.window.get_geometry().width == SCREEN[0], what="the window maximised")
    reader = ScreenReader(program)
    add_a_known_line(stage, program, reader, clock, "on a maximised window",
                     os.path.join(tempfile.gettempdir(), "storm-maximised.png"))

    stage.key("alt+F4")
    assert program.wait(timeout=30) == 0, program.log()

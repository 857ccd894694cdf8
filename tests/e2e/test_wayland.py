"""The program on native Wayland sessions (a headless sway, and KWin): balloons beside their control
wherever the pointer came from and wherever the window is; the notice and the task dialog given the
window to stand above; on KWin, the program's icon in its title bar, found through the desktop
entry. Every place is read from the screen and the compositor, and what the program asks of the
compositor from the protocol, never from the program's own idea of it."""

import datetime
from pathlib import Path

import pytest

import layout
from stage import settled, wait_until
from wayland_stage import SCREEN

HINTED = [c.name for c in layout.controls() if c.hint is not None]
TITLE = "Pelquin Magic!"  # the window's, and the task dialog's
NOTICE = "Notice!"
START = datetime.datetime(2026, 12, 16, 9, 30)
OUTSIDE = (5, 5)  # a point of the screen well away from the window
NEAR = 2  # pixels: how close the balloon's stem comes to the pointer
PAST_THE_GUARD = 3  # seconds of the program's wall clock between two clicks

pytestmark = pytest.mark.stages("sway", "kwin")


@pytest.fixture
def program(stage):
    stage.move(*OUTSIDE)
    return stage.program()


class Screen:
    """The screen around the window as it was with nothing shown over it, to find what comes up.
    Wide enough around the window for any balloon of its controls."""

    def __init__(self, stage, program, margin=340):
        self.stage, self.program = stage, program
        left, top, width, height = program.rect()
        right = min(left + width + margin, SCREEN[0])
        bottom = min(top + height + margin, SCREEN[1])
        left, top = max(left - margin, 0), max(top - margin, 0)
        self.rect = (left, top, right - left, bottom - top)
        self.empty = settled(lambda: stage.capture(*self.rect), interval=0.05)

    def shown_over(self):
        """The points that differ from the empty screen, once the screen is still."""
        return settled(lambda: self.stage.capture(*self.rect), interval=0.05).differing(self.empty)

    def wait_empty(self):
        try:
            wait_until(lambda: not self.shown_over(), what="nothing over the window")
        except AssertionError as error:
            raise AssertionError(f"{error}: {self.where(self.shown_over())}") from None

    def where(self, points):
        """Where points lie, on the screen and in the window's client coordinates."""
        if not points:
            return "nothing is over it any longer"
        left, top = min(x for x, _ in points), min(y for _, y in points)
        right, bottom = max(x for x, _ in points), max(y for _, y in points)
        try:
            x, y = self.program.client_origin()
        except StopIteration:  # the compositor lists the window no longer
            ended = self.program.process.poll()
            state = "still runs" if ended is None else f"ended with {ended}"
            return (f"the window is gone, and the program {state}; it printed: "
                    f"{self.program.log()[-3000:]}")
        return (f"{len(points)} points differ from the screen without it, from ({left}, {top}) "
                f"to ({right}, {bottom}), that is ({left - x}, {top - y}) to "
                f"({right - x}, {bottom - y}) in the window")


def distance(point, rect):
    """How far a point lies outside a rectangle (left, top, width, height); 0 inside."""
    left, top, width, height = rect
    dx = max(left - point[0], 0, point[0] - (left + width - 1))
    dy = max(top - point[1], 0, point[1] - (top + height - 1))
    return max(dx, dy)


def balloon(screen):
    """The points the balloon covers, once one shows."""
    return wait_until(screen.shown_over, timeout=5, what="the balloon")


def tip_to(pixels, rect):
    """How close the balloon comes to a rectangle: its stem's tip, when the stem points there."""
    return min(distance(pixel, rect) for pixel in pixels)


def balloon_points_at(stage, screen, name, pointer):
    """A control's balloon comes up pointing at the pointer, and goes once the pointer leaves."""
    assert tip_to(balloon(screen), (*pointer, 1, 1)) <= NEAR, \
        f"{name}'s balloon is not at the pointer"
    stage.move(*OUTSIDE)
    screen.wait_empty()


@pytest.mark.parametrize("name", HINTED)
@pytest.mark.parametrize("arrival", ["moved", "jumped"])
def test_each_balloon_shows_at_the_pointer_however_it_arrived(stage, program, arrival, name):
    screen = Screen(stage, program)
    target = program.centre_of(name)
    if arrival == "moved":
        start = program.at(-20, target[1] - program.client_origin()[1])  # left of the window
        stage.move(*start)
        stage.glide(start, target)
    else:  # straight from outside the window, with no motion over it
        stage.move(*target)
    balloon_points_at(stage, screen, name, target)


def test_the_next_controls_balloon_shows_beside_that_control(stage, program):
    screen = Screen(stage, program)
    stage.move(*program.centre_of("Button1"))
    balloon(screen)
    # Straight on to the check box, over the drop-down list's edge: no new delay, a new place.
    stage.glide(program.centre_of("Button1"), program.centre_of("CheckBox1"), steps=6)
    check_box = (*program.at(*layout.control("CheckBox1").rect[:2]),
                 *layout.control("CheckBox1").rect[2:])
    wait_until(lambda: tip_to(balloon(screen), check_box) <= NEAR,
               what="the balloon beside the check box")
    stage.move(*OUTSIDE)
    screen.wait_empty()  # and it goes when the pointer leaves


@pytest.mark.parametrize("name", ["Button1", "ProgressBar1", "TrackBar1"])
@pytest.mark.parametrize("corner", ["right", "bottom", "bottom right"])
def test_balloons_near_the_screens_edges_point_at_the_pointer(stage, program, corner, name):
    before = program.rect()
    # The frame's place: room is left for its borders and its title bar.
    x = SCREEN[0] - before[2] - 10 if "right" in corner else 100
    y = SCREEN[1] - before[3] - 40 if "bottom" in corner else 100
    stage.place_window(program.id, x, y)
    wait_until(lambda: program.rect() != before, what="the window near the edge")
    screen = Screen(stage, program)
    target = program.centre_of(name)
    stage.move(*target)
    balloon_points_at(stage, screen, name, target)


def open_the_notice(stage, program):
    """Two clicks on Add Strings at one moment of the program's clock: the second is refused.
    They go once the window stands still and the button's balloon has come up, as for a person
    who pauses on the button: the notice then opens over a window whose balloon is showing."""
    program.stands_still()
    stage.move(*OUTSIDE)
    screen = Screen(stage, program)
    button = program.centre_of("Button1")
    stage.move(*button)
    balloon(screen)
    stage.click(*button)
    stage.click(*button)
    return wait_until(lambda: program.others().get(NOTICE), what="the notice")


def test_the_window_is_known_by_the_id_of_its_desktop_entry(stage):
    """A desktop finds a Wayland window's icon, name and task-bar entry through the desktop entry
    whose id is the window's app id."""
    entry, = (Path(__file__).resolve().parents[2] / "packaging").glob("*.desktop")
    program = stage.program(protocol=True)
    assert set(wait_until(program.app_ids, what="an app id")) == {entry.stem}


def test_the_notice_and_the_task_dialog_ask_to_stand_above_the_window(stage):
    program = stage.program(clock=stage.wall_clock(START), protocol=True)
    program.stands_still()
    stage.click(*program.centre_of("Button2"))
    wait_until(lambda: program.others().get(TITLE), what="the task dialog")
    stage.key("Escape")
    wait_until(lambda: not program.others(), what="the task dialog to close")
    open_the_notice(stage, program)
    # The notice has no owner, yet it names the window for stacking; so does the dialog.
    assert program.toplevels() == [(TITLE, None), (TITLE, TITLE), (NOTICE, TITLE)]


def star(pixel):
    """The yellow of the program icon's star."""
    red, green, blue = pixel
    return red > 220 and 160 < green < 235 and blue < 100


def disc(pixel):
    """The purple of the disc behind it, in any of its shades."""
    red, green, blue = pixel
    return blue > 100 and red > green + 20 and blue > red


@pytest.mark.stages("kwin")
def test_the_title_bar_shows_the_programs_icon(stage):
    """KWin finds a window's icon through the desktop entry whose id is the window's app id: the
    title bar shows the program's star on its disc, where an unknown id would give a generic one."""
    program = stage.program()
    program.stands_still()
    left, top, width, _ = next(w["frame"] for w in stage.kwin_windows() if w["id"] == program.id)
    title_bar = settled(lambda: stage.capture(left, top, width, program.rect()[1] - top),
                        interval=0.05, what="the title bar")
    pixels = {title_bar.samples[i:i + 3] for i in range(0, len(title_bar.samples), 3)}
    assert any(star(p) for p in pixels) and any(disc(p) for p in pixels), \
        "the title bar shows no star on a purple disc"


def test_a_wheel_notch_moves_the_lines_drawn_by_whole_rows(stage):
    """The list scrolls on Wayland as on X: a notch moves the lines already drawn up by whole rows
    beneath the fixed row, which stays, and what comes in and what is moved together look as a
    full paint draws them: back at the top, the view is what it first was. (How many rows a notch
    takes is the compositor's and Qt's affair: sway and KWin send it as 15 pixels.)"""
    clock = stage.wall_clock(START)
    stage.move(*OUTSIDE)
    program = stage.program(clock=clock)
    program.stands_still()
    grid = layout.control("StringGrid1")
    row = grid.properties["DefaultRowHeight"]
    view = (grid.rect.left + 1, grid.rect.top + 1, grid.rect.width - 24, grid.rect.height - 2)

    def shown(rect):
        return stage.capture(*program.at(*rect[:2]), *rect[2:])

    # Type-ahead on the drop-down list picks "milliseconds today": with the program's clock moved
    # on between clicks, no line is like another.
    combo = layout.control("cmbDateStuff").rect
    before = shown(combo)
    stage.key("Tab", "Tab", "m", "i")
    wait_until(lambda: shown(combo) != before, what="milliseconds today picked")
    for _ in range(20):
        clock.advance(PAST_THE_GUARD)
        list_before = shown(grid.rect)
        stage.click(*program.centre_of("Button1"))
        stage.move(*OUTSIDE)  # no balloon over the list
        wait_until(lambda: shown(grid.rect) != list_before, what="the new line")

    def band(capture, index):
        size = row * capture.width * 3
        return capture.samples[index * size:(index + 1) * size]

    stage.move(*program.centre_of("StringGrid1"))
    top = settled(lambda: shown(view), interval=0.2, what="the list to settle")
    bands = view[3] // row  # whole ones
    stage.wheel(1)
    scrolled = settled(lambda: shown(view), interval=0.2, what="the list to scroll")
    assert band(scrolled, 0) == band(top, 0), "the fixed row moved"
    rows = [index for index in range(2, bands) if band(top, index) == band(scrolled, 1)]
    assert len(rows) == 1, "the first row beneath the fixed one is none the list showed before"
    by = rows[0] - 1
    for index in range(1, bands - by):
        assert band(scrolled, index) == band(top, index + by), \
            f"scrolled by {by} rows, row band {index} is not what the full paint drew"
    stage.wheel(-1)
    assert settled(lambda: shown(view), interval=0.2, what="the list back at the top") == top

"""What a blind user hears: the real program driven from the keyboard (and the pointer, for a
balloon), with Orca speaking into a file. The wall clock stands still, so the click guard refuses
a second press exactly when the scenario means it to."""

import datetime
import os

import pytest

import layout
from orca import Orca
from stage import wait_until
from x_stage import XStage

START = datetime.datetime(2009, 5, 21, 12, 0)  # 2009 has 53 weeks
PAST_THE_GUARD = 3  # seconds
QT_VERSION = tuple(int(part) for part in os.environ.get("PELQUIN_QT_VERSION", "6.4").split("."))
ANNOUNCES = QT_VERSION >= (6, 8)  # Qt's accessibility announcements


@pytest.fixture
def listening():
    """An X stage under a window manager with the accessibility bus, and Orca on it: one for each
    scenario, since Orca 48 at times follows no focus in a program that comes up just after
    another went."""
    stage = XStage(window_manager=True, accessibility=True)
    try:
        yield stage, Orca(stage)
    finally:
        stage.close()


@pytest.fixture
def started(listening):
    """The program on the listening stage, once Orca has heard it come up."""
    stage, orca = listening
    stage.move(1, 1)
    orca.mark()
    start = len(orca.utterances())
    clock = stage.wall_clock(START)
    program = stage.program(clock=clock)
    try:
        # The window's title as it becomes active, or the focus on Add Strings: Orca says both
        # as a rule, but lets one pass now and then. Every scenario's first key is heard for
        # what it reaches.
        orca.heard_any("Pelquin Magic!", "Add Strings", timeout=20)
        program.stands_still()
        yield stage, orca, program, clock
    finally:
        program.process.terminate()
        program.wait()
    print("\nOrca said:", " | ".join(orca.utterances()[start:]))


# Role words are compared as both Orca 43 ("push button") and 48 ("button") say them.


def press(stage, orca, *keys):
    orca.mark()
    stage.key(*keys)


def tab_to_task_dialog(stage, orca):
    """From Add Strings, one stop at a time: a key pressed before the last was heard may cut it
    short, and Orca 48 then and again leaves out the stop it lands on."""
    for heard in ["A nifty but useless checkbox", "Date function", "Progress control",
                  "Task Dialog"]:
        press(stage, orca, "Tab")
        orca.heard(heard)


def test_tab_reads_every_stop_in_order(started):
    stage, orca, program, _ = started
    for heard in [("A nifty but useless checkbox", "check box", "not checked"),
                  ("Date function", "combo box"),
                  ("Progress control", "slider"),
                  ("Task Dialog", "button"),
                  None,  # the edit: silent at its first Tab, as in plain Qt
                  ("Lines", "table with 1 row"),
                  ("Add Strings", "button")]:
        press(stage, orca, "Tab")
        if heard:
            orca.heard(*heard)


def test_a_line_added_is_the_tables_last_row(started):
    stage, orca, program, clock = started
    press(stage, orca, "Tab", "Tab")
    orca.heard("Date function", "combo box")
    stage.key("w")  # type-ahead: "weeks this year"
    press(stage, orca, "shift+Tab", "shift+Tab")
    orca.heard("Add Strings", "button")
    press(stage, orca, "space")
    if ANNOUNCES:
        orca.heard("weeks this year = 53")
    for _ in range(6):
        press(stage, orca, "Tab")
    orca.heard("Lines", "table with 2 rows")
    press(stage, orca, "Down")
    orca.heard("weeks this year = 53")
    press(stage, orca, "KP_Enter")  # where am I
    orca.heard("row 2 of 2")


def test_details_says_it_expands_and_collapses(started):
    stage, orca, program, _ = started
    tab_to_task_dialog(stage, orca)
    press(stage, orca, "space")
    # The focus on the default button: a key pressed before the dialog has it goes nowhere.
    orca.heard("Title Goes Here", "OK", "button")
    for heard in [("Cancel", "button"), ("Details", "collapsed")]:
        press(stage, orca, "Tab")
        orca.heard(*heard)
    press(stage, orca, "space")
    orca.heard("expanded")
    # Flat review reaches what it showed: the line above the buttons' is the expanded text.
    press(stage, orca, "KP_Up")
    orca.heard("Details")
    press(stage, orca, "KP_Home")
    orca.heard(layout.control("TaskDialog1").properties["ExpandedText"])
    press(stage, orca, "space")
    orca.heard("collapsed")
    press(stage, orca, "Escape")
    orca.heard("Task Dialog", "button")


def test_a_second_press_within_the_second_hears_the_notice(started):
    stage, orca, program, clock = started
    tab_to_task_dialog(stage, orca)
    press(stage, orca, "space")
    orca.heard("Title Goes Here")
    press(stage, orca, "Escape")
    orca.heard("Task Dialog", "button")
    press(stage, orca, "space")  # at the same moment of the wall clock
    orca.heard("Double-clicking not allowed")
    press(stage, orca, "Return")
    orca.heard("Task Dialog", "button")


def test_a_balloon_is_spoken_as_a_tool_tip(started):
    # With the focus elsewhere: Orca 48 leaves out a tool tip's text that is the focused
    # control's name or description, which it has just said. Between the two controls the
    # pointer rests on empty space until the balloon has gone.
    stage, orca, program, _ = started
    press(stage, orca, "Tab")
    orca.heard("A nifty but useless checkbox")
    for control in ("Button1", "Button2"):
        stage.move(*program.at(*layout.empty_point()))
        wait_until(lambda: not stage.pop_up_shown(), what="the balloon to go")
        orca.mark()
        stage.move(*program.centre_of(control))
        orca.heard("tool tip", layout.control(control).hint)

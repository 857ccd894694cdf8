"""Add Strings on a real X server with the program's wall clock standing at a moment the test sets
through faketime, the lines read back from the list's cells through the accessibility bus."""

import datetime
import re

import pytest

from screen_reader import ScreenReader
from stage import wait_until

ENTRIES = ["days this year", "weeks this year", "this week number", "milliseconds today",
           "random from", "dupe string", "checkbox status"]
WORDS = "one|two|three|four|five|six|seven"
PAST_THE_GUARD = 3  # seconds of the program's wall clock between two clicks
TYPE_AHEAD_PAUSE = 0.6  # seconds without a key: the next one starts a new prefix

CASES = [  # day, then the expected line of each entry picked, in order
    ("2008-06-01", [(0, "days this year = 366"), (1, "weeks this year = 52")]),
    ("2009-05-21", [(0, "days this year = 365"), (1, "weeks this year = 53"),
                    (2, "this is week #21")]),
    ("2010-01-01", [(2, "this is week #53"), (1, "weeks this year = 52")]),
    ("2008-12-29", [(2, "this is week #1")]),
    ("2010-01-04", [(2, "this is week #1")]),
    ("2020-03-01", [(1, "weeks this year = 53"), (0, "days this year = 366")]),
    # Week 1 of 2020 starts on Monday 30 December 2019.
    ("2019-12-31", [(2, "this is week #1"), (1, "weeks this year = 52")]),
    ("2020-01-01", [(2, "this is week #1")]),
    ("2026-12-16", [(3, "milliseconds today: 45296789"), (4, f"(?:{WORDS})"),
                    (5, "A{1,15}"), (6, "NOT checked")]),
]


@pytest.mark.parametrize("day, picks", CASES, ids=[day for day, _ in CASES])
def test_each_entry_appends_its_line(managed_stage, day, picks):
    stage = managed_stage
    stage.move(1, 1)
    # The first line comes one step later, at 12:34:56.789: 45 296 789 ms into the day.
    clock = stage.wall_clock(datetime.datetime.fromisoformat(f"{day}T12:34:53.789"))
    program = stage.program(clock=clock)
    reader = ScreenReader(program)
    table = reader.wait_for("Lines", "table")
    combo = reader.find(role="combo box")

    # Nothing chosen yet: Add Strings adds no line (seen below, once later keys were answered).
    stage.click(*program.centre_of("Button1"))

    for count, (entry, line) in enumerate(picks, start=1):
        wait_until(lambda: reader.focused() == "Add Strings", what="the focus on Add Strings")
        stage.key("Tab", "Tab", rest=TYPE_AHEAD_PAUSE)  # the entry's keys start a new prefix
        wait_until(lambda: reader.focused() in ENTRIES + ["Date function"],
                   what="the focus on the list")
        stage.type(ENTRIES[entry][:3])
        wait_until(lambda: combo.name == ENTRIES[entry], what=f"entry {entry} chosen")
        # The keys were answered, so every click before them was too: the clock can move on. The
        # click with nothing chosen added no line. The fixed row is the table's column header.
        assert reader.rows(table) == count
        clock.advance(PAST_THE_GUARD)
        stage.click(*program.centre_of("Button1"))
        wait_until(lambda: reader.rows(table) == 1 + count, what=f"the line of entry {entry}")
        assert re.fullmatch(line, reader.cell(table, count)), reader.cell(table, count)
    assert reader.cell(table, 0) == reader.column_header(table, 0) == ""
    program.process.terminate()

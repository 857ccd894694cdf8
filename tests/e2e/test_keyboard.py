"""The window used with the keyboard alone, read back as a screen reader would."""

import re

from screen_reader import ScreenReader
from stage import stays_absent_for, wait_until

TYPE_AHEAD_PAUSE = 0.6  # seconds without a key: the next one starts a new prefix
TAB_ORDER = ["Add Strings", "A nifty but useless checkbox", "Date function", "Progress control",
             "Task Dialog", "asdfasdadsf", "Lines"]


def test_keyboard_alone_reaches_and_works_every_control(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    program = stage.program()
    reader = ScreenReader(program)
    wait_until(lambda: reader.focused() == "Add Strings", what="the focus on Add Strings")

    def press(*keys, rest=0):
        stage.key(*keys, rest=rest)

    # The whole tab cycle, both ways, back where it started.
    for name in TAB_ORDER[1:] + TAB_ORDER[:1]:
        press("Tab")
        wait_until(lambda: reader.focused() == name, timeout=3, what=f"Tab to {name}")
    for name in list(reversed(TAB_ORDER)):
        press("shift+Tab")
        wait_until(lambda: reader.focused() == name, timeout=3, what=f"Shift+Tab to {name}")
    for _ in range(TAB_ORDER.index("Add Strings")):
        press("Tab")

    # Esc does nothing; Enter clicks the focused button (nothing chosen yet: no line).
    table = reader.find("Lines", "table")
    press("Escape")
    press("Return")
    assert stays_absent_for(lambda: reader.rows(table) != 1, 0.5), "Return added a line"
    assert reader.focused() == "Add Strings"

    # The slider's keys move the progress bar, ten per step.
    progress = reader.find("Progress", "progress bar")
    for _ in range(3):
        press("Tab")
    wait_until(lambda: reader.focused() == "Progress control", what="the slider")
    for key, expected in [("Right", 30), ("Left", 20), ("Prior", 40), ("Next", 20), ("End", 100),
                          ("Home", 0)]:
        press(key)
        wait_until(lambda: reader.value(progress) == expected, timeout=3,
                   what=f"{key} to move the progress bar to {expected}")

    # Type-ahead with the list closed, then open; then Enter on Add Strings appends its line.
    press("shift+Tab")
    combo = reader.find(role="combo box")
    press("w")
    wait_until(lambda: combo.name == "weeks this year", what="type-ahead with the list closed")
    # After a pause that starts a new prefix, open: "d" picks the first entry beginning with it,
    # not the next one after the current entry.
    press("alt+Down", rest=TYPE_AHEAD_PAUSE)
    wait_until(lambda: reader.has_state(combo, "expanded"), what="the open list")
    press("d")
    press("Return")
    wait_until(lambda: combo.name == "days this year", what="type-ahead in the open list")
    press("shift+Tab", "shift+Tab")
    wait_until(lambda: reader.focused() == "Add Strings", what="back on Add Strings")
    press("Return")
    wait_until(lambda: reader.rows(table) == 2, what="Enter to add a line")
    assert re.fullmatch(r"days this year = 36[56]", reader.cell(table, 1))
    assert reader.cell(table, 0) == ""

    program.process.terminate()

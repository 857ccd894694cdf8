"""The task dialog and the click guard's notice under a real window manager, read back through the
accessibility bus."""

import time

from Xlib import Xatom

from screen_reader import ScreenReader
from stage import Program, faked_clock, wait_until

ADD_STRINGS = (422 + 39, 8 + 12)
TASK_DIALOG = (24 + 37, 204 + 12)
CONTENT = ("This is the new Task Dialog button, a component which allows you to specify all the "
           "details of this dialog window at design time.  Nice!")
HALF_SPEED_CLOCK = faked_clock("+0 x0.5")
EXPANDED = ("Here are details that can be listed in a field called, ExpandedText, which looks "
            "like it can hold a really very long line.")


def other_windows(stage, program):
    """Mapped client windows other than the main one, by name: the dialogs that are up."""
    found = {}

    def walk(window):
        try:
            children = window.query_tree().children
        except Exception:  # gone while looking
            return
        for child in children:
            try:
                attributes = child.get_attributes()
                name = child.get_wm_name()
            except Exception:  # gone while looking
                continue
            if attributes.map_state == 2 and name and child != program.window:
                found[name] = child
            walk(child)
    walk(stage.root)
    return found


def dialog_window(stage, program):
    """The task dialog: captioned like the main window."""
    return other_windows(stage, program).get("Pelquin Magic!")


def test_task_dialog_opens_expands_closes_every_way_and_blocks_the_window(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    program = Program(stage)
    reader = ScreenReader(program)
    table = reader.find("Lines", "table")
    stage.key("Tab", "Tab", "c")  # "checkbox status" in the drop-down list
    stage.key("shift+Tab", "shift+Tab")

    def open_with(how):
        if how == "click":
            stage.click(*program.at(*TASK_DIALOG))
        else:  # the focus is back on Task Dialog after the previous closing
            wait_until(lambda: reader.focused() == "Task Dialog", what="focus on Task Dialog")
            stage.key("space")
        return wait_until(lambda: dialog_window(stage, program), what="the task dialog")

    closings = ["OK", "Cancel", "Escape", "close box"]
    for round_, closing in enumerate(closings):
        time.sleep(1.1)  # past the guard's second since the previous attempt
        window = open_with("click" if round_ % 2 == 0 else "space")
        transient = window.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
        assert transient and transient.value[0] == program.window.id, "not the window's transient"

        if round_ == 0:
            for text in ("Title Goes Here", CONTENT):
                reader.wait_for(text, "label")
            collapsed = window.get_geometry().height
            details = reader.wait_for("Details", "push button")
            details.queryAction().doAction(0)
            wait_until(lambda: window.get_geometry().height > collapsed, what="Details to expand")
            wait_until(lambda: reader.find(EXPANDED, "label") and reader.has_state(
                reader.find(EXPANDED, "label"), "showing"), what="the details to show")
            details.queryAction().doAction(0)
            wait_until(lambda: window.get_geometry().height == collapsed,
                       what="Details to collapse")

            # The main window is disabled and takes no clicks while the dialog is up.
            button = reader.find("Add Strings", "push button")
            assert not reader.has_state(button, "enabled"), "the window stayed enabled"
            rows = reader.rows(table)
            stage.click(*program.at(*ADD_STRINGS))
            time.sleep(0.5)
            assert reader.rows(table) == rows

        if closing in ("OK", "Cancel"):
            reader.wait_for(closing, "push button").queryAction().doAction(0)
        elif closing == "Escape":
            stage.key("Escape")
        else:
            stage.xdotool("windowactivate", "--sync", window.id)
            stage.key("alt+F4")
        wait_until(lambda: dialog_window(stage, program) is None, what=f"{closing} to close it")
        wait_until(lambda: reader.focused() == "Task Dialog", what="focus back on Task Dialog")
        assert reader.has_state(reader.find("Add Strings", "push button"), "enabled")

    # The window is usable again: Add Strings adds its line.
    rows = reader.rows(table)
    stage.click(*program.at(*ADD_STRINGS))
    wait_until(lambda: reader.rows(table) == rows + 1, what="a line after the dialog")
    program.process.terminate()


def test_guard_double_click_steps_and_independent_buttons(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    # The wall clock at half speed: 0.6 s steps on it stay under a second apart however slowly
    # a busy machine passes the clicks on.
    program = Program(stage, extra_env=HALF_SPEED_CLOCK)
    reader = ScreenReader(program)
    table = reader.find("Lines", "table")
    stage.key("Tab", "Tab", "c")

    def notice():
        return other_windows(stage, program).get("Notice!")

    def close_notice():
        wait_until(notice, what="the notice")
        reader.wait_for("Double-clicking not allowed")
        stage.key("Return")
        wait_until(lambda: notice() is None, what="the notice to close")

    # A real double-click: one line, then the notice once.
    stage.click(*program.at(*ADD_STRINGS), repeat=2, delay_ms=80)
    close_notice()
    time.sleep(0.5)
    assert reader.rows(table) == 3
    assert notice() is None

    # Attempts 0.6 s apart: the first passes, the next two are refused.
    time.sleep(2.4)
    stage.click(*program.at(*ADD_STRINGS))
    for _ in range(2):
        time.sleep(1.2)
        stage.click(*program.at(*ADD_STRINGS))
        close_notice()
    assert reader.rows(table) == 4

    # The buttons keep their own moments: Task Dialog right after Add Strings still opens.
    time.sleep(2.4)
    stage.click(*program.at(*ADD_STRINGS))
    stage.click(*program.at(*TASK_DIALOG))
    wait_until(lambda: dialog_window(stage, program), what="the task dialog")
    assert reader.rows(table) == 5
    stage.key("Escape")
    program.process.terminate()

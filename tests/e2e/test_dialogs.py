"""The task dialog and the click guard's notice under a real window manager, read back through the
accessibility bus. The program's wall clock stands still, moved by the test between attempts, so
the guard's second is measured exactly however slowly the clicks arrive."""

import datetime

from Xlib import Xatom

import layout
from colours import text_colour
from screen_reader import ScreenReader
from stage import settled, stays_absent_for, wait_until

TASK_DIALOG = layout.control("TaskDialog1").properties
START = datetime.datetime(2026, 12, 16, 9, 30)
PAST_THE_GUARD = 3  # seconds: well past the guard's second, clear of its rounding


def dialog_window(program):
    """The task dialog: captioned like the main window."""
    return program.others().get(TASK_DIALOG["Caption"])


def caption_colours(stage, program):
    """The colours the check box's caption and Add Strings' caption are drawn in, as the screen
    shows them once nothing moves: the caption's part of each control, clear of the check box's
    box and of the button's edges and focus frame."""
    def area(name, inset_left, inset):
        rect = layout.control(name).rect
        left, top = program.at(rect.left + inset_left, rect.top + inset)
        return left, top, rect.width - inset_left - inset, rect.height - 2 * inset
    areas = [area("CheckBox1", 20, 1), area("Button1", 5, 5)]
    return settled(lambda: [text_colour(stage.pixels(*a)) for a in areas],
                   what="the captions to settle")


def test_task_dialog_opens_expands_closes_every_way_and_blocks_the_window(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    clock = stage.wall_clock(START)
    program = stage.program(clock=clock)
    reader = ScreenReader(program)
    table = reader.find("Lines", "table")
    stage.key("Tab", "Tab", "c")  # "checkbox status" in the drop-down list
    stage.key("shift+Tab", "shift+Tab")

    def open_with(how):
        clock.advance(PAST_THE_GUARD)  # the previous attempt was answered: its dialog came
        if how == "click":
            stage.click(*program.centre_of("Button2"))
        else:  # the focus is back on Task Dialog after the previous closing
            wait_until(lambda: reader.focused() == "Task Dialog", what="focus on Task Dialog")
            stage.key("space")
        return wait_until(lambda: dialog_window(program), what="the task dialog")

    closings = ["OK", "Cancel", "Escape", "close box"]
    for round_, closing in enumerate(closings):
        if round_ == 0:
            looks = caption_colours(stage, program)
        window = open_with("click" if round_ % 2 == 0 else "space")
        transient = window.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
        assert transient and transient.value[0] == program.window.id, "not the window's transient"

        if round_ == 0:
            for text in (TASK_DIALOG["Title"], TASK_DIALOG["Text"]):
                reader.wait_for(text, "label")
            collapsed = window.get_geometry().height
            details = reader.wait_for(TASK_DIALOG["ExpandButtonCaption"], "push button")
            details.queryAction().doAction(0)
            wait_until(lambda: window.get_geometry().height > collapsed, what="Details to expand")
            expanded = TASK_DIALOG["ExpandedText"]
            wait_until(lambda: reader.find(expanded, "label") and reader.has_state(
                reader.find(expanded, "label"), "showing"), what="the details to show")
            details.queryAction().doAction(0)
            wait_until(lambda: window.get_geometry().height == collapsed,
                       what="Details to collapse")

            # The window behind keeps its look and takes no clicks while the dialog is up.
            assert caption_colours(stage, program) == looks, "the window behind changed its look"
            rows = reader.rows(table)
            stage.click(*program.centre_of("Button1"))
            assert stays_absent_for(lambda: reader.rows(table) != rows, 0.5), \
                "the window behind the dialog took a click"

        if closing in ("OK", "Cancel"):
            reader.wait_for(closing, "push button").queryAction().doAction(0)
        elif closing == "Escape":
            stage.key("Escape")
        else:
            stage.xdotool("windowactivate", "--sync", window.id)
            stage.key("alt+F4")
        wait_until(lambda: dialog_window(program) is None, what=f"{closing} to close it")
        wait_until(lambda: reader.focused() == "Task Dialog", what="focus back on Task Dialog")
        assert reader.has_state(reader.find("Add Strings", "push button"), "enabled")

    # The window is usable again: Add Strings adds its line.
    rows = reader.rows(table)
    stage.click(*program.centre_of("Button1"))
    wait_until(lambda: reader.rows(table) == rows + 1, what="a line after the dialog")
    program.process.terminate()


def test_task_dialog_opens_centred_for_its_size_whatever_it_showed_before(managed_stage):
    """The dialog is reused: each opening is centred on the screen for the size it opens at,
    collapsed, whether or not it was closed with its details shown."""
    stage = managed_stage
    stage.move(1, 1)
    clock = stage.wall_clock(START)
    program = stage.program(clock=clock)
    reader = ScreenReader(program)

    def opened_place(opening):
        clock.advance(PAST_THE_GUARD)
        stage.click(*program.centre_of("Button2"))
        window = wait_until(lambda: dialog_window(program), what="the task dialog")

        return window, stage.centred_frame(window, what=f"the dialog opened {opening} centred")

    def close():
        stage.key("Escape")
        wait_until(lambda: dialog_window(program) is None, what="Escape to close it")
        wait_until(lambda: reader.focused() == "Task Dialog", what="focus back on Task Dialog")

    places = []
    for opening in ("at first", "to be expanded", "after closing expanded", "once more"):
        window, place = opened_place(opening)
        places.append(place)
        height = place[3]
        if opening == "to be expanded":
            details = reader.wait_for(TASK_DIALOG["ExpandButtonCaption"], "push button")
            details.queryAction().doAction(0)
            wait_until(lambda: stage.frame_of(window)[3] > height, what="Details to expand")
        close()
    assert len(set(places)) == 1, f"the dialog opened at {places}"
    program.process.terminate()


def test_guard_double_click_steps_and_independent_buttons(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    clock = stage.wall_clock(START)
    program = stage.program(clock=clock)
    reader = ScreenReader(program)
    table = reader.find("Lines", "table")
    stage.key("Tab", "Tab", "c")

    def notice():
        return program.others().get("Notice!")

    def close_notice():
        wait_until(notice, what="the notice")
        reader.wait_for("Double-clicking not allowed")
        stage.key("Return")
        wait_until(lambda: notice() is None, what="the notice to close")

    def add_strings(then):
        """Clicks Add Strings, and waits for its answer before the test moves the clock on."""
        rows = reader.rows(table)
        stage.click(*program.centre_of("Button1"))
        if then == "a line":
            wait_until(lambda: reader.rows(table) == rows + 1, what="a line")
        else:
            close_notice()

    # A real double-click: one line, then the notice once (the second click came at the same
    # moment of the wall clock).
    stage.click(*program.centre_of("Button1"), repeat=2, delay_ms=80)
    close_notice()
    assert reader.rows(table) == 2
    assert notice() is None

    # Attempts 0.6 s apart: the first passes, each next one is refused, being within a second of
    # the attempt before it.
    clock.advance(PAST_THE_GUARD)
    add_strings(then="a line")
    for _ in range(2):
        clock.advance(0.6)
        add_strings(then="the notice")
    assert reader.rows(table) == 3

    # The buttons keep their own moments: Task Dialog at the very moment of Add Strings opens.
    clock.advance(PAST_THE_GUARD)
    add_strings(then="a line")
    stage.click(*program.centre_of("Button2"))
    wait_until(lambda: dialog_window(program), what="the task dialog")
    assert reader.rows(table) == 4
    stage.key("Escape")
    program.process.terminate()

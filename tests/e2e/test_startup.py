"""Start-up and closing under a real window manager, in both looks, as a person and a screen
reader meet the window."""

import os
import tempfile

import pytest
from Xlib import Xatom

import layout
from screen_reader import ScreenReader
from stage import wait_until


def icon_sizes(stage, window):
    data = window.get_full_property(stage.x.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL).value
    sizes, index = [], 0
    while index < len(data):
        width, height = data[index], data[index + 1]
        sizes.append((width, height))
        index += 2 + width * height
    return sorted(sizes)


@pytest.mark.parametrize("style, close_with", [(None, "alt+F4"), ("windows", "close box")],
                         ids=["visual-styles", "classic"])
def test_window_starts_centred_focused_and_ignores_the_command_line(managed_stage, style,
                                                                     close_with):
    stage = managed_stage
    stage.move(1, 1)
    with tempfile.NamedTemporaryFile("w", suffix=".qss", delete=False) as sheet:
        sheet.write("* { background: red; color: red; }\n")
    try:
        program = stage.program(style=style, args=["-reverse", "-stylesheet", sheet.name])
        reader = ScreenReader(program)
        wait_until(lambda: reader.focused() == "Add Strings", what="the focus on Add Strings")
    finally:
        os.unlink(sheet.name)

    assert program.window.get_wm_name() == "Pelquin Magic!"
    client = program.window.get_geometry()
    size = layout.window().rect
    assert (client.width, client.height) == (size.width, size.height)

    # The manager frames the window after it maps; the program then centres the frame.
    x, y, width, height = stage.centred_frame(program.window, what="the frame centred")
    assert icon_sizes(stage, program.window) == [(16, 16), (24, 24), (32, 32), (48, 48)]

    # Neither -reverse nor the style sheet took effect: Add Strings stays at the right, unpainted.
    button = reader.find("Add Strings", "push button").queryComponent().getExtents(0)
    left, top = program.client_origin()
    assert (button.x - left, button.y - top) == layout.control("Button1").rect[:2]
    assert stage.pixels(left + 250, top + 90, 1, 1)[0][0] != (255, 0, 0)

    if close_with == "alt+F4":
        stage.key("alt+F4")
    else:  # the close box at the right end of the title bar
        stage.click(x + width - 12, y + 10)
    assert program.wait(timeout=15) == 0

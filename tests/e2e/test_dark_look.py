"""The program in a dark look (Debian's dark Adwaita style) on a real X server: the texts it colours
itself read against what lies behind them, as measured from the screen's pixels."""

import layout
from colours import contrast, luminance, text_colour
from screen_reader import ScreenReader
from stage import settled, wait_until

DARK_STYLE = "Adwaita-Dark"
READABLE = 4.5  # the guidelines' level AA for normal text


def text_contrast(rows):
    text, background = text_colour(rows)
    return contrast(text, background), background


def test_balloon_and_dialog_title_read_in_the_dark_look(managed_stage):
    stage = managed_stage
    stage.move(1, 1)
    program = stage.program(style=DARK_STYLE)
    reader = ScreenReader(program)

    stage.move(*program.centre_of("Button2"))
    balloon = wait_until(lambda: [s.frame for s in stage.shown() if s.pop_up], timeout=3,
                         what="the balloon")[0]
    ratio, _ = text_contrast(settled(
        lambda: stage.pixels(balloon.x, balloon.y, balloon.width, balloon.height)))
    assert ratio >= READABLE, f"the balloon's text reads at {ratio:.2f}:1"

    stage.move(1, 1)
    stage.click(*program.centre_of("Button2"))
    title = reader.wait_for(layout.control("TaskDialog1").properties["Title"], "label")
    area = title.queryComponent().getExtents(0)  # on the screen
    ratio, background = text_contrast(settled(
        lambda: stage.pixels(area.x, area.y, area.width, area.height)))
    assert luminance(background) < 0.1, f"the dialog is not dark: {background}"
    assert ratio >= READABLE, f"the dialog's title reads at {ratio:.2f}:1 on {background}"
    stage.key("Escape")
    program.process.terminate()

"""What a Windows user downloads, tried under Wine as a person would: the program unpacked from
the zip into a folder of another name and clicked through, and the installer installing it, the
installed program started, and the uninstaller taking everything away again.

Wine draws its own controls and message boxes, so its pixels are not Windows': the scenarios
check texts, places and windows, and leave screenshots to look at."""

import os
import subprocess
import zipfile
from pathlib import Path

from Xlib import Xatom

import layout
from stage import settled, wait_until
from x_stage import SCREEN

TITLE = "Pelquin Magic!"
TASK_DIALOG = layout.control("TaskDialog1").properties
NOTICE = "Notice!"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PelquinMagic"
CLOSE_WINDOW = Path(__file__).resolve().parents[2] / "scripts" / "lib" / "close-window.py"
ICONS = Path(__file__).resolve().parents[2] / "resources" / "icons"


def start(stage, exe):
    stage.move(1, 1)
    program = stage.program(program="wine", args=[str(exe)])
    program.stands_still()
    return program


def close(stage, program):
    """Closes the main window as the window manager's close box does; the program must end well."""
    subprocess.run(["/usr/bin/python3", str(CLOSE_WINDOW), str(program.window.id)],
                   env=stage.env, check=True)
    assert program.wait(timeout=30) == 0, program.log()


def whole_screen(stage):
    return stage.pixels(0, 0, *SCREEN)


def painted(stage, before, frame, what):
    """Waits until the screen where `frame` (a window's geometry on the screen) shows a window
    painted there, and then stands still: Wine maps a window before it paints it, and an unpainted
    window, which shows what was there before (`before`, the whole screen) or one colour, stands
    still too. Only that area is read, which is quick on a busy machine."""
    area = (frame.x, frame.y, frame.width, frame.height)
    under = [row[frame.x:frame.x + frame.width] for row in before[frame.y:frame.y + frame.height]]

    def drawn():
        shown = stage.pixels(*area)
        return shown != under and len({pixel for row in shown for pixel in row}) > 1
    wait_until(drawn, timeout=20, what=f"{what} to be painted")
    # Longer than a balloon's fade, which Wine shows only as the balloon paints itself, and slowly.
    settle_on(stage, frame, f"{what} to settle", interval=0.3)


def settle_on(stage, frame, what, interval=0.1):
    """Waits until the screen stands still where `frame` (a window's geometry on the screen) is:
    a fade or a paint has ended. Only that area is read, which is quick on a busy machine."""
    area = (frame.x, frame.y, frame.width, frame.height)
    settled(lambda: stage.pixels(*area), timeout=20, interval=interval, what=what)


def on_screen(stage, window):
    """A top-level window's geometry on the screen, inside any frame the manager gave it."""
    geometry = window.get_geometry()
    origin = window.translate_coords(stage.root, 0, 0)
    geometry.x, geometry.y = -origin.x, -origin.y
    return geometry


def window_shot(stage, window, path):
    subprocess.run(["import", "-window", str(window.id), str(path)], env=stage.env, check=True)


def list_pixels(stage, program):
    rect = layout.control("StringGrid1").rect
    return stage.pixels(*program.at(rect.left, rect.top), rect.width, rect.height)


def icon_images(stage, window):
    """The window's icon as the window manager gets it: {(width, height): ARGB values}."""
    data = window.get_full_property(stage.x.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL).value
    images, index = {}, 0
    while index < len(data):
        width, height = data[index], data[index + 1]
        images[(width, height)] = list(data[index + 2:index + 2 + width * height])
        index += 2 + width * height
    return images


def opaque_pixels(argb):
    """The colour of each opaque pixel, by its index."""
    return {i: value & 0xFFFFFF for i, value in enumerate(argb) if value >> 24 == 0xFF}


def drawn_icon(size):
    """The program's icon image of that size as it is drawn (bare RGBA rows), as ARGB values."""
    rgba = (ICONS / f"{size}.rgba").read_bytes()
    return [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]
            for i in range(0, len(rgba), 4)]


def test_unpacked_program_shows_its_window_hint_task_dialog_and_notice(wine_stage, screenshots,
                                                                       tmp_path):
    stage = wine_stage
    folder = tmp_path / "Somewhere else"
    with zipfile.ZipFile(os.environ["PELQUIN_WINDOWS_ZIP"]) as archive:
        archive.extractall(folder)
    (exe,) = folder.glob("*/PelquinMagic.exe")
    # The kit says which face the window is drawn in; Wine hands a Windows program the variables
    # named WINEQT_ as QT_, and Qt writes to the standard error only when asked.
    stage.env.update(WINEQT_LOGGING_RULES="pelquin.fonts.debug=true",
                     WINEQT_FORCE_STDERR_LOGGING="1")
    program = start(stage, exe)
    assert "asks for Tahoma and is drawn in Tahoma" in program.log(), program.log()

    geometry = program.window.get_geometry()
    client = layout.window().rect
    assert (geometry.width, geometry.height) == (client.width, client.height)
    assert program.window.get_wm_name() == TITLE
    # The window's icon is the program's own, not Wine's default one.
    images = icon_images(stage, program.window)
    assert (32, 32) in images, f"icon sizes: {sorted(images)}"
    assert opaque_pixels(images[(32, 32)]) == opaque_pixels(drawn_icon(32))
    stage.screenshot(screenshots / "main-window.png")

    # A balloon over Add Strings.
    before = whole_screen(stage)
    stage.move(*program.centre_of("Button1"))
    balloon = wait_until(lambda: next((s.frame for s in stage.shown() if s.pop_up), None),
                         what="the balloon over Add Strings")
    painted(stage, before, balloon, "the balloon")
    stage.screenshot(screenshots / "balloon.png")

    # Add Strings appends the line of the entry picked in the drop-down list: "checkbox status",
    # picked by typing, two tab stops on from Add Strings, which has the focus.
    stage.key("Tab", "Tab", "c")
    before = list_pixels(stage, program)
    stage.click(*program.centre_of("Button1"))
    wait_until(lambda: list_pixels(stage, program) != before, what="lines in the list")

    # The task dialog, with its details shown: the focus starts on OK, and Details is before it.
    def open_task_dialog():
        # A rest longer than the click guard's second since the button's last click.
        stage.click(*program.centre_of("Button2"), rest=1.2)
        dialog = wait_until(lambda: program.others().get(TASK_DIALOG["Caption"]),
                            what="the task dialog")
        return dialog, settled(lambda: stage.frame_of(dialog), what="the dialog's place")

    def close_task_dialog():
        stage.key("Escape")
        wait_until(lambda: TASK_DIALOG["Caption"] not in program.others(),
                   what="the dialog to close")

    dialog, first_place = open_task_dialog()
    collapsed = first_place[3]
    stage.key("shift+Tab", "space")
    wait_until(lambda: stage.frame_of(dialog)[3] > collapsed, what="Details to expand")
    settle_on(stage, on_screen(stage, dialog), "the details to paint")
    window_shot(stage, dialog, screenshots / "task-dialog-details.png")
    close_task_dialog()
    # Opened again, collapsed, it stands where it first stood, not where its expanded self would.
    for _ in range(2):
        _, place = open_task_dialog()
        assert place == first_place, f"the dialog opened at {place}, first at {first_place}"
        close_task_dialog()

    # Two clicks on one button within a second: the second is refused with the system's notice.
    before = whole_screen(stage)
    stage.click(*program.centre_of("Button1"), repeat=2)
    notice = wait_until(lambda: program.others().get(NOTICE), what="the notice")
    painted(stage, before, on_screen(stage, notice), "the notice")
    stage.screenshot(screenshots / "notice.png")
    window_shot(stage, notice, screenshots / "notice-box.png")
    stage.key("Return")
    wait_until(lambda: NOTICE not in program.others(), what="the notice to close")

    close(stage, program)


def registry(key, value):
    """A value under the 64-bit view of the registry, or None where it is not there."""
    answer = subprocess.run(["wine", "reg", "query", key, "/v", value, "/reg:64"],
                            capture_output=True, text=True)
    if answer.returncode != 0:
        return None
    line = next(line for line in answer.stdout.splitlines() if value in line)
    return line.split(None, 2)[2].strip()


def test_installer_installs_a_program_that_starts_and_uninstalls_without_a_trace(
        wine_stage, prefix):
    stage = wine_stage
    installed = prefix / "drive_c" / "Program Files" / "Pelquin Magic"
    entry = prefix / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / \
        "Programs" / "Pelquin Magic.lnk"
    version = Path(os.environ["PELQUIN_WINDOWS_SETUP"]).name.split("-")[1]

    subprocess.run(["wine", os.environ["PELQUIN_WINDOWS_SETUP"], "/S"], env=stage.env, check=True)
    assert (installed / "PelquinMagic.exe").is_file()
    assert entry.is_file(), "no entry in the Start menu"
    assert registry(UNINSTALL_KEY, "DisplayName") == "Pelquin Magic"
    assert registry(UNINSTALL_KEY, "DisplayVersion") == version
    assert registry(UNINSTALL_KEY, "Publisher") == "Pelquin Magic developers"

    program = start(stage, installed / "PelquinMagic.exe")
    assert program.window.get_wm_name() == TITLE
    images = icon_images(stage, program.window)
    assert (32, 32) in images and opaque_pixels(images[(32, 32)]) == opaque_pixels(drawn_icon(32))
    close(stage, program)

    subprocess.run(["wine", str(installed / "Uninstall.exe"), "/S"], env=stage.env, check=True)
    # It goes on from a copy of itself in the temporary folder, so that it can delete itself:
    # it has ended once Wine has nothing left to run.
    subprocess.run(["wineserver", "--wait"], check=True)
    assert not installed.exists(), f"left behind: {sorted(installed.rglob('*'))}"
    assert not entry.exists(), "the Start menu entry stayed"
    assert registry(UNINSTALL_KEY, "DisplayName") is None, "the registration stayed"

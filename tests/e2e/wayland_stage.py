"""The Wayland stages: a compositor of the stage's own, one input device that lasts the whole stage
(tests/e2e/pointer), and the program started on it as its own process with Qt's native Wayland
platform. WaylandStage holds what every Wayland stage shares; SwayStage is a headless wlroots
compositor (sway) that floats every window, with keys through wtype and the screen read back
through grim. The pointer is drawn with a cursor theme of one transparent pixel, so that what the
screen shows around the pointer is only what the program drew.

sway refuses to run as root; run as root, the stage runs it as the unprivileged user nobody, in a
folder of its own that user owns. The program keeps a runtime folder of its own and reaches the
compositor by the socket's full path."""

import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
from typing import NamedTuple

from stage import (MAIN_WINDOW, PROGRAM, STARTING, NotReady, Processes, ProgramOnStage, Stage, ask,
                   settled, wait_until)

SCREEN = (1280, 1024)
POINTER = os.environ.get("PELQUIN_STAGE_POINTER", "")
LEFT_BUTTON = 272  # the kernel's BTN_LEFT, as Wayland numbers buttons
NOBODY = 65534
CONFIG = f"""\
output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]} position 0 0
for_window [title=".*"] floating enable
xwayland disable
bindsym Mod1+F4 kill
seat * xcursor_theme pelquin-invisible 24
"""
# Every pointer image a client or the compositor may ask for, by the names they use.
CURSOR_NAMES = """default left_ptr arrow top_left_arrow text xterm ibeam pointer hand hand1 hand2
pointing_hand grab grabbing openhand closedhand watch wait progress left_ptr_watch half-busy
not-allowed forbidden crossed_circle no-drop crosshair cross move fleur all-scroll size_all
col-resize row-resize split_h split_v ew-resize ns-resize nesw-resize nwse-resize size_hor
size_ver size_bdiag size_fdiag sb_h_double_arrow sb_v_double_arrow top_side bottom_side left_side
right_side top_left_corner top_right_corner bottom_left_corner bottom_right_corner n-resize
s-resize e-resize w-resize ne-resize nw-resize se-resize sw-resize help question_arrow whats_this
context-menu copy alias dnd-move dnd-copy dnd-link dnd-none up_arrow blank""".split()


class Capture(NamedTuple):
    """A rectangle of the screen as grim gives it: rows of RGB samples, three bytes a pixel."""
    left: int
    top: int
    width: int
    samples: bytes

    def row(self, y):
        return self.samples[y * self.width * 3:(y + 1) * self.width * 3]

    def differing(self, other):
        """Screen points whose pixels differ between two captures of one rectangle."""
        found = []
        for y in range(len(self.samples) // (self.width * 3)):
            mine, theirs = self.row(y), other.row(y)
            if mine != theirs:
                found += [(self.left + x, self.top + y) for x in range(self.width)
                          if mine[3 * x:3 * x + 3] != theirs[3 * x:3 * x + 3]]
        return found


def ppm_samples(image):
    """Width, height and samples of a binary PPM image ("P6", width, height, largest value, one
    blank, then the samples)."""
    fields, index = [], 0
    while len(fields) < 4:
        while image[index:index + 1].isspace():
            index += 1
        start = index
        while not image[index:index + 1].isspace():
            index += 1
        fields.append(image[start:index])
    return int(fields[1]), int(fields[2]), image[index + 1:]


def invisible_cursor():
    """An Xcursor file holding one image: a single transparent pixel."""
    image_type, nominal_size = 0xFFFD0002, 24
    header = struct.pack("<4sIII", b"Xcur", 16, 0x10000, 1)
    table = struct.pack("<III", image_type, nominal_size, 16 + 12)
    # Chunk header size, type, nominal size, version, width, height, hot spot x, y, delay; pixel.
    image = struct.pack("<9I", 36, image_type, nominal_size, 1, 1, 1, 0, 0, 0) + bytes(4)
    return header + table + image


def invisible_cursor_theme(folder):
    """A cursor theme under folder whose every pointer image is one transparent pixel, and the
    environment that makes a compositor or client use it."""
    icons = os.path.join(folder, "icons")
    cursors = os.path.join(icons, "pelquin-invisible", "cursors")
    os.makedirs(cursors)
    for name in CURSOR_NAMES:
        with open(os.path.join(cursors, name), "wb") as file:
            file.write(invisible_cursor())
    return {"XCURSOR_PATH": icons, "XCURSOR_THEME": "pelquin-invisible", "XCURSOR_SIZE": "24"}


class WaylandStage(Stage):
    """What every Wayland stage shares: its folders, the input device, the program. A stage of a
    kind starts its compositor, sets env (the program's environment) and folder, and offers
    windows(), key(), capture() and screenshot()."""

    def close(self):
        self.processes.end_all()
        shutil.rmtree(self.folder, ignore_errors=True)

    def program(self, style=None, clock=None, args=(), program=None, protocol=False):
        return WaylandProgram(self, style, clock, args, program, protocol)

    def windows(self):
        """Mapped windows, as (the compositor's id, title, rectangle of the content on the
        screen), from the bottom of the stack to its top."""
        raise NotImplementedError

    def capture(self, x, y, width, height):
        """A rectangle of the screen (Capture)."""
        raise NotImplementedError

    def place_window(self, window, x, y):
        """Moves a window (by the compositor's id) so that its frame's corner is at (x, y)."""
        raise NotImplementedError

    def _start_pointer(self):
        self.pointer = self.processes.start([POINTER, str(SCREEN[0]), str(SCREEN[1])], env=self.env,
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.pointer.stdout.readline().strip() != "ready":
            raise AssertionError("the virtual pointer did not start")

    # Input as a person's mouse and keyboard give it.
    def _point(self, command):
        self.pointer.stdin.write(command + "\n")
        self.pointer.stdin.flush()
        if self.pointer.stdout.readline().strip() != "done":
            raise AssertionError(f"the virtual pointer failed at {command!r}")

    def move(self, x, y):
        self._point(f"move {min(max(x, 0), SCREEN[0] - 1)} {min(max(y, 0), SCREEN[1] - 1)}")

    def glide(self, start, end, steps=12):
        """Moves the pointer in small steps from one point to another, as a hand does."""
        for step in range(steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step // steps,
                      start[1] + (end[1] - start[1]) * step // steps)

    def click(self, x, y, rest=0):
        self.move(x, y)
        if rest:
            self._point(f"rest {round(rest * 1000)}")
        self._point(f"press {LEFT_BUTTON}")
        self._point(f"release {LEFT_BUTTON}")

    def wheel(self, notches):
        """Turns the wheel where the pointer is, a notch at a time: towards the reader (the view
        scrolls down) for positive notches."""
        for _ in range(abs(notches)):
            self._point(f"wheel {1 if notches > 0 else -1}")


class SwayStage(WaylandStage):
    kind = "sway"

    def __init__(self):
        self.processes = Processes()
        self.folder = tempfile.mkdtemp(prefix="pelquin-wayland-")
        self.compositor_folder = os.path.join(self.folder, "compositor")
        self.program_folder = os.path.join(self.folder, "program")
        try:
            self._start_compositor()
            self._start_pointer()
            # A keyboard that stays: each new virtual keyboard sends its key map, and the first
            # key of a keyboard that comes and goes is lost while the program takes it in.
            self.processes.start(["wtype", "-s", "86400000"], env=self.env)
        except BaseException:  # what did start must not outlive a stage that never came up
            self.close()
            raise

    def _start_compositor(self):
        as_root = os.geteuid() == 0
        os.mkdir(self.compositor_folder, 0o700)
        os.mkdir(self.program_folder, 0o700)
        config = os.path.join(self.compositor_folder, "config")
        with open(config, "w") as file:
            file.write(CONFIG)
        cursor_theme = invisible_cursor_theme(self.compositor_folder)
        if as_root:
            os.chmod(self.folder, 0o755)
            for place, folders, files in os.walk(self.compositor_folder):
                for path in [place, *(os.path.join(place, name) for name in folders + files)]:
                    os.chown(path, NOBODY, NOBODY)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.compositor_folder,
               "XDG_RUNTIME_DIR": self.compositor_folder, "WLR_BACKENDS": "headless",
               "WLR_HEADLESS_OUTPUTS": "1", "WLR_LIBINPUT_NO_DEVICES": "1",
               "WLR_RENDERER": "pixman", **cursor_theme}
        user = (["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
                if as_root else [])
        self.processes.start([*user, "sway", "--config", config], env=env, cwd=self.compositor_folder,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.compositor_folder, "wayland-1")
        self.ipc = wait_until(lambda: self._ipc_socket() if os.path.exists(socket) else None,
                              STARTING, what="the compositor")
        self.env = dict(os.environ)
        for name in ("DISPLAY", "QT_STYLE_OVERRIDE", "FAKETIME"):
            self.env.pop(name, None)
        self.env.update({"WAYLAND_DISPLAY": socket, "XDG_RUNTIME_DIR": self.program_folder,
                         "QT_QPA_PLATFORM": "wayland", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
                         **cursor_theme})
        wait_until(self._screen_up, STARTING, what="the compositor's screen")

    def _screen_up(self):
        if outputs := self.outputs():
            return outputs
        raise NotReady("sway lists no active output yet")

    def _ipc_socket(self):
        for name in os.listdir(self.compositor_folder):
            if name.startswith("sway-ipc."):
                return os.path.join(self.compositor_folder, name)
        return None

    # The compositor's own account of things, through its IPC. A sway that is still starting
    # may accept the connection and not answer ("Unable to receive IPC response"): NotReady.
    def swaymsg(self, *args):
        return json.loads(ask(["swaymsg", "--socket", self.ipc, "--raw", *args]))

    def outputs(self):
        return [o for o in self.swaymsg("-t", "get_outputs") if o.get("active")]

    def windows(self):
        """Mapped windows, as (the compositor's id, title, rectangle of the content on the
        screen), from the bottom of the stack to its top."""
        found = []

        def walk(node):
            if node.get("type") == "floating_con" and node.get("name") and node.get("visible"):
                outer, inner = node["rect"], node["window_rect"]
                found.append((node["id"], node["name"],
                              (outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"],
                               inner["height"])))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.swaymsg("-t", "get_tree"))
        return found

    def place_window(self, window, x, y):
        self.swaymsg(f"[con_id={window}] move absolute position {x} {y}")

    def key(self, *keys, rest=0):
        resting = ["-s", str(round(rest * 1000))] if rest else []
        typing = [word for key in keys for word in ("-k", key)]
        subprocess.run(["wtype", *resting, *typing], env=self.env, check=True)

    def capture(self, x, y, width, height):
        image = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", "-"],
                               env=self.env, capture_output=True, check=True).stdout
        columns, _, samples = ppm_samples(image)
        return Capture(x, y, columns, samples)

    def screenshot(self, path):
        subprocess.run(["grim", path], env=self.env, check=True)


class WaylandProgram(ProgramOnStage):
    """The built program on a Wayland stage."""

    def __init__(self, stage, style=None, clock=None, args=(), program=None, protocol=False):
        """protocol: the program logs the Wayland requests it makes, for toplevels()."""
        self.stage = stage
        self._start([program or PROGRAM, *args],
                    {**stage.env, "WAYLAND_DEBUG": "client"} if protocol else stage.env, style,
                    clock)
        # The task dialog shares the window's title: the window is known by its id from now on.
        self.id = self._up(self._main_window)

    def _main_window(self):
        return next((id_ for id_, name, _ in self.stage.windows() if name == "Pelquin Magic!"),
                    None)

    def rect(self):
        """The main window's content on the screen."""
        return next(rect for id_, _, rect in self.stage.windows() if id_ == self.id)

    def others(self):
        return {name: rect for id_, name, rect in self.stage.windows() if id_ != self.id}

    def client_origin(self):
        left, top, _, _ = self.rect()
        return left, top

    def stacking(self):
        return [MAIN_WINDOW if id_ == self.id else title for id_, title, _ in self.stage.windows()]

    def stands_still(self):
        rect = settled(self.rect, interval=0.05, what="the window's place")
        settled(lambda: self.stage.capture(*rect), interval=0.05, what="the window's first paint")

    # libwayland's log names objects interface@id, and interface#id from 1.23 on.
    _MADE = re.compile(r"-> xdg_surface[@#]\d+\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)")
    _TITLE = re.compile(r"-> xdg_toplevel[@#](\d+)\.set_title\(\"(.*)\"\)")
    _PARENT = re.compile(r"-> xdg_toplevel[@#](\d+)\.set_parent\(xdg_toplevel[@#](\d+)\)")
    _APP_ID = re.compile(r"-> xdg_toplevel[@#]\d+\.set_app_id\(\"(.*)\"\)")

    def app_ids(self):
        """The app ids the program gave its toplevel windows, in the order it gave them."""
        return [match[1] for match in map(self._APP_ID.search, self.log().splitlines()) if match]

    def toplevels(self):
        """The program's toplevel windows in the order it made them, as the requests it sent the
        compositor describe them: (title, title of the window it asked to stand above, or None).
        An object's number may be used again once its window is gone; the latest one holds."""
        made, latest = [], {}
        for line in self.log().splitlines():
            if match := self._MADE.search(line):
                made.append({"title": None, "parent": None})
                latest[match[1]] = made[-1]
            elif match := self._TITLE.search(line):
                latest[match[1]]["title"] = match[2]
            elif match := self._PARENT.search(line):
                latest[match[1]]["parent"] = latest[match[2]]
        return [(window["title"], window["parent"] and window["parent"]["title"])
                for window in made]

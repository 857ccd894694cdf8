"""The X stage: a virtual X server of its own (scripts/lib/virtual_display.py), optionally a
window manager and the accessibility bus, input through the XTEST extension (xdotool), and the
screen and its windows read back through Xlib."""

import os
import subprocess
from typing import NamedTuple

from Xlib import X, Xatom, display, error

from stage import (MAIN_WINDOW, PROGRAM, STARTING, NotReady, ProgramOnStage, Stage, VirtualDisplay,
                   settled, wait_until)

SCREEN = (1280, 1024)


class Shown(NamedTuple):
    window: object      # the program's window
    name: str           # its title, None when it has none
    frame: object       # the rectangle on the screen: the manager's frame, or the window itself
    pop_up: bool        # placed by the program itself, past any manager (override-redirect)


class XStage(Stage):
    """A virtual X display, with a window manager and the accessibility bus when asked for."""

    kind = "x"

    def __init__(self, window_manager=False, accessibility=False):
        self.x = None
        self.screen = VirtualDisplay(SCREEN, accessibility)
        self.folder, self.processes = self.screen.folder, self.screen.processes
        self.env = self.screen.env
        try:
            self.x = display.Display(self.env["DISPLAY"])
            self.root = self.x.screen().root
            if window_manager:
                self._start_window_manager()
            if accessibility:  # the screen reader in this process reads the same bus
                os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
                os.environ["DISPLAY"] = self.env["DISPLAY"]
        except BaseException:  # what did start must not outlive a stage that never came up
            self.close()
            raise

    def close(self):
        try:
            if self.x:
                self.x.close()
        finally:
            self.screen.close()

    def program(self, style=None, clock=None, args=(), program=None, protocol=False):
        # An X client's requests are seen from the server's side, in what the stage reads.
        return XProgram(self, style, clock, args, program)

    def _start_window_manager(self):
        # The first key through XTEST makes the server's keyboard the XTEST device, which clients
        # see as a new keyboard mapping: a manager then drops its key bindings and grabs them
        # again, and a key arriving in between would go to the program. That happens now.
        self.key("shift")
        # The manager owns its selection long before its event loop runs, and requests reaching
        # it before then wait for some later event: it is ready once its start-up command ran.
        ready = self.x.intern_atom("_PELQUIN_STAGE_READY")
        announce = "xprop -root -f _PELQUIN_STAGE_READY 32c -set _PELQUIN_STAGE_READY 1"
        self.processes.start(["openbox", "--sm-disable", "--startup", announce], env=self.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.root.get_full_property(ready, Xatom.CARDINAL), STARTING,
                   what="the window manager")

    # Input through the XTEST extension, as a person's mouse and keyboard give it.
    def xdotool(self, *args, rest=0):
        resting = ["sleep", rest] if rest else []
        subprocess.run(["xdotool", *map(str, resting + list(args))], env=self.env, check=True)

    def move(self, x, y):
        x, y = min(max(x, 0), SCREEN[0] - 1), min(max(y, 0), SCREEN[1] - 1)
        pointer = self.root.query_pointer()
        if (pointer.root_x, pointer.root_y) != (x, y):  # --sync would wait for a move forever
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, repeat=1, delay_ms=80, rest=0):
        self.move(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", delay_ms, button, rest=rest)

    def key(self, *keys, delay_ms=30, rest=0):
        self.xdotool("key", "--delay", delay_ms, *keys, rest=rest)

    def type(self, text, delay_ms=30, rest=0):
        self.xdotool("type", "--delay", delay_ms, text, rest=rest)

    def pop_up_shown(self):
        """Whether a window the program places itself (a list, a balloon) is on the screen."""
        return any(shown.pop_up for shown in self.shown())

    # What is on the screen.
    def shown(self):
        """What is on the screen: one entry per mapped top-level window, with the program's window
        in it (a manager frames it) and the rectangle it covers, from the bottom of the stack."""
        found = []
        for top in self.root.query_tree().children:
            try:  # a window may go while it is looked at
                attributes = top.get_attributes()
                if attributes.map_state != X.IsViewable or attributes.win_class != X.InputOutput:
                    continue
                frame = top.get_geometry()
                if frame.width <= 1 or frame.height <= 1:
                    continue
                window, name = self._named_within(top)
            except error.XError:
                continue
            found.append(Shown(window, name, frame, bool(attributes.override_redirect)))
        return found

    def frame_of(self, window):
        """The rectangle the window covers on the screen, its manager's frame included, as
        (x, y, width, height); None while nothing of it is shown."""
        for shown in self.shown():
            if shown.window == window:
                return shown.frame.x, shown.frame.y, shown.frame.width, shown.frame.height
        return None

    def centred_frame(self, window, what):
        """The window's frame, as frame_of() gives it, once the window stands framed in the middle
        of the screen, where the kit shows a window: the manager frames a window after it maps,
        and the kit moves it once more when it learns the frame, which on a busy machine comes
        after the window is first seen."""
        def centred():
            place = self.frame_of(window)
            if place is None:
                raise NotReady("nothing of it is shown")
            x, y, width, height = place
            if (width, height) == (window.get_geometry().width, window.get_geometry().height):
                raise NotReady(f"it is not framed yet, at {place}")
            if abs(x + width / 2 - SCREEN[0] / 2) > 1 or abs(y + height / 2 - SCREEN[1] / 2) > 1:
                raise NotReady(f"it stands at {place} on a screen of {SCREEN}")
            return place
        return wait_until(centred, what=what)

    def _named_within(self, window):
        """The first window at or below this one that has a name, and the name."""
        name = window.get_wm_name()
        if name:
            return window, name
        for child in window.query_tree().children:
            found = self._named_within(child)
            if found[1]:
                return found
        return window, None

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (r, g, b)."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        rows = []
        for row in range(height):
            start = row * width * 4
            rows.append([(data[start + 4 * i + 2], data[start + 4 * i + 1], data[start + 4 * i])
                         for i in range(width)])
        return rows

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)


class XProgram(ProgramOnStage):
    """The built program (or another build of it), started on an X stage as its own process."""

    def __init__(self, stage, style=None, clock=None, args=(), program=None):
        self.stage = stage
        self._start([program or PROGRAM, *args], stage.env, style, clock)
        self.window = self._up(self._main_window)
        self.stage.x.sync()

    def _main_window(self):
        # Its own window, by the process that made it: the window of a program the scenario has
        # just ended can outlast it for a moment (a sanitizer build ends slowly), under the same
        # title.
        return next((s.window for s in self.stage.shown()
                     if s.name == "Pelquin Magic!" and self._made_by_this_process(s.window)), None)

    def _made_by_this_process(self, window):
        try:
            pid = window.get_full_property(self.stage.x.intern_atom("_NET_WM_PID"),
                                           Xatom.CARDINAL)
        except error.XError:  # a window may go while it is looked at
            return False
        return pid is not None and list(pid.value) == [self.process.pid]

    def others(self):
        return {s.name: s.window for s in self.stage.shown()
                if s.name and not s.pop_up and s.window != self.window}

    def stacking(self):
        return [MAIN_WINDOW if s.window == self.window else s.name for s in self.stage.shown()
                if s.name and not s.pop_up]

    def stands_still(self):
        def place():
            geometry = self.window.get_geometry()
            return (*self.client_origin(), geometry.width, geometry.height)
        rect = settled(place, interval=0.05, what="the window's place")
        settled(lambda: self.stage.pixels(*rect), interval=0.05, what="the window's first paint")

    def client_origin(self):
        translated = self.window.translate_coords(self.stage.root, 0, 0)
        return -translated.x, -translated.y

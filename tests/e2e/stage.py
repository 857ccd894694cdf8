"""The stage the end-to-end tests play on: a virtual X server of its own, optionally a window
manager and the accessibility bus, and the real program started as its own process.

Every helper runs in a process group of its own and is ended by its process id when the test that
started it is over, whatever the outcome, and the stage's folder goes with it, so a failed test
(or a stage that failed to come up) leaves nothing behind.
"""

import datetime
import os
import shutil
import signal
import subprocess
import sysconfig
import tempfile
import time
from typing import NamedTuple

from Xlib import X, Xatom, display, error

import layout

SCREEN = (1280, 1024)
PROGRAM = os.environ.get("PELQUIN_PROGRAM", "")


# Debian keeps libfaketime in the library folder of the machine's multiarch tuple, which its
# Python knows as well.
LIBFAKETIME = f"/usr/lib/{sysconfig.get_config_var('MULTIARCH')}/faketime/libfaketime.so.1"


class WallClock:
    """The program's wall clock, standing still at a moment the test sets and moved only by the
    test between its actions, so that nothing the program does with the time of day depends on how
    fast the machine passes input on. Its monotonic clock, and so its timers, stay real.

    libfaketime reads the moment from a file; with its cache off it reads the file at every
    reading of the clock, so a new moment holds from the next reading on."""

    def __init__(self, folder, moment):
        if not os.path.exists(LIBFAKETIME):  # a preload that is not there is only warned about
            raise AssertionError(f"libfaketime is not at {LIBFAKETIME}")
        self._path = os.path.join(folder, "wall-clock")
        self.set(moment)

    def env(self):
        return {"LD_PRELOAD": LIBFAKETIME, "FAKETIME_TIMESTAMP_FILE": self._path,
                "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def set(self, moment):
        self.moment = moment
        # libfaketime reads the fraction as a floating-point number, where .789 falls a hair short
        # of 789 ms: half a nanosecond more lands it on the nanosecond meant.
        text = f"{moment:%Y-%m-%d %H:%M:%S}.{moment.microsecond:06d}0005\n"
        # Replaced whole, so that the program never reads half a moment.
        with open(self._path + ".new", "w") as file:
            file.write(text)
        os.replace(self._path + ".new", self._path)

    def advance(self, seconds):
        self.set(self.moment + datetime.timedelta(seconds=seconds))


def wait_until(condition, timeout=10.0, interval=0.02, what="a condition"):
    """Polls until condition() gives a true value and returns it; fails the test after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def stays_absent_for(happened, seconds, interval=0.02):
    """The one fixed wait: for a test that asserts that something does not happen, asks
    happened() throughout the stated time. True when it never did."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if happened():
            return False
        time.sleep(interval)
    return not happened()


class Shown(NamedTuple):
    window: object      # the program's window
    name: str           # its title, None when it has none
    frame: object       # the rectangle on the screen: the manager's frame, or the window itself
    pop_up: bool        # placed by the program itself, past any manager (override-redirect)


def settled(capture, timeout=5, interval=0.1, what="the screen to settle"):
    """What capture() returns once two captures in a row agree (a paint or a fade has ended)."""
    previous = [capture()]

    def still():
        current = capture()
        if current == previous[0]:
            return current
        previous[0] = current
        return None
    return wait_until(still, timeout=timeout, interval=interval, what=what)


class Helpers:
    """Processes started for one test, each in its own group, all ended together."""

    def __init__(self):
        self._processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def end(self, process, sig=signal.SIGTERM):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()

    def end_all(self):
        for process in reversed(self._processes):
            self.end(process)
        self._processes.clear()


class Stage:
    """A virtual display, with a window manager and the accessibility bus when asked for."""

    def __init__(self, window_manager=False, accessibility=False):
        self.helpers = Helpers()
        self.x = None
        self.folder = tempfile.mkdtemp(prefix="pelquin-e2e-")
        os.chmod(self.folder, 0o700)
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE", "FAKETIME"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = self.folder
        try:
            self._start_display()
            self.x = display.Display(self.env["DISPLAY"])
            self.root = self.x.screen().root
            if window_manager:
                self._start_window_manager()
            if accessibility:
                self._start_buses()
            else:
                self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        except BaseException:  # what did start must not outlive a stage that never came up
            self.close()
            raise

    def close(self):
        try:
            if self.x:
                self.x.close()
        finally:
            self.helpers.end_all()
            shutil.rmtree(self.folder, ignore_errors=True)

    def wall_clock(self, moment):
        """A wall clock for a program on this stage, standing at `moment` (a datetime)."""
        return WallClock(self.folder, moment)

    def _start_display(self):
        read, write = os.pipe()
        self.helpers.start(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise AssertionError("the virtual display did not start")
        self.env["DISPLAY"] = f":{number}"

    def _start_window_manager(self):
        # The first key through XTEST makes the server's keyboard the XTEST device, which clients
        # see as a new keyboard mapping: a manager then drops its key bindings and grabs them
        # again, and a key arriving in between would go to the program. That happens now.
        self.key("shift")
        # The manager owns its selection long before its event loop runs, and requests reaching
        # it before then wait for some later event: it is ready once its start-up command ran.
        ready = self.x.intern_atom("_PELQUIN_STAGE_READY")
        self.helpers.start(["openbox", "--sm-disable", "--startup",
                            "xprop -root -f _PELQUIN_STAGE_READY 32c -set _PELQUIN_STAGE_READY 1"],
                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.root.get_full_property(ready, Xatom.CARDINAL),
                   what="the window manager")

    def _start_buses(self):
        bus = self.helpers.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                 env=self.env, stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.helpers.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Until the launcher owns its name, a program asking for the accessibility bus would
        # have the session bus start a second launcher, and the two can leave it waiting.
        wait_until(lambda: self._bus_has_owner("org.a11y.Bus"), what="the accessibility bus")
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _bus_has_owner(self, name):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=self.env, capture_output=True, text=True)
        return reply.returncode == 0 and "boolean true" in reply.stdout

    # Input through the XTEST extension, as a person's mouse and keyboard give it.
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        x, y = min(max(x, 0), SCREEN[0] - 1), min(max(y, 0), SCREEN[1] - 1)
        pointer = self.root.query_pointer()
        if (pointer.root_x, pointer.root_y) != (x, y):  # --sync would wait for a move forever
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, repeat=1, delay_ms=80):
        self.move(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", delay_ms, button)

    def key(self, *keys, delay_ms=30):
        self.xdotool("key", "--delay", delay_ms, *keys)

    def type(self, text, delay_ms=30):
        self.xdotool("type", "--delay", delay_ms, text)

    # What is on the screen.
    def shown(self):
        """What is on the screen: one entry per mapped top-level window, with the program's window
        in it (a manager frames it) and the rectangle it covers."""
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


class ProgramOnStage:
    """What every started program offers, whatever the display: places on the screen from its
    client area's origin, which each kind of stage finds its own way, and its output."""

    def at(self, x, y):
        """Screen coordinates of a point given in the main window's client coordinates."""
        left, top = self.client_origin()
        return left + x, top + y

    def centre_of(self, name):
        """Screen coordinates of the centre of a control, as the stored layout places it."""
        return self.at(*layout.control(name).rect.centre())

    def log(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def _start(self, command, env, style=None, clock=None):
        """Starts the program in the stage's environment, in a look and on a clock if given, its
        output kept for log()."""
        env = dict(env)
        if style:
            env["QT_STYLE_OVERRIDE"] = style
        if clock:
            env.update(clock.env())
        if "LD_PRELOAD" in env:  # the sanitizer build wants its runtime first otherwise
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                         "verify_asan_link_order=0"]))
        self.output = tempfile.TemporaryFile()
        self.process = self.stage.helpers.start(command, env=env, stdout=self.output,
                                                stderr=subprocess.STDOUT)


class Program(ProgramOnStage):
    """The built program, started on a stage as its own process."""

    def __init__(self, stage, style=None, args=(), clock=None, program=None):
        self.stage = stage
        self._start([program or PROGRAM, *args], stage.env, style, clock)
        self.window = wait_until(self._find_main_window, timeout=20, what="the main window")
        self.stage.x.sync()

    def _find_main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with code {self.process.returncode}: "
                                 f"{self.log()}")
        return next((s.window for s in self.stage.shown() if s.name == "Pelquin Magic!"), None)

    def others(self):
        """The program's other windows on the screen, pop-ups left out, by title."""
        return {s.name: s.window for s in self.stage.shown()
                if s.name and not s.pop_up and s.window != self.window}

    def client_origin(self):
        """The main window's client area's top-left corner on the screen."""
        translated = self.window.translate_coords(self.stage.root, 0, 0)
        return -translated.x, -translated.y

    def wait(self, timeout=10):
        return self.process.wait(timeout=timeout)

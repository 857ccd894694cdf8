"""What the end-to-end scenarios play on: a stage, one display server of its own with input as a
person gives it, and the real program started on it as its own process. Each kind of stage (X
with a window manager in x_stage.py, sway in wayland_stage.py, KWin in kwin_stage.py) implements
the one interface below; a scenario that runs on several kinds says so (conftest.py), and asks
only what the interface offers. A screen reader (orca.py) joins an X stage for the scenarios that
listen to it.

Every process a stage starts is in a process group of its own and is ended when the stage closes,
whatever the outcome, and the stage's folder goes with it, so a failed test (or a stage that
failed to come up) leaves nothing behind.
"""

import datetime
import os
import subprocess
import sysconfig
import tempfile
import time
from pathlib import Path

import layout

from virtual_display import (  # noqa: F401  (re-exported)
    STARTING, NotReady, Processes, VirtualDisplay, ask, wait_until)

PROGRAM = os.environ.get("PELQUIN_PROGRAM", "")
LEAKS_OUTSIDE = Path(__file__).resolve().parent / "leaks-outside-the-program.supp"
MAIN_WINDOW = "the main window"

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


def stays_absent_for(happened, seconds, interval=0.02):
    """The one fixed wait: for a test that asserts that something does not happen, asks
    happened() throughout the stated time. True when it never did."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if happened():
            return False
        time.sleep(interval)
    return not happened()


def settled(capture, timeout=5, interval=0.1, what="the screen to settle"):
    """What capture() returns once two captures `interval` apart agree (a paint or a fade has
    ended). The first capture is only compared with the next: two taken one straight after the
    other agree in the middle of a fade."""
    previous = [None]

    def still():
        current = capture()
        if previous[0] is not None and current == previous[0]:
            return current
        previous[0] = current
        return None
    return wait_until(still, timeout=timeout, interval=interval, what=what)


class Stage:
    """One display server of the stage's own kind, and what a scenario may do on it. The input
    methods take `rest`: seconds the person's hands rest before the input, played by the input
    device itself as part of it (a pause that starts a new type-ahead prefix, a storm's rhythm)."""

    kind = None  # "x", "sway" or "kwin": the name a scenario uses to say where it runs
    folder = None  # a private folder, gone with the stage
    processes = None  # what the stage started, ended with it

    def close(self):
        raise NotImplementedError

    def wall_clock(self, moment):
        """A wall clock for a program on this stage, standing at `moment` (a datetime)."""
        return WallClock(self.folder, moment)

    def program(self, style=None, clock=None, args=(), program=None, protocol=False):
        """The built program started on this stage, once its main window is up: in a Qt style
        if given, on a wall clock if given, with `args` after its name on its command line, and
        from the file `program` instead when given (another build of it). `protocol`: the
        program logs the requests it makes of the display server, where a kind of stage reads
        them (the Wayland stages, for their toplevels())."""
        raise NotImplementedError

    # Input as a person's mouse and keyboard give it.
    def move(self, x, y):
        raise NotImplementedError

    def click(self, x, y, rest=0):
        raise NotImplementedError

    def key(self, *keys, rest=0):
        raise NotImplementedError

    # What the display server shows.
    def screenshot(self, path):
        raise NotImplementedError


class ProgramOnStage:
    """What every started program offers, whatever the display: places on the screen from its
    client area's origin, which each kind of stage finds its own way, its other windows, and its
    output."""

    def at(self, x, y):
        """Screen coordinates of a point given in the main window's client coordinates."""
        left, top = self.client_origin()
        return left + x, top + y

    def centre_of(self, name):
        """Screen coordinates of the centre of a control, as the stored layout places it."""
        return self.at(*layout.control(name).rect.centre())

    def client_origin(self):
        """The main window's client area's top-left corner on the screen."""
        raise NotImplementedError

    def others(self):
        """The program's other windows on the screen, pop-ups left out, by title."""
        raise NotImplementedError

    def stacking(self):
        """The program's windows as the display server stacks them, pop-ups left out, from the
        bottom: the main window as MAIN_WINDOW, the others by title (the task dialog shares the
        main window's)."""
        raise NotImplementedError

    def stands_still(self):
        """Waits until the main window has its place and its first paint: a click taken before
        then may land where the window was, not where it is."""
        raise NotImplementedError

    def log(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def wait(self, timeout=10):
        """The program's exit code once it has ended; a program still running after `timeout`
        seconds fails the scenario with what it printed."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(
                f"the program still runs after {timeout} s: {self.log()}") from None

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
        # In the sanitizer build: what leaks in libraries the program does not own is theirs.
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"),
                                                     f"suppressions={LEAKS_OUTSIDE}",
                                                     "print_suppressions=0"]))
        self.output = tempfile.TemporaryFile()
        self.process = self.stage.processes.start(command, env=env, stdout=self.output,
                                                  stderr=subprocess.STDOUT)

    def _up(self, find):
        """find()'s answer once it has one; fails at once if the program ended first."""
        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with code {self.process.returncode}: "
                                     f"{self.log()}")
            return find()
        return wait_until(found, timeout=20, what="the main window")

"""The stage the end-to-end tests play on: a virtual X server of its own, optionally a window
manager and the accessibility bus, and the real program started as its own process.

Every helper runs in a process group of its own and is ended by its process id when the test that
started it is over, whatever the outcome, so a failed test leaves nothing behind.
"""

import os
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, error

SCREEN = (1280, 1024)
PROGRAM = os.environ.get("PELQUIN_PROGRAM", "")


def faked_clock(start_and_speed):
    """Environment that runs the program's wall clock from a start and at a speed, written as
    libfaketime takes them ("@2010-01-01 12:00:00 x10", or "+0 x0.5" to start now at half
    speed); its monotonic clock, and so its timers, stay real."""
    return {"LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
            "FAKETIME": start_and_speed, "FAKETIME_DONT_FAKE_MONOTONIC": "1"}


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
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_STYLE_OVERRIDE", None)
        self.env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="pelquin-e2e-")
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        self._start_display()
        self.x = display.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root
        if window_manager:
            self._start_window_manager()
        if accessibility:
            self._start_buses()
        else:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"

    def close(self):
        try:
            self.x.close()
        finally:
            self.helpers.end_all()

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
    def mapped_windows(self):
        """Mapped top-level windows: (window, geometry on the screen, override-redirect)."""
        found = []
        for child in self.root.query_tree().children:
            try:  # a window may go between listing and asking
                attributes = child.get_attributes()
                if attributes.map_state != X.IsViewable or attributes.win_class != X.InputOutput:
                    continue
                geometry = child.get_geometry()
            except error.XError:
                continue
            if geometry.width <= 1 or geometry.height <= 1:
                continue
            found.append((child, geometry, attributes.override_redirect))
        return found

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


class Program:
    """The built program, started on a stage as its own process."""

    def __init__(self, stage, style=None, args=(), extra_env=None, program=None):
        self.stage = stage
        env = dict(stage.env)
        if style:
            env["QT_STYLE_OVERRIDE"] = style
        env.update(extra_env or {})
        if "LD_PRELOAD" in env:  # the sanitizer build wants its runtime first otherwise
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                         "verify_asan_link_order=0"]))
        command = [program or PROGRAM, *args]
        self.output = tempfile.TemporaryFile()
        self.process = stage.helpers.start(command, env=env, stdout=self.output,
                                           stderr=subprocess.STDOUT)
        self.window = wait_until(self._find_main_window, timeout=20, what="the main window")
        self.stage.x.sync()

    def _find_main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with code {self.process.returncode}: "
                                 f"{self.log()}")
        for window, _, _ in self.stage.mapped_windows():
            found = self._named(window, "Pelquin Magic!")
            if found:
                return found
        return None

    def _named(self, window, name):
        """The window of that name at or below a top-level window (a manager may frame it)."""
        try:  # a window may go while it is looked at
            if window.get_wm_name() == name:
                return window
            children = window.query_tree().children
        except error.XError:
            return None
        for child in children:
            found = self._named(child, name)
            if found:
                return found
        return None

    def client_origin(self):
        """The main window's client area's top-left corner on the screen."""
        translated = self.window.translate_coords(self.stage.root, 0, 0)
        return -translated.x, -translated.y

    def at(self, x, y):
        """Screen coordinates of a point given in the main window's client coordinates."""
        left, top = self.client_origin()
        return left + x, top + y

    def log(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def wait(self, timeout=10):
        return self.process.wait(timeout=timeout)

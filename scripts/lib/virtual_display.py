#!/usr/bin/python3
"""A virtual X display of its own, for a command or for a test: Xvfb on a display number the
server picks itself (-displayfd), a session bus and an accessibility bus of its own when asked
for, and everything it started ended on any exit, a signal included.

As a command it runs another one on it and exits with that command's status:

    virtual_display.py [--accessibility] [--size WIDTHxHEIGHT] -- COMMAND [ARGUMENT...]
"""

import argparse
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What would send a program elsewhere than this display, or into another look.
SCRUBBED = ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE", "FAKETIME")
# How long a server of a stage may take to start answering: on a loaded machine sway, KWin or
# Orca can take several times as long as on an idle one.
STARTING = 60.0


class NotReady(Exception):
    """A server that does not answer yet. wait_until() asks it again until its deadline, and then
    fails with the last answer."""


def wait_until(condition, timeout=10.0, interval=0.02, what="a condition"):
    """Asks condition() until it gives a true value, and returns that; fails after timeout. A
    condition that raises NotReady is only not true yet: the failure gives its last answer."""
    end = time.monotonic() + timeout
    while True:
        try:
            if value := condition():
                return value
            answer = None
        except NotReady as not_ready:
            answer = not_ready
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}"
                                 + (f"; the last answer: {answer}" if answer else ""))
        time.sleep(interval)


def ask(command, **kwargs):
    """A command's output, from a server that may not be ready: a failure is NotReady, and says
    what was asked and what came back."""
    reply = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if reply.returncode != 0:
        said = (reply.stderr.strip() or reply.stdout.strip() or "nothing")
        raise NotReady(f"`{shlex.join(command)}` exited with {reply.returncode}, saying: {said}")
    return reply.stdout


class Processes:
    """Processes started together, each in a process group of its own, all ended together."""

    def __init__(self):
        self._started = []

    def start(self, args, end_signal=signal.SIGTERM, **kwargs):
        """Starts a process, to be ended with end_signal (first: SIGKILL follows after 5 s)."""
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._started.append((process, end_signal))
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
        for process, end_signal in reversed(self._started):
            self.end(process, end_signal)
        self._started.clear()


class VirtualDisplay:
    """An Xvfb of its own, with a private folder; env is the environment for programs on it."""

    def __init__(self, size=(1280, 1024), accessibility=False):
        self.size = size
        self.processes = Processes()
        self.folder = tempfile.mkdtemp(prefix="pelquin-display-")
        os.chmod(self.folder, 0o700)
        self.env = {k: v for k, v in os.environ.items() if k not in SCRUBBED}
        self.env["XDG_RUNTIME_DIR"] = self.folder
        try:
            self._start_server()
            if accessibility:
                self._start_buses()
            else:  # the accessibility bridge would otherwise look for a bus on the user's own
                self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        except BaseException:  # what did start must not outlive a display that never came up
            self.close()
            raise

    def close(self):
        self.processes.end_all()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _start_server(self):
        read, write = os.pipe()
        self.processes.start(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{self.size[0]}x{self.size[1]}x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        # The number comes once the server takes connections; an empty line if it died first.
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise AssertionError("the virtual display did not start")
        self.env["DISPLAY"] = f":{number}"

    def start_session_bus(self):
        """A session bus of the display's own, in env from now on."""
        bus = self.processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   env=self.env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    def _start_buses(self):
        self.start_session_bus()
        self.processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Until the launcher owns its name, a program asking for the accessibility bus would
        # have the session bus start a second launcher, and the two can leave it waiting.
        wait_until(lambda: self._bus_has_owner("org.a11y.Bus"), STARTING,
                   what="the accessibility bus")
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def _bus_has_owner(self, name):
        reply = ask(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                     "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                    env=self.env)
        return "boolean true" in reply


def _ended_by(signum, _frame):
    raise SystemExit(128 + signum)


def main():
    parser = argparse.ArgumentParser(description="Runs a command on a virtual X display.")
    parser.add_argument("--accessibility", action="store_true",
                        help="a session bus and an accessibility bus of its own")
    parser.add_argument("--size", default="1280x1024", help="the screen, WIDTHxHEIGHT")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if not command:
        parser.error("no command")
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, _ended_by)
    size = tuple(int(n) for n in arguments.size.split("x"))
    with VirtualDisplay(size, arguments.accessibility) as screen:
        # The command in a group of its own too, so that a signal ends all it started.
        status = screen.processes.start(command, env=screen.env).wait()
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()

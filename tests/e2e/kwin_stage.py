"""The KWin stage: KDE Plasma's compositor, KWin, as a Wayland compositor of the stage's own. Its
screen is a window on a virtual X display of its own (scripts/lib/virtual_display.py), which is
where the stage reads what it shows; pointer and keys reach it through its fake-input protocol
(tests/e2e/pointer); its windows, their stacking order and places come from a script run by its
scripting interface on the stage's session bus, whose print() lands in KWin's log.

KWin decorates each window with its title bar (Breeze), and finds a window's icon through the
desktop entry whose id is the window's app id, among the data folders it is given: the program's
installed files come first (PELQUIN_STAGE_DATA, a prefix the program is installed into).

Debian's kwin_wayland carries a file capability that a container may refuse to run; a plain copy
of it, under the same name, runs."""

import itertools
import json
import os
import re
import shutil
import subprocess

from Xlib import X, display

from stage import STARTING, NotReady, VirtualDisplay, wait_until
from wayland_stage import SCREEN, Capture, WaylandStage, invisible_cursor_theme

KWIN = "/usr/bin/kwin_wayland"
STAGE_DATA = os.environ.get("PELQUIN_STAGE_DATA", "")

# The kernel's key codes of the keys the scenarios press, by the names they give them.
KEY_CODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42, "alt": 56, "space": 57,
    "F4": 62, **{str(digit): 2 + (digit - 1) % 10 for digit in range(10)},
    **{letter: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44))
       for code, letter in enumerate(row, first)},
}

# The windows KWin manages, KWin 5 as clientList(), KWin 6 as windowList().
ALL_WINDOWS = "(workspace.windowList ? workspace.windowList() : workspace.clientList())"

# Each shown window from the bottom of the stack, with its content's place: clientGeometry in
# KWin 6; in KWin 5 the place of the surface, which a window that KWin decorates fills with its
# content alone.
WINDOWS_SCRIPT = f"""
const content = w => w.clientGeometry || w.bufferGeometry;
const rect = r => [r.x, r.y, r.width, r.height];
const result = {ALL_WINDOWS}.filter(w => (w.normalWindow || w.dialog) && !w.minimized)
    .sort((a, b) => a.stackingOrder - b.stackingOrder)
    .map(w => ({{id: String(w.internalId), title: w.caption, pid: w.pid, active: w.active,
                 appId: w.desktopFileName, client: rect(content(w)),
                 frame: rect(w.frameGeometry)}}));
"""

# Moves a window's frame to a place (id, x, y), as a person dragging its title bar does.
PLACE_SCRIPT = f"""
const result = {ALL_WINDOWS}.filter(w => String(w.internalId) === %s).map(w => {{
    const frame = w.frameGeometry;
    w.frameGeometry = {{x: %d, y: %d, width: frame.width, height: frame.height}};
    return true;
}});
"""


class KWinStage(WaylandStage):
    kind = "kwin"

    def __init__(self):
        self.screen = VirtualDisplay(SCREEN)
        self.folder, self.processes = self.screen.folder, self.screen.processes
        self._scripts = itertools.count()
        try:
            self.screen.start_session_bus()
            self.x = display.Display(self.screen.env["DISPLAY"])
            self._start_compositor()
            self._start_pointer()
        except BaseException:  # what did start must not outlive a stage that never came up
            self.close()
            raise

    def close(self):
        self.screen.close()

    def _start_compositor(self):
        if not STAGE_DATA:
            raise AssertionError("PELQUIN_STAGE_DATA names no folder of the installed program")
        compositor = os.path.join(self.folder, "kwin")
        program = os.path.join(self.folder, "program")
        os.mkdir(compositor, 0o700)
        os.mkdir(program, 0o700)
        kwin = os.path.join(compositor, "kwin_wayland")
        shutil.copyfile(KWIN, kwin)
        os.chmod(kwin, 0o755)
        cursor_theme = invisible_cursor_theme(compositor)
        self.log_path = os.path.join(compositor, "log")
        env = {**self.screen.env, "XDG_RUNTIME_DIR": compositor,
               "HOME": compositor, "XDG_CONFIG_HOME": os.path.join(compositor, "config"),
               "XDG_DATA_DIRS": f"{STAGE_DATA}:/usr/local/share:/usr/share",
               # Fake input is for trusted clients: the stage's input device is one.
               "KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
               "QT_LOGGING_RULES": "js.debug=true;kwin_scripting.debug=true", **cursor_theme}
        socket = os.path.join(compositor, "wayland-pelquin")
        with open(self.log_path, "wb") as log:
            self.processes.start(
                [kwin, "--x11-display", env["DISPLAY"], "--width", str(SCREEN[0]),
                 "--height", str(SCREEN[1]), "--socket", "wayland-pelquin", "--no-lockscreen"],
                env=env, cwd=compositor, stdout=log, stderr=subprocess.STDOUT)
        self.env = {k: v for k, v in self.screen.env.items() if k != "DISPLAY"}
        self.env.update({"WAYLAND_DISPLAY": socket, "XDG_RUNTIME_DIR": program,
                         "QT_QPA_PLATFORM": "wayland", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
                         **cursor_theme})
        wait_until(lambda: self._kwin_answers(socket), STARTING, what="KWin")

    def _kwin_answers(self, socket):
        if not os.path.exists(socket):
            raise NotReady(f"KWin has made no socket {socket} yet")
        try:
            self.windows()
        except subprocess.CalledProcessError as error:
            raise NotReady(f"`{' '.join(error.cmd)}` exited with {error.returncode}, saying: "
                           f"{error.stderr.strip() or 'nothing'}") from None
        return True

    # KWin's own account of things, through its scripting interface.
    def _dbus(self, path, method, *args):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.kde.KWin", path,
             method, *args], env=self.screen.env, capture_output=True, text=True, check=True)
        return reply.stdout.strip()

    def _run_script(self, body):
        """The script's `result`, which it prints on one line after a mark of its own."""
        number = next(self._scripts)
        mark = f"pelquin-stage-{number}"
        path = os.path.join(self.folder, f"{mark}.js")
        with open(path, "w") as file:
            file.write(f"{body}\nprint({json.dumps(mark + ' ')} + JSON.stringify(result));\n")
        script = self._dbus("/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{path}",
                            f"string:{mark}").split()[-1]
        try:
            # KWin 6 keeps a loaded script under /Scripting, KWin 5 at the top.
            try:
                self._dbus(f"/Scripting/Script{script}", "org.kde.kwin.Script.run")
            except subprocess.CalledProcessError:
                self._dbus(f"/{script}", "org.kde.kwin.Script.run")
            return json.loads(wait_until(lambda: self._printed(mark), timeout=10,
                                         what="KWin's script"))
        finally:
            self._dbus("/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{mark}")

    def _printed(self, mark):
        with open(self.log_path, "rb") as log:
            for line in log.read().decode(errors="replace").splitlines():
                if f"{mark} " in line:
                    return line.split(f"{mark} ", 1)[1]
        return None

    def kwin_windows(self):
        """Every window KWin shows, from the bottom of the stack, as its script reads them."""
        return self._run_script(WINDOWS_SCRIPT)

    def place_window(self, window, x, y):
        if not self._run_script(PLACE_SCRIPT % (json.dumps(window), x, y)):
            raise AssertionError(f"KWin has no window {window}")

    # KWin tells windows of one title apart by a number after it ("Pelquin Magic! <2>").
    _TOLD_APART = re.compile(r" <\d+>$")

    def windows(self):
        return [(w["id"], self._TOLD_APART.sub("", w["title"]), tuple(w["client"]))
                for w in self.kwin_windows()]

    def key(self, *keys, rest=0):
        if rest:
            self._point(f"rest {round(rest * 1000)}")
        for key in keys:
            codes = [KEY_CODES[part] for part in key.split("+")]
            for code in codes:
                self._point(f"keydown {code}")
            for code in reversed(codes):
                self._point(f"keyup {code}")

    def capture(self, x, y, width, height):
        image = self.x.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        samples = bytearray()
        for index in range(0, len(image), 4):  # blue, green, red, unused
            samples += bytes((image[index + 2], image[index + 1], image[index]))
        return Capture(x, y, width, bytes(samples))

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.screen.env, check=True)

"""A screen reader on an X stage: Debian's Orca, speaking through a speech-dispatcher of the
stage's own that writes every utterance to a file instead of a sound card, so that a scenario
asserts what a blind user hears.

Orca and speech-dispatcher run with the stage's folder as their home, settings and socket, so
nothing of the user's own is read or changed; they end with the stage. Orca is never started with
--replace, which would end every Orca of the user's.
"""

import json
import os
import signal
import subprocess

from stage import STARTING, wait_until

# The generic output module runs a command for each utterance; this one appends it as a line.
# With no sound card, speech-dispatcher loads no module unless its audio goes somewhere: ALSA's
# null device takes it.
SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "written" "sd_generic" "written.conf"
DefaultModule "written"
"""
WRITTEN_CONF = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {spoken}"
AddVoice "en" "MALE1" "written"
GenericLanguage "en" "en" "utf-8"
"""


class Orca:
    """Orca speaking into a file on an X stage that has the accessibility bus."""

    def __init__(self, stage, present_tool_tips=True):
        self.folder = os.path.join(stage.folder, "orca")
        os.makedirs(os.path.join(self.folder, "speech", "modules"))
        self.spoken = os.path.join(self.folder, "spoken.txt")
        open(self.spoken, "w").close()
        self.env = dict(stage.env, HOME=self.folder,
                        XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        XDG_DATA_HOME=os.path.join(self.folder, "data"),
                        XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        self._start_speech(stage)
        self._start_orca(stage, present_tool_tips)
        self.heard("Screen reader on", timeout=STARTING)

    def _start_speech(self, stage):
        speech = os.path.join(self.folder, "speech")
        with open(os.path.join(speech, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(speech, "modules", "written.conf"), "w") as conf:
            conf.write(WRITTEN_CONF.format(spoken=self.spoken))
        socket = os.path.join(self.folder, "speechd.sock")
        stage.processes.start(["speech-dispatcher", "--run-single", "--config-dir", speech,
                               "--socket-path", socket, "--timeout", "0", "--log-dir", speech],
                              env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(socket), STARTING, what="speech-dispatcher")
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"

    def _start_orca(self, stage, present_tool_tips):
        settings = os.path.join(self.folder, "settings")
        os.makedirs(settings)
        profile = {"profile": ["Default", "default"], "presentToolTips": present_tool_tips}
        with open(os.path.join(settings, "user-settings.conf"), "w") as conf:
            json.dump({"general": {}, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": profile}}, conf)
        # Orca acts on SIGTERM only once an event wakes it; its display and buses end with the
        # stage, so a kill leaves nothing of it behind.
        stage.processes.start(["orca", "--user-prefs", settings], end_signal=signal.SIGKILL,
                              env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def utterances(self):
        with open(self.spoken) as spoken:
            return [line.strip() for line in spoken if line.strip()]

    def mark(self):
        """A point in what was said: heard() looks only at what comes after the latest mark."""
        self._mark = len(self.utterances())

    def since_mark(self):
        return self.utterances()[getattr(self, "_mark", 0):]

    def heard_any(self, *texts, timeout=10):
        """Waits until something said since the mark holds one of the texts, and returns it."""
        def found():
            return next((said for said in self.since_mark()
                         if any(text in said for text in texts)), None)
        return wait_until(found, timeout=timeout, what=f"Orca to say one of {texts!r}")

    def heard(self, *parts, timeout=10):
        """Waits until what was said since the mark holds every part, in order, and returns it.
        Orca says a control's name, role and state in one utterance or several."""
        def found():
            said = " | ".join(self.since_mark())
            at = 0
            for part in parts:
                at = said.find(part, at)
                if at < 0:
                    return None
                at += len(part)
            return said
        try:
            return wait_until(found, timeout=timeout, what=f"Orca to say {parts!r}")
        except AssertionError as error:
            raise AssertionError(f"{error}; it said {self.since_mark()!r}") from None

"""The default error report on a real X server: in the classic look the task dialog cannot show,
and the report's caption is the application title, taken from the program's own file."""

import os
import tempfile

from stage import PROGRAM, Program, wait_until

TASK_DIALOG_BUTTON = (24 + 37, 204 + 12)


def test_error_report_caption_comes_from_the_programs_own_file(bare_stage):
    stage = bare_stage
    stage.move(1, 1)
    with tempfile.TemporaryDirectory() as folder:
        link = os.path.join(folder, "Other.Name")
        os.symlink(PROGRAM, link)
        program = Program(stage, style="windows", program=link)
        stage.click(*program.at(*TASK_DIALOG_BUTTON))

        def report():
            for window, _, pop_up in stage.mapped_windows():
                name = window.get_wm_name()
                if not pop_up and name and name != "Pelquin Magic!":
                    return name
            return None
        # Quick clicks keep giving the error, never the notice: a failed attempt is not recorded.
        for attempt in range(3):
            if attempt:
                stage.click(*program.at(*TASK_DIALOG_BUTTON))
            assert wait_until(report, timeout=10, what="the error report") == "Pelquinmagic"
            stage.key("Return")
            wait_until(lambda: not report(), timeout=5, what="the report to close")
        program.process.terminate()

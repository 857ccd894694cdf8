"""The default error report on a real X server: in the classic look the task dialog cannot show,
and the report's caption is the application title, taken from the program's own file."""

import datetime
import os
import tempfile

from stage import PROGRAM, wait_until


def test_error_report_caption_comes_from_the_programs_own_file(bare_stage):
    stage = bare_stage
    stage.move(1, 1)
    with tempfile.TemporaryDirectory() as folder:
        link = os.path.join(folder, "Other.Name")
        os.symlink(PROGRAM, link)
        # The wall clock stands still: every click comes at the same moment.
        clock = stage.wall_clock(datetime.datetime(2026, 12, 16, 9, 30))
        program = stage.program(style="windows", program=link, clock=clock)

        def report():
            return next(iter(program.others()), None)
        # Clicks at one moment keep giving the error, never the notice: a failed attempt is not
        # recorded.
        for _ in range(3):
            stage.click(*program.centre_of("Button2"))
            assert wait_until(report, timeout=10, what="the error report") == "Pelquinmagic"
            stage.key("Return")
            wait_until(lambda: not report(), timeout=5, what="the report to close")
        program.process.terminate()

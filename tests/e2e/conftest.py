import signal

import pytest

from stage import Stage


def _interrupted(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


# A test run ended from outside (ctest's timeout, say) still tears its stages down.
signal.signal(signal.SIGTERM, _interrupted)


@pytest.fixture
def bare_stage():
    """A virtual display with no window manager: the program must not need one."""
    stage = Stage()
    yield stage
    stage.close()


@pytest.fixture(scope="module")
def managed_stage():
    """A virtual display under a real window manager, with the accessibility bus. One per test
    file: the accessibility library keeps the first bus it was given for the whole process."""
    stage = Stage(window_manager=True, accessibility=True)
    yield stage
    stage.close()


@pytest.fixture(scope="module")
def reading_stage():
    """A virtual display with the accessibility bus and no window manager, one per test file."""
    stage = Stage(accessibility=True)
    yield stage
    stage.close()

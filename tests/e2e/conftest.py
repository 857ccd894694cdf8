import signal

import pytest

from kwin_stage import KWinStage
from wayland_stage import SwayStage
from x_stage import XStage

# The kinds of stage a scenario can run on, by the names it gives them in @pytest.mark.stages.
STAGES = {
    "x": lambda: XStage(window_manager=True),
    "sway": SwayStage,
    "kwin": KWinStage,
}


def _interrupted(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


# A test run ended from outside (ctest's timeout, say) still tears its stages down.
signal.signal(signal.SIGTERM, _interrupted)


def pytest_configure(config):
    config.addinivalue_line("markers", "stages(*kinds): the kinds of stage the scenario runs on "
                            f"({', '.join(STAGES)}); every kind when not given")


def pytest_generate_tests(metafunc):
    if "stage" in metafunc.fixturenames:
        marker = metafunc.definition.get_closest_marker("stages")
        kinds = marker.args if marker else tuple(STAGES)
        unknown = set(kinds) - set(STAGES)
        if unknown:
            raise ValueError(f"{metafunc.function.__name__}: no stage named {sorted(unknown)}")
        metafunc.parametrize("stage", kinds, indirect=True)


@pytest.fixture
def stage(request):
    """A stage of each kind the scenario names (every kind by default), the program's window
    placed by a window manager or compositor on each."""
    stage = STAGES[request.param]()
    yield stage
    stage.close()


@pytest.fixture
def bare_stage():
    """A virtual X display with no window manager: the program must not need one."""
    stage = XStage()
    yield stage
    stage.close()


@pytest.fixture(scope="module")
def managed_stage():
    """A virtual X display under a real window manager, with the accessibility bus. One per test
    file: the accessibility library keeps the first bus it was given for the whole process."""
    stage = XStage(window_manager=True, accessibility=True)
    yield stage
    stage.close()


@pytest.fixture(scope="module")
def reading_stage():
    """A virtual X display with the accessibility bus and no window manager, one per test file."""
    stage = XStage(accessibility=True)
    yield stage
    stage.close()

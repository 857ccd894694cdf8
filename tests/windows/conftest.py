"""The Windows build under Wine, on the X stage of the end-to-end scenarios (tests/e2e): Wine draws
a program's windows as X windows under the window manager, and takes X input. scripts/windows
runs these with the Wine prefix (WINEPREFIX) the build's tests used, and names in
PELQUIN_WINDOWS_ZIP and PELQUIN_WINDOWS_SETUP what a user downloads."""

import os
import subprocess
from pathlib import Path

import pytest

from x_stage import XStage


def end_wine():
    """Ends the prefix's Wine server and what it runs: Wine's desktop process keeps the X display
    it was started on, and the next stage's display is another."""
    subprocess.run(["wineserver", "--kill"], check=False)
    subprocess.run(["wineserver", "--wait"], check=False)


@pytest.fixture
def wine_stage():
    """A virtual X display under a window manager, with Wine started afresh on it."""
    end_wine()
    stage = XStage(window_manager=True)
    yield stage
    end_wine()
    stage.close()


@pytest.fixture(scope="session")
def screenshots():
    folder = Path(os.environ["PELQUIN_SCREENSHOTS"])
    folder.mkdir(parents=True, exist_ok=True)
    return folder


@pytest.fixture(scope="session")
def prefix():
    return Path(os.environ["WINEPREFIX"])

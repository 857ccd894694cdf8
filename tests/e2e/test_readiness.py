"""A stage's start-up on a slow machine: a server that answers with an error while it starts is
not ready yet, and is asked again until the deadline; only then does the start-up fail, saying
what it asked and what came back. The server here is a command that fails a number of times
first, as sway's IPC does while sway is still starting ("Unable to receive IPC response"). And
what a scenario reads off a screen that is still changing: it has settled only once it stands
still for a while."""

import time

import pytest

from stage import NotReady, ask, settled, wait_until

STARTING_SERVER = """
answered=$(cat "$1" 2>/dev/null || echo 0)
echo $((answered + 1)) > "$1"
if [ "$answered" -lt "$2" ]; then
    echo "Unable to receive IPC response" >&2
    exit 1
fi
echo '[{"name": "HEADLESS-1", "active": true}]'
"""


def server(tmp_path, failures):
    """The command that asks the server, which fails `failures` times before it answers."""
    return ["sh", "-c", STARTING_SERVER, "server", str(tmp_path / "asked"), str(failures)]


def test_a_server_still_starting_is_asked_again_until_it_answers(tmp_path):
    answer = wait_until(lambda: ask(server(tmp_path, failures=3)), timeout=30, interval=0,
                        what="the compositor's screen")
    assert "HEADLESS-1" in answer
    assert (tmp_path / "asked").read_text().strip() == "4"


def test_at_the_deadline_the_failure_says_what_was_asked_and_what_came_back(tmp_path):
    command = server(tmp_path, failures=1_000_000)
    with pytest.raises(AssertionError) as failure:
        wait_until(lambda: ask(command), timeout=0.2, what="the compositor's screen")
    message = str(failure.value)
    assert "waiting for the compositor's screen" in message
    assert "exited with 1" in message and "Unable to receive IPC response" in message
    assert STARTING_SERVER.strip().splitlines()[0] in message  # the command asked


def test_a_fault_other_than_not_ready_fails_at_once(tmp_path):
    asked = []

    def broken():
        asked.append(1)
        raise ValueError("a reply that is no JSON")
    with pytest.raises(ValueError):
        wait_until(broken, timeout=30, what="the compositor's screen")
    assert len(asked) == 1


def test_not_ready_is_a_failure_of_its_own_outside_a_wait(tmp_path):
    with pytest.raises(NotReady, match="Unable to receive IPC response"):
        ask(server(tmp_path, failures=1))


def test_a_screen_settles_only_once_two_captures_an_interval_apart_agree():
    """A fade: what is captured changes every 50 ms for a quarter of a second, then stays. Two
    captures taken one straight after the other agree at any moment of it."""
    start = time.monotonic()

    def fading():
        return min(int((time.monotonic() - start) / 0.05), 5) + 1

    assert settled(fading, interval=0.1, what="the fade") == 6

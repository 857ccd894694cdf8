#!/usr/bin/python3
"""Start-up benchmark: the time from launching a program to the first paint of its window, and
its peak resident memory, for the real window against a reference that builds the same eleven
controls as plain Qt widgets. The two run alternately, offscreen and on a virtual X display.

Usage: run-startup.py WINDOW_PROGRAM REFERENCE_PROGRAM [RUNS]
"""

import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts" / "lib"))
from virtual_display import VirtualDisplay  # noqa: E402


def run_once(program, env):
    # time.monotonic_ns reads CLOCK_MONOTONIC, the clock std::chrono::steady_clock reads.
    env = dict(env, PELQUIN_BENCH_LAUNCHED_NS=str(time.monotonic_ns()))
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode()
    child.stdout.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{program} exited with {child.returncode}")
    for line in output.splitlines():
        if line.startswith("first_paint_ms "):
            return float(line.split()[1]), usage.ru_maxrss / 1024.0  # ms, MiB
    sys.exit(f"{program} reported no first paint")


def measure(programs, env, runs):
    samples = {name: ([], []) for name in programs}
    for name, path in programs.items():  # one unmeasured start each warms the caches
        run_once(path, env)
    for _ in range(runs):
        for name, path in programs.items():
            milliseconds, mebibytes = run_once(path, env)
            samples[name][0].append(milliseconds)
            samples[name][1].append(mebibytes)
    return {name: (statistics.median(times), statistics.median(memory))
            for name, (times, memory) in samples.items()}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    programs = {"window": sys.argv[1], "reference": sys.argv[2]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    base = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY")}
    base["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"

    results = {"offscreen": measure(programs, dict(base, QT_QPA_PLATFORM="offscreen"), runs)}
    with VirtualDisplay(size=(1024, 768)) as screen:
        results["Xvfb"] = measure(programs, screen.env, runs)

    print(f"Start-up, median of {runs} alternating runs each")
    print("| platform | window: first paint | reference | ratio | window: peak RSS | reference | ratio |")
    print("|---|---|---|---|---|---|---|")
    for platform, result in results.items():
        (window_ms, window_mib), (reference_ms, reference_mib) = result["window"], result["reference"]
        print(f"| {platform} | {window_ms:.1f} ms | {reference_ms:.1f} ms | "
              f"{window_ms / reference_ms:.3f} | {window_mib:.1f} MiB | {reference_mib:.1f} MiB | "
              f"{window_mib / reference_mib:.3f} |")


if __name__ == "__main__":
    main()

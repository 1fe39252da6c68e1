#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from starting a program to its first paint, under a display of its own (Xvfb).

Usage: tools/bench/launch_time.py BUILD_DIR [items ...]   (default: 50000 1000000)
The display is LAUNCH_DISPLAY, :49 unless set.
Compares build/mnemora, started in a folder whose Sources.txt holds that many items, to the first
paint of its item box with an item in it, with an empty Qt window (build/mnemora-bare-window) to
its first paint; each figure is the median of several launches. Both programs write the monotonic
time of that paint to standard error (Mnemora when MNEMORA_LAUNCH_REPORT is set), so nothing
polls the display and competes with the launch for the processor.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RUNS = 7


def launch(command, cwd, display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", MNEMORA_LAUNCH_REPORT="1")
    start = time.monotonic()  # CLOCK_MONOTONIC, the clock the programs report by
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    guard = threading.Timer(60, process.kill)  # a program that never paints ends the wait
    guard.start()
    try:
        said = b""
        for line in process.stderr:
            said += line
            if line.startswith(b"painted "):
                return float(line.split()[1]) - start
        raise RuntimeError("%s ended without painting (exit %s): %s"
                           % (command[0], process.wait(), said[-1000:]))
    finally:
        guard.cancel()
        process.kill()
        process.wait()


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    sizes = [int(a) for a in sys.argv[2:]] or [50000, 1000000]
    display = os.environ.get("LAUNCH_DISPLAY", ":49")
    answers = lambda: subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display),
                                     capture_output=True).returncode == 0
    if answers():
        sys.exit("display %s is in use (set LAUNCH_DISPLAY to a free one)" % display)
    # -noreset: the server would otherwise restart, refusing connections, whenever a launch ends.
    xvfb = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 30
        while not answers():
            if xvfb.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Xvfb did not start on %s (set LAUNCH_DISPLAY to a free one)" % display)
            time.sleep(0.1)
        with tempfile.TemporaryDirectory() as scratch:
            folders = {}
            for items in sizes:
                folders[items] = os.path.join(scratch, str(items))
                os.mkdir(folders[items])
                subprocess.run([os.path.join(build, "mnemora-bench"), "--write-sources", str(items),
                                os.path.join(folders[items], "Sources.txt")], check=True, capture_output=True)
            # Round by round, the bare window and then each size: the machine's pace drifts, and
            # launches of one kind in a row would each meet a different part of that drift.
            bare_times, times = [], {items: [] for items in sizes}
            for _ in range(RUNS):
                bare_times.append(launch([os.path.join(build, "mnemora-bare-window")], build, display))
                for items in sizes:
                    times[items].append(launch([os.path.join(build, "mnemora")], folders[items], display))
        bare = statistics.median(bare_times)
        print("| launch to the first paint (Mnemora: of an item) | median of %d, s | x bare Qt window |" % RUNS)
        print("|---|---:|---:|")
        print("| bare Qt window | %.3f | 1.00 |" % bare)
        for items in sizes:
            took = statistics.median(times[items])
            print("| Mnemora, %d items | %.3f | %.2f |" % (items, took, took / bare))
    finally:
        xvfb.terminate()  # lets it remove its socket and lock file
        xvfb.wait()


if __name__ == "__main__":
    main()

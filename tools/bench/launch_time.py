#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from starting a program to its window showing, under a display of its own (Xvfb).

Usage: tools/bench/launch_time.py BUILD_DIR [items ...]   (default: 50000 1000000)
The display is LAUNCH_DISPLAY, :49 unless set.
Compares build/mnemora, started in a folder whose Sources.txt holds that many items, with an
empty Qt window (build/mnemora-bare-window); each figure is the median of several launches.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 7


def window_shown(display, title):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                            env=dict(os.environ, DISPLAY=display), capture_output=True)
    return result.returncode == 0 and result.stdout.strip() != b""


def launch(command, cwd, display, title):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        while not window_shown(display, title):
            if process.poll() is not None or time.monotonic() - start > 60:
                process.kill()
                raise RuntimeError("%s did not show its window (exit %s): %s"
                                   % (command[0], process.poll(), process.communicate()[1][-1000:]))
            time.sleep(0.005)
        return time.monotonic() - start
    finally:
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
        bare = statistics.median(launch([os.path.join(build, "mnemora-bare-window")], build, display,
                                        "Bare Qt window") for _ in range(RUNS))
        print("| launch to a shown window | median of %d, s | x bare Qt window |" % RUNS)
        print("|---|---:|---:|")
        print("| bare Qt window | %.3f | 1.00 |" % bare)
        for items in sizes:
            with tempfile.TemporaryDirectory() as folder:
                subprocess.run([os.path.join(build, "mnemora-bench"), "--write-sources", str(items),
                                os.path.join(folder, "Sources.txt")], check=True, capture_output=True)
                took = statistics.median(launch([os.path.join(build, "mnemora")], folder, display, "Mnemora")
                                         for _ in range(RUNS))
            print("| Mnemora, %d items | %.3f | %.2f |" % (items, took, took / bare))
    finally:
        xvfb.terminate()  # lets it remove its socket and lock file
        xvfb.wait()


if __name__ == "__main__":
    main()

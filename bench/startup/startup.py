"""Start-up of the game against a bare Qt Widgets window, under Xvfb with openbox.

For each program, several runs in turn: the time from launch until its window is mapped, taken
once a screen dump confirms that its first frame is painted (the screen is no longer the empty
root's black), and its peak resident memory (VmHWM) at that moment. Prints the median of each and the game/bare ratio.

    python3 bench/startup/startup.py BUILD_DIR [RUNS]
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Session  # noqa: E402

CAPTION = "Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte"


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(session, command, caption, folder):
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=folder, env=session.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^%s$" % caption], env=session.env, capture_output=True,
                                   text=True).stdout.split()
            if found:
                elapsed = time.monotonic() - start
                memory = peak_kib(process.pid)
                # Mapped is not yet painted: the first frame shows when the screen is no longer
                # the empty root window's black; count the time when that is confirmed.
                if session.screenshot().pixel(300, 300) != (0, 0, 0):
                    break
            if time.monotonic() - start > 20:
                raise RuntimeError("no window for " + caption)
        return elapsed, memory
    finally:
        process.kill()
        process.wait()
        time.sleep(0.2)


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    session = Session()
    try:
        folder = session.folder
        game = os.path.join(build, "palavras-quadrilo")
        bare = os.path.join(build, "bench", "startup", "bare-window")
        results = {"game": [], "bare": []}
        one_run(session, [game], CAPTION, os.path.dirname(game))
        for _ in range(runs):
            results["game"].append(one_run(session, [game], CAPTION, os.path.dirname(game)))
            results["bare"].append(one_run(session, [bare], "bare-window", folder))
    finally:
        session.close()
    medians = {}
    for name, rows in results.items():
        times = [t for t, _ in rows]
        memory = [m for _, m in rows]
        medians[name] = (statistics.median(times), statistics.median(memory))
        print("%-5s first paint median %6.1f ms (min %6.1f, max %6.1f)   peak RSS median %6.1f MiB"
              % (name, 1000 * medians[name][0], 1000 * min(times), 1000 * max(times),
                 medians[name][1] / 1024))
    print("ratio game/bare: time %.2f, memory %.2f" % (
        medians["game"][0] / medians["bare"][0], medians["game"][1] / medians["bare"][1]))


if __name__ == "__main__":
    main()

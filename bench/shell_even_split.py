#!/usr/bin/env python3
"""The shell script's -j 4 over 250 frames of equal cost (the no-op
renderer, sleeping a fixed time a frame) against the same frames split evenly by hand,
four starts of the script at once, each on a quarter: at most 1.1.

    python3 bench/shell_even_split.py build/framewise [seconds a frame] [runs]

Run by hand; the machine is shared, so read the ratio, not the times."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from interview_answers import interview_answers  # noqa: E402
from shell_frame_cost import NO_RENDER  # noqa: E402

def timed(command, folder, env):
    start = time.perf_counter()
    done = subprocess.run(command, shell=True, cwd=folder, env=env, capture_output=True)
    if done.returncode != 0:
        raise SystemExit(f"{command} failed: {done.stderr[-800:]!r}")
    return time.perf_counter() - start


def main():
    binary = os.path.abspath(sys.argv[1])
    sleep = sys.argv[2] if len(sys.argv) > 2 else "0.05"
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    with tempfile.TemporaryDirectory() as folder:
        open(os.path.join(folder, "scene.pov"), "w").close()
        lines = interview_answers([("X", "1 0", "250 1", None)], script="a.sh", include="x.inc", scene="scene.pov",
                                  root="R", batch="", width=80, height=60, frames=250)
        subprocess.run([binary], input="".join(line + "\n" for line in lines).encode(), cwd=folder, check=True,
                       capture_output=True)
        renderer = os.path.join(folder, "equal")
        with open(renderer, "w") as f:
            f.write(NO_RENDER)
        os.chmod(renderer, 0o755)
        env = dict(os.environ, POVRAY=renderer, FRAME_SLEEP=sleep)
        split = " & ".join(f"./a.sh --force {a}-{b}" for a, b in ((1, 63), (64, 125), (126, 188), (189, 250)))
        script, even = [], []
        for _ in range(runs):
            script.append(timed("./a.sh --force -j 4", folder, env))
            even.append(timed(split + " & wait", folder, env))
    print(f"-j 4 over 250 equal frames / an even split by hand: {statistics.median(script) / statistics.median(even):.2f}"
          " (at most 1.1)")


if __name__ == "__main__":
    main()

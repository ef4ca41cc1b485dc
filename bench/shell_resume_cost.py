#!/usr/bin/env python3
"""What a rerun costs when every frame asked for is done, at the largest job
(32767 frames, 16 variables), serially and with -j 8, per frame, against
one real render of the example's frame 2 by POV-Ray 3.7 (target: at most
1/2000 of it). The frames are first made by a renderer that only writes
empty images, with -j on every core.

    python3 bench/shell_resume_cost.py build/framewise examples [runs]

Run by hand; the machine is shared, so read the ratios, not the times."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shell_frame_cost import two_jobs  # noqa: E402


def timed(command, folder, env):
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, env=env, capture_output=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit(f"{command} failed: {done.stderr[-800:]!r}")
    return elapsed, done.stderr


def main():
    binary, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    frames = 32767  # the largest job's, as two_jobs writes it
    with tempfile.TemporaryDirectory() as folder:
        quiet, real = two_jobs(binary, examples, folder)
        cores = len(os.sched_getaffinity(0))
        made, _ = timed(["./big.sh", "-j", str(cores)], folder, quiet)
        print(f"the {frames} frames made with -j {cores} in {made:.0f} s")
        serial, parallel, render = [], [], []
        for _ in range(runs):
            elapsed, said = timed(["./big.sh"], folder, quiet)
            if f"done: 0 rendered, {frames} skipped".encode() not in said.splitlines()[-1]:
                raise SystemExit(f"the rerun was not empty: {said.splitlines()[-1]!r}")
            serial.append(elapsed)
            parallel.append(timed(["./big.sh", "-j", "8"], folder, quiet)[0])
            render.append(timed(["./ball.sh", "--force", "2"], folder, real)[0])
    serial, parallel, render = (statistics.median(t) for t in (serial, parallel, render))
    print(f"a rerun with nothing to do: {serial:.1f} s serially, {parallel:.1f} s with -j 8")
    print(f"a done frame, serially / one real render of the example: 1/{render * frames / serial:.0f} "
          "(at most 1/2000)")
    print(f"a done frame, -j 8 / one real render of the example: 1/{render * frames / parallel:.0f}")


if __name__ == "__main__":
    main()

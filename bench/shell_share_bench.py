#!/usr/bin/env python3
"""What sharing a folder costs: four runs of the shell script with -j 1 at
once, against one run with -j 4, over the same 400 frames, with a renderer
that sleeps a fixed time a frame, so that frames cost the same wherever
they render. The four share the frames by their claims alone; the target
is that they finish within 1.1 times the one run.

    python3 bench/shell_share_bench.py build/framewise examples [runs] [seconds a frame]

Run by hand; the machine is shared, so read the ratios, not the times."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "support"))
from interview_answers import interview_answers, typed  # noqa: E402
from shell_frame_cost import NO_RENDER  # noqa: E402

FRAMES = 400


def job_folder(binary, examples, top):
    """A folder under `top` with the example's scene and a job of 400 frames
    of one variable, a.sh; the environment with the sleeping renderer."""
    folder = os.path.join(top, "job")
    os.mkdir(folder)
    shutil.copy(os.path.join(examples, "ball.pov"), folder)
    answers = interview_answers(variables=[("X", "1 0", f"{FRAMES} 1")], scene="ball.pov", include="anim.inc",
                                script="a.sh", root="F", width=8, height=6, frames=FRAMES)
    subprocess.run([binary, "--shell=sh"], input=typed(answers), cwd=folder, capture_output=True, check=True)
    renderer = os.path.join(top, "no-render")
    with open(renderer, "w") as f:
        f.write(NO_RENDER)
    os.chmod(renderer, 0o755)
    return folder, dict(os.environ, POVRAY=renderer)


def clean(folder):
    for name in os.listdir(folder):
        if name.endswith(".tga"):
            os.remove(os.path.join(folder, name))
    shutil.rmtree(os.path.join(folder, ".framewise.done"), ignore_errors=True)


def timed(folder, env, commands):
    clean(folder)
    start = time.perf_counter()
    runs = [subprocess.Popen(command, cwd=folder, env=env, stderr=subprocess.PIPE) for command in commands]
    for run in runs:
        said = run.communicate()[1]
        if run.returncode != 0:
            raise SystemExit(f"a run failed: {said[-800:]!r}")
    elapsed = time.perf_counter() - start
    made = [n for n in os.listdir(folder) if n.endswith(".tga")]
    if len(made) != FRAMES:
        raise SystemExit(f"{len(made)} images, not {FRAMES}")
    return elapsed


def main():
    binary, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    per_frame = sys.argv[4] if len(sys.argv) > 4 else "0.05"
    with tempfile.TemporaryDirectory() as top:
        folder, env = job_folder(binary, examples, top)
        env["FRAME_SLEEP"] = per_frame
        ratios = []
        for _ in range(runs):
            one = timed(folder, env, [["./a.sh", "-j", "4"]])
            four = timed(folder, env, [["./a.sh", "-j", "1"]] * 4)
            ratios.append(four / one)
            print(f"one run of -j 4: {one:.2f} s; four runs of -j 1: {four:.2f} s; ratio {four / one:.3f}")
        print(f"four runs of -j 1 / one run of -j 4, {FRAMES} frames of {per_frame} s, median of {runs}: "
              f"{statistics.median(ratios):.3f} (target: at most 1.1)")


if __name__ == "__main__":
    main()

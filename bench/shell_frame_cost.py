#!/usr/bin/env python3
"""What the shell script costs beyond its renders, at the largest job (32767
frames, 16 variables), with a renderer that only writes empty images, side
by side with one real render of the example's frame 2 by POV-Ray 3.7:

- each frame of a run of 200 (frames 16001 to 16200 in one start of the
  renderer), less the cost of a start, against the real frame: below 2%;
- a start of the script for one frame against the real frame;
- that start against the same start of the example's own script, to show
  that it does not grow with the job;
- the programs the script starts for each frame of the run of 200, beside
  the renderer and the job's per-frame command, counted by strace where it
  is installed.

    python3 bench/shell_frame_cost.py build/framewise examples [runs]

Run by hand; the machine is shared, so read the ratios, not the times."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from largest_job import answers  # noqa: E402

# A renderer that does nothing but leave the images it is asked for:
# frame.tga, or frameN.tga for each frame of +SF to +EF (or +KFI to +KFF),
# N in as many digits as +KFF; with FRAME_SLEEP set, after sleeping that
# long for each frame, as frames of equal cost.
NO_RENDER = """#!/bin/sh
first= last= out= from= to=
for a; do
  case $a in
    +KFI*) first=${a#+KFI} ;;
    +KFF*) last=${a#+KFF} ;;
    +SF*) from=${a#+SF} ;;
    +EF*) to=${a#+EF} ;;
    +O*) out=${a#+O} ;;
  esac
done
if [ -z "$first" ]; then : > "$out"; exit; fi
n=${from:-$first}
while [ "$n" -le "${to:-$last}" ]; do
  p=$n
  while [ ${#p} -lt ${#last} ]; do p=0$p; done
  if [ -n "$FRAME_SLEEP" ]; then sleep "$FRAME_SLEEP"; fi
  : > "${out%.tga}$p.tga"
  n=$((n + 1))
done
"""


def timed(command, folder, env, image):
    os.remove(os.path.join(folder, image)) if os.path.exists(os.path.join(folder, image)) else None
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, env=env, capture_output=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit(f"{command} failed: {done.stderr[-800:]!r}")
    return elapsed


def two_jobs(binary, examples, folder):
    """The example's script, ball.sh, and the largest job's, big.sh, in
    `folder`, with the no-op renderer and the largest job's per-frame
    command, post.bat; the environments (no-op, real renderer)."""
    shutil.copy(os.path.join(examples, "ball.pov"), folder)
    shutil.copy(os.path.join(examples, "ball.pov"), os.path.join(folder, "scene.pov"))  # the largest job's
    with open(os.path.join(examples, "ball-answers.txt")) as f:
        ball = f.read().replace("ball.bat", "ball.sh")
    for text in (ball, answers(32767)):
        subprocess.run([binary, "--shell=sh"], input=text.encode(), cwd=folder, capture_output=True, check=True)
    os.rename(os.path.join(folder, "big.bat"), os.path.join(folder, "big.sh"))
    tools = os.path.join(folder, "tools")
    os.mkdir(tools)
    for name, text in (("no-render", NO_RENDER), ("post.bat", "#!/bin/sh\n")):
        with open(os.path.join(tools, name), "w") as f:
            f.write(text)
        os.chmod(os.path.join(tools, name), 0o755)
    path = tools + os.pathsep + os.environ["PATH"]
    return (dict(os.environ, POVRAY=os.path.join(tools, "no-render"), HOME=folder, PATH=path),
            dict(os.environ, HOME=folder, PATH=path))


def processes_a_frame(folder, env):
    """The programs the script starts beside the renderer for each frame of
    the run of 200, counted by strace (where it is installed): the run's
    count less a one-frame start's, by program."""
    if shutil.which("strace") is None:
        return "processes a frame: strace not found"
    counts = []
    for frames in ("16384", "16001-16200"):
        trace = os.path.join(folder, "trace")
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=execve", "-o", trace, "./big.sh", "--force", frames],
                       cwd=folder, env=env, capture_output=True, check=True)
        count = {}
        with open(trace) as f:
            for line in f:
                if "execve(" in line and "= 0" in line:
                    name = os.path.basename(line.split('execve("', 1)[1].split('"', 1)[0])
                    count[name] = count.get(name, 0) + 1
        counts.append(count)
    # The renderer and the job's own per-frame command are not the script's.
    names = sorted(set(counts[1]) - {"no-render", "post.bat"}, key=lambda n: -(counts[1][n] - counts[0].get(n, 0)))
    each = {n: (counts[1][n] - counts[0].get(n, 0)) / 199 for n in names}
    shown = ", ".join(f"{n} {v:.2f}" for n, v in each.items() if v >= 0.01)
    return (f"processes a frame of a run of 200, beside the renderer and the per-frame command: "
            f"{sum(each.values()):.2f} ({shown})")


def main():
    binary, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    with tempfile.TemporaryDirectory() as folder:
        quiet, real = two_jobs(binary, examples, folder)
        big, run, small, render = [], [], [], []
        for _ in range(runs):
            big.append(timed(["./big.sh", "--force", "16384"], folder, quiet, "BIG16383.tga"))
            run.append(timed(["./big.sh", "--force", "16001-16200"], folder, quiet, "BIG16000.tga"))
            small.append(timed(["./ball.sh", "--force", "2"], folder, quiet, "BALL001.tga"))
            render.append(timed(["./ball.sh", "--force", "2"], folder, real, "BALL001.tga"))
        processes = processes_a_frame(folder, quiet)
    big, run, small, render = (statistics.median(t) for t in (big, run, small, render))
    print(f"each frame of a run of 200, largest job / one real render of the example: {(run - big) / 199 / render:.3f}")
    print(processes)
    print(f"a start for one frame, largest job / one real render of the example: {big / render:.3f}")
    print(f"a start for one frame, largest job / the example's: {big / small:.2f}")


if __name__ == "__main__":
    main()

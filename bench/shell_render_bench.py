#!/usr/bin/env python3
"""The shell script against POV-Ray 3.7's own animation loop, side by side in
one run, medians of interleaved runs, every image rendered anew each time:

- the serial example (12 frames) / the renderer's loop over the same 12
  frames with the same include files, in one process;
- the renderer's loop / the script with -j 4;
- the script with -j $(nproc) / the slowest frame rendered alone;
- a heavy variant (1280x960, +a0.1): the script with -j 4 / serially.

    python3 bench/shell_render_bench.py build/framewise examples [runs]

Run by hand; the machine is shared, so read the ratios, not the times."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, folder):
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, env=dict(os.environ, HOME=folder), capture_output=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit(f"{command} failed: {done.stderr[-800:]!r}")
    return elapsed


def job(top, name, binary, examples, changes=()):
    folder = os.path.join(top, name)
    os.mkdir(folder)
    shutil.copy(os.path.join(examples, "ball.pov"), folder)
    with open(os.path.join(examples, "ball-answers.txt")) as f:
        answers = f.read().replace("ball.bat", "ball.sh")
    for old, new in changes:
        answers = answers.replace(old, new, 1)
    subprocess.run([binary], input=answers.encode(), cwd=folder, capture_output=True, check=True)
    return folder


def loop_include(folder):
    """The 12 frames' include files as one #switch on the frame number."""
    text = "#switch (frame_number)\n"
    for frame in range(1, 13):
        record = subprocess.run(["./ball.sh", "--include", str(frame)], cwd=folder, capture_output=True,
                                check=True).stdout.decode()
        text += f"#case ({frame})\n{record}#break\n"
    with open(os.path.join(folder, "loop.inc"), "w") as f:
        f.write(text + "#end\n")
    with open(os.path.join(folder, "ball.pov")) as f, open(os.path.join(folder, "loop.pov"), "w") as g:
        g.write(f.read().replace('#include "anim.inc"', '#include "loop.inc"'))


def main():
    binary, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cores = len(os.sched_getaffinity(0))
    with tempfile.TemporaryDirectory() as top:
        light = job(top, "light", binary, examples)
        loop_include(light)
        loop = ["povray", "-D", "+q9", "+v", "+a0.30", "+x", "-p", "+ft", "+w320", "+h240", "+Iloop.pov",
                "+Oloop.tga", "+KFI1", "+KFF12", "+KI0", "+KF0"]
        times = {"serial": [], "loop": [], "-j 4": [], f"-j {cores}": [], "slowest alone": []}
        for _ in range(runs):
            times["loop"].append(timed(loop, light))
            times["serial"].append(timed(["./ball.sh", "--force"], light))
            times["-j 4"].append(timed(["./ball.sh", "--force", "-j", "4"], light))
            times[f"-j {cores}"].append(timed(["./ball.sh", "--force", "-j", str(cores)], light))
            times["slowest alone"].append(max(timed(["./ball.sh", "--force", str(n)], light) for n in range(1, 13)))
        m = {name: statistics.median(t) for name, t in times.items()}
        print(f"serial / the renderer's loop: {m['serial'] / m['loop']:.2f} (at most 1.05)")
        print(f"the renderer's loop / -j 4: {m['loop'] / m['-j 4']:.2f} (at least 2.5)")
        print(f"-j {cores} / the slowest frame alone: {m[f'-j {cores}'] / m['slowest alone']:.2f} (at most 1.3)")
        heavy = job(top, "heavy", binary, examples, (("\n320\n240\n", "\n1280\n960\n"), ("\n\n\n\n12\n", "\n\n\n+a0.1\n12\n")))
        serial, parallel = [], []
        for _ in range(max(1, runs // 3)):
            serial.append(timed(["./ball.sh", "--force"], heavy))
            parallel.append(timed(["./ball.sh", "--force", "-j", "4"], heavy))
        print(f"heavy (1280x960, +a0.1): -j 4 / serial: {statistics.median(parallel) / statistics.median(serial):.2f} "
              "(at most 1)")


if __name__ == "__main__":
    main()

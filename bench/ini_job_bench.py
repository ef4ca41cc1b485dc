#!/usr/bin/env python3
"""The largest job as a POV-Ray INI job, timed side by side in one run:

- writing it, `framewise big.toml` (32767 frames, 16 spline variables of 64
  keys: the INI file, the include file and its parts), against cat copying
  what it wrote into one file on the same disk: both writing new files,
  both replacing what the run before left, and the copy truncated before
  cat's time, as this benchmark first timed it;
- the renderer's cost of a frame: POV-Ray rendering the last frame of the
  largest job against the last of a job of 12 frames, the same tiny scene,
  so that the difference is the reading of its values.

    python3 bench/ini_job_bench.py build/framewise [RUNS]

Run by hand; the machine is shared, so read the ratios."""
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from job_file_bench import curve_job  # noqa: E402


def timed(command, folder, stdout=subprocess.DEVNULL):
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"{command} failed with status {done.returncode}")
    return time.perf_counter() - start


def main():
    binary = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    with tempfile.TemporaryDirectory(dir=os.path.dirname(binary)) as folder:
        def write(name, text):
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        write("big.toml", curve_job("big.ini", 32767, 16, 64).replace("scene.pov", "s.pov")
              .replace('per_frame = "post.bat"\n', ""))
        write("small.toml", curve_job("small.ini", 12, 16, 4).replace("scene.pov", "s.pov")
              .replace('per_frame = "post.bat"\n', "").replace("vars.inc", "small.inc"))
        write("s.pov", '#include "vars.inc"\nsphere { 0, 1 pigment { rgb V0 / 1000 } }\ncamera { location -3 * z }\n')
        # Each side's time three ways, in turn: both writing new files, the
        # disk settled first (sync), so that neither pays for the files the
        # run before left; both replacing them, the copy truncated inside
        # cat's time as a shell's > truncates it; and as this benchmark
        # first timed it, the copy truncated before cat's time.
        fresh, replaced, truncated_before = ([], []), ([], []), ([], [])
        copy = os.path.join(folder, "copy")
        made = []
        for _ in range(runs):
            for name in made + [copy]:
                if os.path.exists(name):
                    os.unlink(name)
            os.sync()
            fresh[0].append(timed([binary, "big.toml"], folder))
            made = [os.path.join(folder, name) for name in ("big.ini", "vars.inc")]
            made += sorted(glob.glob(os.path.join(folder, "vars.inc-*.inc")))
            with open(copy, "wb") as out:
                fresh[1].append(timed(["cat"] + made, folder, out))
            replaced[0].append(timed([binary, "big.toml"], folder))
            start = time.perf_counter()
            with open(copy, "wb") as out:
                replaced[1].append(timed(["cat"] + made, folder, out) + time.perf_counter() - start)
            truncated_before[0].append(timed([binary, "big.toml"], folder))
            with open(copy, "wb") as out:
                truncated_before[1].append(timed(["cat"] + made, folder, out))
        subprocess.run([binary, "small.toml"], cwd=folder, capture_output=True, check=True)
        with open(os.path.join(folder, "s.pov")) as f:
            write("s2.pov", f.read().replace("vars.inc", "small.inc"))
        with open(os.path.join(folder, "small.ini")) as f:
            write("small.ini", f.read().replace('"s.pov"', '"s2.pov"'))
        env = dict(os.environ, HOME=folder)
        big, small = [], []
        for _ in range(max(3, runs // 3)):
            for ini, last, times in (("big.ini", 32767, big), ("small.ini", 12, small)):
                start = time.perf_counter()
                subprocess.run(["povray", ini, "+W8", "+H8", f"+SF{last}", f"+EF{last}", "-GA"], cwd=folder,
                               env=env, capture_output=True, check=True)
                times.append(time.perf_counter() - start)
    median = statistics.median
    print(f"the largest INI job, {runs} runs: framewise big.toml / cat (median wall times): "
          f"{median(fresh[0]) / median(fresh[1]):.2f} both writing new files; "
          f"{median(replaced[0]) / median(replaced[1]):.2f} both replacing the last run's; "
          f"{median(truncated_before[0]) / median(truncated_before[1]):.2f} with the copy truncated before its time")
    print(f"POV-Ray's last frame: the largest job {median(big):.3f} s, a job of 12 frames {median(small):.3f} s, "
          f"{median(big) - median(small):+.3f} s")


if __name__ == "__main__":
    main()

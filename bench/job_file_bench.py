#!/usr/bin/env python3
"""Job files, timed side by side in one run:

- the largest job as a job file (32767 frames, 16 variables moving through
  spline curves of 64 keys each), written by `framewise big.toml`, against
  cat copying the finished script to a new file on the same disk;
- reading a job file of 16 variables with 1,000 keys each (a job of one
  frame, so that the script is small), against one of a single variable
  with two keys: the difference is the reading.

    python3 bench/job_file_bench.py build/framewise [runs] [--shell=sh] [--decimals=N] [--under-time]

With --decimals=N the largest job is a shell job whose values have N
decimals.

Each side runs as one process started directly, its standard input empty
and its standard error (the summary) thrown away, interleaved with the
other. With --under-time both sides run under /usr/bin/time instead, as
bench/largest_job.py runs them: its own start, added to both, narrows the
ratio. Run by hand; the machine is shared, so read the ratios."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def curve_job(script, frames, variables, keys, decimals=2):
    lines = ['scene = "scene.pov"', 'include = "vars.inc"', f'script = "{script}"', 'root = "BIG"',
             'per_frame = "post.bat"', f"frames = {frames}"] + ([f"decimals = {decimals}"] if decimals != 2 else [])
    for i in range(variables):
        lines += ["[[variable]]", f'name = "V{i}"', 'ease = "spline"', "keys = ["]
        step = max(1, (frames - 1) // (keys - 1))
        for k in range(keys):
            # Values with fractions that two decimals do not show whole.
            lines.append(f"  [{1 + k * step}, {((k * 7919 + i * 104729) % 2000) / 7.0 - 140:.6f}],")
        lines.append("]")
    return "\n".join(lines) + "\n"


def timed(command, folder, stdout=subprocess.DEVNULL, under_time=False):
    if under_time:
        command = ["/usr/bin/time", "-o", os.devnull, "-f", "%M"] + command
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit(f"{command} failed with status {done.returncode}")
    return elapsed


def main():
    under_time = "--under-time" in sys.argv
    decimals = int(next((a.split("=")[1] for a in sys.argv if a.startswith("--decimals=")), "2"))
    options = [a for a in sys.argv[1:] if a.startswith("--") and a != "--under-time" and
               not a.startswith("--decimals=")]
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    binary = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) > 1 else 21
    script = "big.sh" if "--shell=sh" in options or decimals != 2 else "big.bat"
    with tempfile.TemporaryDirectory(dir=os.path.dirname(binary)) as folder:
        def write(name, text):
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        write("big.toml", curve_job(script, 32767, 16, 64, decimals))
        write("keys.toml", curve_job("keys.bat", 1, 16, 1000))
        write("small.toml", curve_job("small.bat", 1, 1, 2))
        written, copied, reading, small = [], [], [], []
        for _ in range(runs):
            for name in (script, "copy"):
                if os.path.exists(os.path.join(folder, name)):
                    os.remove(os.path.join(folder, name))
            written.append(timed([binary] + options + ["big.toml"], folder, under_time=under_time))
            with open(os.path.join(folder, "copy"), "wb") as out:
                copied.append(timed(["cat", script], folder, out, under_time))
            reading.append(timed([binary, "keys.toml"], folder))
            small.append(timed([binary, "small.toml"], folder))
        size = os.path.getsize(os.path.join(folder, script))
        keys_size = os.path.getsize(os.path.join(folder, "keys.toml"))
    median = statistics.median
    print(f"largest curve job: {size} bytes of script, 32767 frames, 16 spline variables of 64 keys, "
          f"{decimals} decimals, {runs} runs")
    print(f"  framewise big.toml / cat (median wall time): {median(written) / median(copied):.2f}")
    print(f"reading 16 variables of 1,000 keys ({keys_size} bytes): median {median(reading) * 1000:.1f} ms "
          f"for the whole run, {(median(reading) - median(small)) * 1000:.1f} ms more than a job of two keys")


if __name__ == "__main__":
    main()

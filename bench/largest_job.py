#!/usr/bin/env python3
"""The largest job, timed side by side with cat: 32767 frames, 16 variables
mixing Linear, SinglePeak and TwinPeak, with a per-frame batch. Prints the
median time of framewise writing the script against cat copying the finished
script to a new file on the same disk, each side one process started
directly, as a user waits for it (answers from a file, a new output file,
interleaved runs); and framewise's peak memory for this job and for one of
1,000 frames, from runs of their own under GNU time, which are not timed.

    python3 bench/largest_job.py build/framewise [runs] [--shell=sh]

With --shell=sh the program writes the POSIX shell script instead (under
the same name, big.bat).

Run by hand; the machine is shared, so read the ratios, not the times."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def answers(frames):
    lines = ["scene.pov", "vars.inc", "big.bat", "BIG", "post.bat", "640", "480", "", "", "", "",
             str(frames), "16"]
    for i in range(16):
        name = "V%d" % i
        if i % 3 == 0:  # Linear over the whole job
            lines += [name, "1 %d.5" % -i, "%d %d.25" % (frames, i * 3)]
        elif i % 3 == 1:  # an odd number of frames: SinglePeak
            lines += [name, "1 0", "%d 0" % (frames - (frames + 1) % 2), "%d.75" % i]
        else:  # an even number of frames: TwinPeak
            lines += [name, "1 2", "%d 2" % (frames - frames % 2), "-%d.5" % i]
    return "\n".join(lines + ["y"]) + "\n"


def timed(command, stdin_path, stdout_path, cwd):
    """The wall time of one process started directly."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        run = subprocess.run(command, stdin=stdin, stdout=stdout, cwd=cwd)
        elapsed = time.perf_counter() - start
    if run.returncode != 0:
        raise SystemExit(f"{command[0]} failed with status {run.returncode}")
    return elapsed


def peak_memory(command, stdin_path, cwd):
    """Peak resident memory (KiB) of one process. GNU time reads it: a child
    forked from this interpreter would count the interpreter's own pages.
    Its own start would add to a time, so these runs are not timed."""
    report = os.path.join(cwd, "time-report.txt")
    with open(stdin_path, "rb") as stdin:
        run = subprocess.run(["/usr/bin/time", "-o", report, "-f", "%M"] + command, stdin=stdin,
                             stdout=subprocess.DEVNULL, cwd=cwd)
    if run.returncode != 0:
        raise SystemExit(f"{command[0]} failed with status {run.returncode}")
    with open(report) as f:
        return int(f.read().split()[-1])


def main():
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    binary = os.path.abspath(args[0])
    runs = int(args[1]) if len(args) > 1 else 21
    # Beside the build, on the same disk as the copy cat makes.
    with tempfile.TemporaryDirectory(dir=os.path.dirname(binary)) as folder:
        for frames in (1000, 32767):
            with open(os.path.join(folder, "answers-%d.txt" % frames), "w") as f:
                f.write(answers(frames))
        framewise_times, cat_times = [], []
        for _ in range(runs):
            # Interleaved, so that both see the same machine.
            for name in ("big.bat", "copy.bat"):
                if os.path.exists(os.path.join(folder, name)):
                    os.remove(os.path.join(folder, name))
            framewise_times.append(timed([binary] + options, os.path.join(folder, "answers-32767.txt"), os.devnull,
                                         folder))
            cat_times.append(timed(["cat", "big.bat"], os.devnull, os.path.join(folder, "copy.bat"), folder))
        size = os.path.getsize(os.path.join(folder, "big.bat"))
        memory = {}
        for frames in (32767, 1000):
            os.remove(os.path.join(folder, "big.bat"))
            memory[frames] = peak_memory([binary] + options, os.path.join(folder, "answers-%d.txt" % frames), folder)

    framewise_median, cat_median = statistics.median(framewise_times), statistics.median(cat_times)
    pair_ratios = sorted(f / c for f, c in zip(framewise_times, cat_times))
    print(f"script: {size} bytes, 32767 frames, 16 variables, {runs} runs each")
    print(f"framewise / cat (median wall time): {framewise_median / cat_median:.2f} "
          f"(run by run: {pair_ratios[0]:.2f} to {pair_ratios[-1]:.2f})")
    print(f"framewise peak memory: {memory[32767] / 1024:.1f} MiB at 32767 frames, "
          f"{memory[1000] / 1024:.1f} MiB at 1000 frames")


if __name__ == "__main__":
    main()

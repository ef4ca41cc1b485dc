#!/usr/bin/env python3
"""Outside conditions, through the real binary: input that fails or comes
slowly, a byte-order mark, a file size limit, script names that are links,
devices or FIFOs, and runs that are stopped or race each other. Each gives
its status, its message and the files promised: an old script is replaced
whole or kept as it was, and nothing partial is ever left behind.

Usage: outside_conditions_test.py PROGRAM"""
import os
import random
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from interview_answers import interview_answers, typed

BINARY = os.path.abspath(sys.argv[1])
OLD = b"the old script\r\n"
failures = []


def answers(script, frames=3, variables=1):
    return typed(interview_answers([("V%d" % i, "1 %d.5" % -i, "%d %d.25" % (frames, i * 3)) for i in range(variables)],
                                   script=script, batch="post", frames=frames))


def fail(name, problem):
    failures.append(f"{name}: {problem}")


def run(folder, stdin_data=None, stdin=None, shell_prefix=None, options=()):
    command = [BINARY, *options]
    if shell_prefix:
        command = ["sh", "-c", f"{shell_prefix}; exec \"$0\" \"$@\"", *command]
    done = subprocess.run(command, input=stdin_data, stdin=stdin, capture_output=True, cwd=folder, timeout=60)
    # A coverage build's counters cannot be saved under a file size limit
    # either; their complaint is not the program's.
    errors = b"".join(l for l in done.stderr.splitlines(keepends=True) if not l.startswith(b"libgcov profiling error"))
    return done.returncode, errors


def reference(top, script, frames=3, variables=1, options=()):
    """The script a plain run writes for these answers."""
    folder = tempfile.mkdtemp(dir=top)
    run(folder, answers(script, frames, variables), options=options)
    with open(os.path.join(folder, script), "rb") as f:
        return f.read()


def read(path):
    """The file's bytes; None when there is no such file."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def only_files(name, folder, expected):
    found = sorted(os.listdir(folder))
    if found != sorted(expected):
        fail(name, f"the folder holds {found}, not {sorted(expected)}")


def expect(name, result, status, errors=b""):
    code, err = result
    if code != status or err != errors:
        fail(name, f"status {code} and {err!r}, not {status} and {errors!r}")


def test_input(top, small):
    before = len(failures)
    folder = tempfile.mkdtemp(dir=top)
    fd = os.open(folder, os.O_RDONLY)
    try:
        expect("input a directory", run(folder, stdin=fd), 1, b"Can't read input: Is a directory\r\n")
    finally:
        os.close(fd)
    only_files("input a directory", folder, [])

    # A pipe set not to block, whose writer pauses half-way.
    folder = tempfile.mkdtemp(dir=top)
    data = answers("a.bat")
    read_end, write_end = os.pipe()
    os.set_blocking(read_end, False)
    child = subprocess.Popen([BINARY], stdin=read_end, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=folder)
    os.close(read_end)
    try:
        os.write(write_end, data[: len(data) // 2])
        time.sleep(0.5)
        os.write(write_end, data[len(data) // 2:])
        time.sleep(0.2)
    except BrokenPipeError:
        fail("a non-blocking pipe that pauses", "the program stopped reading before the answers ended")
    os.close(write_end)
    errors = child.stderr.read()
    expect("a non-blocking pipe that pauses", (child.wait(timeout=30), errors), 0)
    if read(os.path.join(folder, "a.bat")) != small:
        fail("a non-blocking pipe that pauses", "the script differs from a plain run's")

    folder = tempfile.mkdtemp(dir=top)
    expect("a byte-order mark", run(folder, b"\xef\xbb\xbf" + answers("a.bat")), 0)
    if read(os.path.join(folder, "a.bat")) != small:
        fail("a byte-order mark", "the script differs from a plain run's")
    # Only at the very start: later, the same bytes are part of an answer.
    folder = tempfile.mkdtemp(dir=top)
    run(folder, answers("a.bat").replace(b"s.pov", b"\xef\xbb\xbfs.pov", 1).replace(b"v.inc", b"\xef\xbb\xbfv.inc"))
    if b"+i\xef\xbb\xbfs.pov" in read(os.path.join(folder, "a.bat")) or \
            b"\xef\xbb\xbfv.inc" not in read(os.path.join(folder, "a.bat")):
        fail("a byte-order mark", "not skipped exactly at the start of the input")
    if len(failures) == before:
        print("input: a directory is an error (status 1), a non-blocking pipe is waited on, a byte-order mark skipped")


def test_names(top, small):
    before = len(failures)
    # A file size limit below the script's size, an old script present.
    folder = tempfile.mkdtemp(dir=top)
    with open(os.path.join(folder, "a.bat"), "wb") as f:
        f.write(OLD)
    expect("ulimit -f", run(folder, answers("a.bat", frames=100), shell_prefix="ulimit -f 1"), 1,
           b"Can't write output file: File too large\r\n")
    if read(os.path.join(folder, "a.bat")) != OLD:
        fail("ulimit -f", "the old script was not kept")
    only_files("ulimit -f", folder, ["a.bat"])

    # A symbolic link to a script elsewhere: the file it names is replaced,
    # its mode kept, the link left a link. A link to nothing yet makes it.
    folder = tempfile.mkdtemp(dir=top)
    os.mkdir(os.path.join(folder, "real"))
    target = os.path.join(folder, "real", "t.bat")
    with open(target, "wb") as f:
        f.write(OLD)
    os.chmod(target, 0o640)
    os.symlink("real/t.bat", os.path.join(folder, "a.bat"))
    os.symlink("made.bat", os.path.join(folder, "b.bat"))
    expect("a symlink", run(folder, answers("a.bat")), 0)
    expect("a symlink to nothing", run(folder, answers("b.bat")), 0)
    if not os.path.islink(os.path.join(folder, "a.bat")) or read(target) != small:
        fail("a symlink", "the link was replaced, or its file not rewritten")
    if stat.S_IMODE(os.stat(target).st_mode) != 0o640:
        fail("a symlink", f"the mode became {stat.S_IMODE(os.stat(target).st_mode):o}, not 640")
    if not os.path.islink(os.path.join(folder, "b.bat")) or \
            read(os.path.join(folder, "made.bat")) != reference(top, "b.bat"):
        fail("a symlink to nothing", "the file it names was not made")
    only_files("symlinks", os.path.join(folder, "real"), ["t.bat"])
    os.symlink("loop2.bat", os.path.join(folder, "loop1.bat"))
    os.symlink("loop1.bat", os.path.join(folder, "loop2.bat"))
    expect("a symlink loop", run(folder, answers("loop1.bat")), 1,
           b"Can't open output file: Too many levels of symbolic links\r\n")
    only_files("symlinks", folder, ["a.bat", "b.bat", "loop1.bat", "loop2.bat", "made.bat", "real"])

    # A hard link: the name gets the new script; the other name keeps the old.
    folder = tempfile.mkdtemp(dir=top)
    with open(os.path.join(folder, "a.bat"), "wb") as f:
        f.write(OLD)
    os.link(os.path.join(folder, "a.bat"), os.path.join(folder, "other"))
    expect("a hard link", run(folder, answers("a.bat")), 0)
    if read(os.path.join(folder, "a.bat")) != small or read(os.path.join(folder, "other")) != OLD:
        fail("a hard link", "not the new script under the name and the old one under the other name")

    # Devices and FIFOs are written in place; a device keeps its mode.
    for options in ((), ("--shell=sh",)):
        folder = tempfile.mkdtemp(dir=top)
        device = os.stat("/dev/null")
        expect(f"/dev/null {options}", run(folder, answers("/dev/null"), options=options), 0)
        after = os.stat("/dev/null")
        if not stat.S_ISCHR(after.st_mode) or after.st_mode != device.st_mode:
            fail(f"/dev/null {options}", f"became mode {after.st_mode:o}")
        only_files(f"/dev/null {options}", folder, [])
        folder = tempfile.mkdtemp(dir=top)
        fifo = os.path.join(folder, "p.bat")
        os.mkfifo(fifo)
        got = []
        reader = threading.Thread(target=lambda: got.append(read(fifo)))
        reader.start()
        expect(f"a FIFO {options}", run(folder, answers("p.bat"), options=options), 0)
        reader.join(timeout=30)
        if got[:1] != [reference(top, "p.bat", options=options)] or not stat.S_ISFIFO(os.lstat(fifo).st_mode):
            fail(f"a FIFO {options}", "the reader did not get the whole script, or the FIFO was replaced")
        only_files(f"a FIFO {options}", folder, ["p.bat"])
    if len(failures) == before:
        print("names: a size limit keeps the old script (status 1); a symlink's file is replaced with its mode "
              "kept; /dev/null and a FIFO are written in place")


def test_races(top, small):
    before = len(failures)
    big = reference(top, "a.bat", frames=32767, variables=16)
    big_answers, small_answers = answers("a.bat", 32767, 16), answers("a.bat")
    folder = tempfile.mkdtemp(dir=top)

    def temporaries():
        return [n for n in os.listdir(folder) if n.startswith(".a.bat.")]

    def until(condition, seconds=60):
        deadline = time.monotonic() + seconds
        while not condition() and time.monotonic() < deadline:
            time.sleep(0.0005)
        return condition()

    # Both writers started, their answers given at once, in either order; and
    # every other pair the small one's answers only once the big one is
    # writing, so that the small script stands whole while the big one is
    # still being written: the runs overlap, and the test shows it did.
    mixed = overlapped = 0
    for trial in range(100):
        first = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, cwd=folder)
        second = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, cwd=folder)
        if trial % 3 == 0:
            first.stdin.write(big_answers)
            first.stdin.close()
            until(lambda: temporaries() or first.poll() is not None)
            second.stdin.write(small_answers)
            second.stdin.close()
            second.wait(timeout=60)
            if temporaries() and first.poll() is None:
                overlapped += 1
        else:
            for child, data in ((first, big_answers), (second, small_answers)) if trial % 3 == 1 else \
                    ((second, small_answers), (first, big_answers)):
                child.stdin.write(data)
                child.stdin.close()
        if first.wait(timeout=60) != 0 or second.wait(timeout=60) != 0:
            fail("two writers", "a run failed")
        if read(os.path.join(folder, "a.bat")) not in (big, small):
            mixed += 1
        only_files("two writers", folder, ["a.bat"])
    if mixed:
        fail("two writers", f"{mixed} of 100 results were neither whole script")
    if not overlapped:
        fail("two writers", "in no pair did the small script stand whole while the big one was being written")

    # SIGTERM at any moment of a long write: the old script or the whole new
    # one, and no temporary file left. The moments spread over a plain run's
    # length, so that some land before, some during and some after the write;
    # every third trial waits for the temporary and sends the signal then.
    # That one landed mid-write shows in the old script coming back after a
    # temporary stood.
    folder = tempfile.mkdtemp(dir=top)
    started = time.monotonic()
    run(folder, big_answers)
    length = time.monotonic() - started
    outcomes = {"old": 0, "new": 0}
    mid_write = 0
    randomness = random.Random(7)
    for trial in range(60):
        with open(os.path.join(folder, "a.bat"), "wb") as f:
            f.write(OLD)
        child = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, cwd=folder)
        child.stdin.write(big_answers)
        child.stdin.close()
        if trial % 3 == 0:
            until(lambda: temporaries() or child.poll() is not None)
        else:
            time.sleep(randomness.uniform(0, 1.5 * length))
        writing = bool(temporaries())
        child.send_signal(signal.SIGTERM)
        status = child.wait(timeout=60)
        result = read(os.path.join(folder, "a.bat"))
        if result not in (OLD, big) or (status == 0 and result != big):
            fail("SIGTERM while writing", f"status {status} left {len(result)} bytes")
        outcomes["new" if result == big else "old"] += 1
        if writing and result == OLD and status == -signal.SIGTERM:
            mid_write += 1
        only_files("SIGTERM while writing", folder, ["a.bat"])
    if not mid_write:
        fail("SIGTERM while writing", "no signal landed while the script was being written")
    if len(failures) == before:
        print(f"races: 100 pairs of writers left one whole script each time, {overlapped} of them overlapping; "
              f"SIGTERM at 60 moments left the old script {outcomes['old']} times ({mid_write} of them mid-write) "
              f"and the whole new one {outcomes['new']} times, nothing else")


def main():
    with tempfile.TemporaryDirectory() as top:
        small = reference(top, "a.bat")
        test_input(top, small)
        test_names(top, small)
        test_races(top, small)
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()

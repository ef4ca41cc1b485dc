#!/usr/bin/env python3
"""The POSIX shell script (--shell=sh), run for real by dash, bash and
busybox sh with stand-ins for the renderer and the per-frame command:
each frame's include file holds the DOS script's values for that frame;
frames render side by side under xargs -P 8, each in a private folder that
is gone afterwards; a run killed part-way resumes with exactly the missing
frames; a failing frame stops the run and leaves no image; hostile answers
reach the renderer and the per-frame command as the typed text and run
nothing else; arguments that are no frame are refused; shellcheck has
nothing to say. Every test runs under each of the three shells.

Each case under each shell is a test of its own (Under_dash.test_resume,
say): a failure names itself, and the cases after it still run.

Usage: shell_script_test.py PROGRAM EXAMPLES_FOLDER [unittest options]"""
import csv
import io
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from peer_support import check, eventually, job_answers, require
from shell_support import (dos_frames, install_standins, is_executable_by_owner, private_folders, records,
                           processes_in, whole_notes, write_script)

BINARY = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 2 else ""
EXAMPLES = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else ""
SHELLS = [["dash"], ["bash"], ["busybox", "sh"]]
CORES = len(os.sched_getaffinity(0))
# This machine's name as the script puts it in its folders' names.
HOST = re.sub(r"[^A-Za-z0-9.]", "_", os.uname().nodename)


def example_answers(script):
    with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
        return f.read().replace("ball.bat", script)


def job(script, variables, frames=12, batch=""):
    return job_answers(script=script, include="anim.inc", scene="ball.pov", root="R", batch=batch, width=80,
                       height=60, frames=frames, variables=variables)


# (what, answers for a script named SCRIPT): the example and the jobs whose
# values are hard to get right.
JOBS = [
    ("the example", example_answers),
    ("a Linear ramp that starts before frame 1", lambda s: job(s, [("L", -5, 0, 5, 10, None)], frames=8)),
    ("single and twin peaks", lambda s: job(s, [("S", 1, 2, 9, 2, 5), ("T", 2, 0, 11, 0, -3)])),
    # Even ones ping-pong (equal start and end values), odd ones are Linear.
    ("16 variables", lambda s: job(s, [(f"V{i}", 1 + i % 3, i * 0.5, 12 - i % 4, -i if i % 2 else i * 0.5,
                                        None if i % 2 else 7) for i in range(16)])),
    ("one frame", lambda s: job(s, [("X", 1, 4, 1, 9, None)], frames=1)),
]


# The shell that runs the script in this pass of the tests; the tests that
# try every shell themselves name theirs.
UNDER = ["dash"]


def under_shell(command):
    """The command, with this pass's shell before a script it starts."""
    return UNDER + list(command) if command[0].endswith(".sh") else list(command)


def run(command, folder, env, timeout=120):
    return subprocess.run(under_shell(command), cwd=folder, env=env, capture_output=True, timeout=timeout)


def new_folder(top, name):
    folder = os.path.join(top, name)
    os.mkdir(folder)
    with open(os.path.join(EXAMPLES, "ball.pov")) as f, open(os.path.join(folder, "ball.pov"), "w") as g:
        g.write(f.read())
    return folder, install_standins(folder)


def includes_by_image(folder):
    """{image name the renderer was asked for: the include file's lines}"""
    seen = {}
    for record in records(folder):
        image = [a for a in record["args"] if a.startswith("+O")][-1][2:]
        check(image == "frame.tga", f"the renderer writes {image}, not into its own folder")
        frame = record["frame"]
        check(frame not in seen, f"frame {frame} rendered twice")
        seen[frame] = record["files"].get("anim.inc", "").split("\n")[:-1]
    return seen


def no_private_folders(folder, what):
    left = private_folders(folder)
    check(not left, f"{what}: private folders left: {left}")


def test_same_values(top):
    for i, (what, answers) in enumerate(JOBS):
        folder, env = new_folder(top, f"values-{i}")
        write_script(BINARY, folder, answers("a.bat"), shell="dos")
        write_script(BINARY, folder, answers("a.sh"))
        check(is_executable_by_owner(os.path.join(folder, "a.sh")), f"{what}: the script is not executable")
        expected = dos_frames(os.path.join(folder, "a.bat"))
        for shell in SHELLS if i == 0 else SHELLS[:1]:
            done = run(shell + ["./a.sh"], folder, env)
            check(done.returncode == 0, f"{what} under {shell[0]}: status {done.returncode}: {done.stderr!r}")
            got = includes_by_image(folder)
            check(sorted(got) == list(range(1, len(expected) + 1)), f"{what}: frames rendered {sorted(got)}")
            for n, lines in enumerate(expected, 1):
                check(got[n] == lines, f"{what} under {shell[0]}, frame {n}: {got[n]} instead of {lines}")
            images = sorted(n for n in os.listdir(folder) if n.endswith(".tga"))
            check(images == ["%s%03d.tga" % ("BALL" if i == 0 else "R", n) for n in range(len(expected))],
                  f"{what}: images {images}")
            for image in images:
                os.remove(os.path.join(folder, image))
            no_private_folders(folder, what)
    print("every frame's include file holds its DOS block's values, under dash, bash and busybox sh")


def test_frames_at_once(top):
    folder, env = new_folder(top, "parallel")
    write_script(BINARY, folder, example_answers("a.bat"), shell="dos")
    write_script(BINARY, folder, example_answers("a.sh"))
    env = dict(env, STANDIN_SLEEP="0.3")
    done = subprocess.run("seq 1 12 | xargs -P 8 -n 1 ./a.sh", shell=True, cwd=folder, env=env, capture_output=True,
                          timeout=120)
    check(done.returncode == 0, f"xargs -P 8: status {done.returncode}: {done.stderr!r}")
    got = includes_by_image(folder)
    for n, lines in enumerate(dos_frames(os.path.join(folder, "a.bat")), 1):
        check(got.get(n) == lines, f"side by side, frame {n} saw {got.get(n)}")
    no_private_folders(folder, "side by side")
    print("12 frames under xargs -P 8 each saw their own values; no private folder is left")


def images(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".tga"):
            with open(os.path.join(folder, name), "rb") as f:
                found[name] = f.read()
    return found


def test_resume(top):
    whole, env = new_folder(top, "whole")
    write_script(BINARY, whole, example_answers("a.sh"))
    check(run(["./a.sh"], whole, env).returncode == 0, "the uninterrupted run failed")
    expected = images(whole)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = signal.Signals(number).name
        folder, env = new_folder(top, f"resumed-{name}")
        write_script(BINARY, folder, example_answers("a.sh"))
        started = subprocess.Popen(under_shell(["./a.sh"]), cwd=folder, env=dict(env, STANDIN_SLEEP="0.4"),
                                   start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Sent while a frame renders in its private folder, so that the
        # cleanup on the signal has a folder to remove every time.
        deadline = time.time() + 60
        while time.time() < deadline and (len(images(folder)) < 4 or not private_folders(folder)):
            time.sleep(0.02)
        check(private_folders(folder), f"{name}: no frame was rendering when the signal was to be sent")
        os.killpg(started.pid, number)
        started.wait(timeout=30)
        # The script cleans up, then ends by the signal itself.
        check(started.returncode == -number, f"{name}: the killed run ended with {started.returncode}")
        no_private_folders(folder, f"after {name}")
        kept = images(folder)
        check(4 <= len(kept) < 12, f"{name}: the kill came at the wrong moment: {len(kept)} images")
        check(all(expected[image] == data for image, data in kept.items()), f"{name}: a partial image is left")
        records(folder)
        # A frame is done once its note is written after its image: one
        # killed in between, or while its note was written, is rendered again.
        noted = whole_notes(folder, whole)
        check(run(["./a.sh"], folder, env).returncode == 0, f"{name}: the resumed run failed")
        rendered = sorted(includes_by_image(folder))
        missing = [n for n in range(1, 13) if "BALL%03d.tga" % (n - 1) not in noted]
        check(len(noted) >= len(kept) - 1 and rendered == missing,
              f"{name}: the resumed run rendered frames {rendered}, with notes for {sorted(noted)}")
        check(images(folder) == expected, f"{name}: the resumed run's images differ from an uninterrupted run's")
    print("killed part-way by SIGTERM, SIGINT or SIGHUP, a run leaves no private folder and no partial image, "
          "and the run again renders the missing frames only, to the same images")


def test_mode(top):
    folder, _ = new_folder(top, "mode")
    for umask, mode in ((0o022, 0o755), (0o077, 0o700), (0o002, 0o775)):
        # A file of that name already there, not executable, is made so too.
        with open(os.path.join(folder, "a.sh"), "w") as f:
            f.write("old")
        os.chmod(os.path.join(folder, "a.sh"), 0o644)
        done = subprocess.run(f"umask {umask:o}; exec {BINARY} --shell=sh", shell=True, cwd=folder,
                              input=example_answers("a.sh").encode(), capture_output=True)
        check(done.returncode == 0, f"umask {umask:o}: {done.stderr!r}")
        got = os.stat(os.path.join(folder, "a.sh")).st_mode & 0o7777
        check(got == mode, f"umask {umask:o}: the script's mode is {got:o}, not {mode:o}")
    print("the script is created with mode 0777 less the umask")


def test_failing_frame(top):
    folder, env = new_folder(top, "failing")
    write_script(BINARY, folder, example_answers("a.sh"))
    for jobs in ("1", "3"):
        done = run(["./a.sh", "-j", jobs], folder, dict(env, STANDIN_FAIL="#declare BALL = -0.40;"))
        check(done.returncode == 1, f"-j {jobs}: a failing frame ended with {done.returncode}")
        said = done.stderr.decode()
        check(re.search(r"a\.sh: frame 3 of 12, BALL002\.tga: failed: the renderer ended with status 3; its log, "
                        r"BALL002\.log, ends:\n(    .*\n)*    the stand-in fails on frame 3\n", said) is not None,
              f"-j {jobs}: standard error: {said!r}")
        check(os.path.exists(os.path.join(folder, "BALL002.log")), f"-j {jobs}: the failing frame's log is gone")
        check("BALL002.tga" not in images(folder) and {"BALL000.tga", "BALL001.tga"} <= set(images(folder)),
              f"-j {jobs}: images after the failure: {list(images(folder))}")
        # The frames after the failure are never tried, and counted so.
        last = said.splitlines()[-1]
        check(re.search(r"done: \d+ rendered, \d+ skipped, 1 failed, \d+ not tried, in ", last) is not None and
              (jobs != "1" or "done: 2 rendered, 0 skipped, 1 failed, 9 not tried, in " in last), f"-j {jobs}: {said!r}")
        no_private_folders(folder, "a failing frame")
        records(folder)
        # Serially, no frame after the failing one began.
        check(jobs != "1" or sorted(images(folder)) == ["BALL000.tga", "BALL001.tga"],
              f"images after the failure: {images(folder)}")
    # A renderer that is not there ends at once, before the watcher of the
    # run's frames may be ready: the frame fails, and nothing else is said.
    for _ in range(5):
        done = run(["./a.sh", "--force", "4-6"], folder, dict(env, POVRAY=os.path.join(folder, "no-renderer")))
        said = done.stderr.decode()
        check(done.returncode == 1 and said.startswith("a.sh: 3 frames to render, 0 done before, 1 renderer\n"
                                                       "a.sh: frame 4 of 12, BALL003.tga: failed: the renderer ended "
                                                       "with status 127;") and "signal" not in said.lower(),
              f"a missing renderer: {done.returncode}, {said!r}")
        no_private_folders(folder, "a missing renderer")
    missing = [n for n in range(1, 13) if "BALL%03d.tga" % (n - 1) not in images(folder)]
    check(run(["./a.sh"], folder, env).returncode == 0, "the run after the failure")
    check(sorted(includes_by_image(folder)) == missing, f"the run after the failure did not render {missing}")
    print("a failing frame stops the run, names the frame, keeps its log and leaves no image of it")


def test_arguments(top):
    folder, env = new_folder(top, "arguments")
    write_script(BINARY, folder, example_answers("a.sh"))
    for bad in ["0", "13", "x", "", "-1", "1.5", "99999999999999999999", "000"]:
        done = run(["./a.sh", "1", bad], folder, env)
        check(done.returncode == 2, f"argument {bad!r}: status {done.returncode}")
        check(f"not a frame of this job of 12 frames: {bad}".encode() in done.stderr, f"{bad!r}: {done.stderr!r}")
        check(not records(folder), f"argument {bad!r}: something rendered before the refusal")
    done = run(["./a.sh", "7", "009", "12"], folder, env)
    check(done.returncode == 0, f"frames 7 9 12: {done.stderr!r}")
    check(sorted(includes_by_image(folder)) == [7, 9, 12], "the frames named were not the ones rendered")
    done = run(["./a.sh", "7"], folder, env)
    check(done.returncode == 0 and not records(folder) and not records(folder, "after"),
          "a frame whose image exists was rendered again")
    print("frames are chosen by number; an argument that is no frame is refused with status 2")


INDEX_VARIABLES = ["SLURM_ARRAY_TASK_ID", "SGE_TASK_ID", "PBS_ARRAY_INDEX", "LSB_JOBINDEX", "JOB_COMPLETION_INDEX",
                   "AWS_BATCH_JOB_ARRAY_INDEX"]


def test_command_line(top):
    """The script's own options: --help, ranges, --force, --include, and
    --array-task with every scheduler's index variable."""
    folder, env = new_folder(top, "options")
    write_script(BINARY, folder, example_answers("a.bat"), shell="dos")
    write_script(BINARY, folder, example_answers("a.sh"))
    expected = dos_frames(os.path.join(folder, "a.bat"))
    env = {k: v for k, v in env.items() if k not in INDEX_VARIABLES}

    def rendered(args, status=0, **changes):
        done = run(["./a.sh"] + args, folder, dict(env, **changes))
        check(done.returncode == status, f"{args} {changes}: status {done.returncode}: {done.stderr!r}")
        got = includes_by_image(folder)
        for frame, lines in got.items():
            check(lines == expected[frame - 1], f"{args}: frame {frame} saw {lines}")
        for name in images(folder):
            os.remove(os.path.join(folder, name))
        return sorted(got), done

    _, done = rendered(["--help"])
    check(done.stdout.startswith(b"usage: ./a.sh ") and b"--array-task" in done.stdout, f"--help: {done.stdout!r}")
    check(rendered(["3-5", "9"])[0] == [3, 4, 5, 9], "a range and a frame")
    for bad, said in (("5-3", "not a range of frames: 5-3"), ("3-13", "not a frame of this job of 12 frames: 13"),
                      ("--fast", "unknown option: --fast"), ("-x", "unknown option: -x"),
                      ("--frames-per-task=0", "--frames-per-task needs a count of at least 1, not: 0"),
                      ("-j0", "-j needs a count of at least 1, not: 0"), ("--jobs=x", "--jobs needs a count of at least 1, not: x"),
                      ("-j", "-j needs a count")):
        got, done = rendered([bad], status=2)
        check(got == [] and said.encode() in done.stderr, f"{bad}: {got}, {done.stderr!r}")
    check(rendered(["7"])[0] == [7], "frame 7")
    done = run(["./a.sh", "--include", "7"], folder, env)
    lines = done.stdout.decode().splitlines()
    check(done.returncode == 0 and re.fullmatch(r".* // frame 7 of job [0-9a-f]{16}", lines[-1]) is not None and
          [line.split(" //")[0] for line in lines] == expected[6], f"--include 7: {done.stdout!r}")
    # Each scheduler's own index: from 1, or from 0 for the last two.
    for variable in INDEX_VARIABLES:
        index = "1" if variable in ("JOB_COMPLETION_INDEX", "AWS_BATCH_JOB_ARRAY_INDEX") else "2"
        got, _ = rendered(["--array-task", "--frames-per-task", "5"], **{variable: index})
        check(got == [6, 7, 8, 9, 10], f"{variable}={index}, 5 frames a task: frames {got}")
    check(rendered(["--array-task", "--frames-per-task=5"], SLURM_ARRAY_TASK_ID="3")[0] == [11, 12], "the last task")
    check(rendered(["--array-task"], SLURM_ARRAY_TASK_ID="4")[0] == [4], "one frame a task")
    for changes, said in (({}, "no array index is set"), ({"SGE_TASK_ID": "undefined"}, "not an array index")):
        got, done = rendered(["--array-task"], status=2, **changes)
        check(got == [] and said.encode() in done.stderr, f"--array-task {changes}: {done.stderr!r}")
    check(rendered(["1"], SLURM_ARRAY_TASK_ID="4")[0] == [1], "an inherited index without --array-task")
    # A done frame is skipped, unless --force.
    for args, frames in ((["2"], [2]), (["2"], []), (["--force", "2"], [2])):
        done = run(["./a.sh"] + args, folder, env)
        check(done.returncode == 0 and sorted(includes_by_image(folder)) == frames, f"{args}: not frames {frames}")
    print("the script's options: --help, ranges, --include, --force and --array-task with each scheduler's index")


# Hostile answers: every name a shell could misread. The scene, the include
# file and the root are read as words (no blanks); the switches and the
# per-frame command are taken whole.
HOSTILE = [
    ("$(touch${IFS}X)", "`touch${IFS}X`", "-$*;|", ["a b", "$(x", "`;|", "'\"* -x"],
     "post '$(touch X)' \"a b\" * ; | `touch X` -x $HOME"),
    # A carriage return inside an answer is part of its word.
    ("-s'\"$x*;|.pov", "'$(id)';.inc", "'\"`", ["-", "' '", "$\rx", "|&>\\"], "post -- --x=$(y) ';' 'a\rb\"'"),
    # The script's own placeholders, typed: they stay as typed.
    ("@INCLUDE@", "';touch${IFS}X'", "@ROOT", ["@SI", "@W@", "@", "@AFTER@"], "-post @SWITCHES@ @FIRST@ \"$1\""),
]


def words(text):
    """An answer split as the script splits it: at spaces and tabs only."""
    return [w for w in re.split(r"[ \t]+", text) if w]


def test_hostile_names(top):
    for i, (scene, include, root, switches, batch) in enumerate(HOSTILE):
        folder, env = new_folder(top, f"hostile-{i}")
        answers = [scene, include, "a.sh", root, batch, "80", "60", *switches, "2", "1", "N", "1 0", "2 1", "y"]
        write_script(BINARY, folder, "\n".join(answers) + "\n")
        # The scene must be there before anything renders.
        with open(os.path.join(folder, scene), "w") as f:
            f.write("// the hostile job's scene\n")
        check(subprocess.run(["shellcheck", "a.sh"], cwd=folder).returncode == 0, f"shellcheck: hostile job {i}")
        for shell in SHELLS:
            done = run(shell + ["./a.sh"], folder, env)
            check(done.returncode == 0, f"hostile job {i} under {shell[0]}: {done.stderr!r}")
            renders = sorted(records(folder), key=lambda r: r["frame"])
            check([r["frame"] for r in renders] == [1, 2], f"hostile job {i}: frames {[r['frame'] for r in renders]}")
            # Typed in the order quality, abort, status, anti-aliasing; the
            # render line's order is quality, status, anti-aliasing, abort.
            typed = [w for s in (switches[0], switches[2], switches[3], switches[1]) for w in words(s)]
            expected = ["-D"] + typed + ["-p", "+ft", "+w80", "+h60", "+I.framewise-scene.pov",
                                                        "+L.framewise-scene-folder", "+Oframe.tga", "+KFI1", "+KFF2",
                                                        "+SF1", "+EF2", "+KI0", "+KF0"]
            links = {".framewise-scene.pov": os.path.join(folder, scene), ".framewise-scene-folder": folder}
            for render in renders:
                check(render["args"] == expected, f"hostile job {i}: the renderer got {render['args']}")
                check(list(render["files"]) == [include], f"hostile job {i}: the renderer found {render['files']}")
                check(render["links"] == links, f"hostile job {i}: the renderer's links {render['links']}")
            afters = sorted(records(folder, "after"), key=lambda r: r["args"][-1])
            images = [root + "000.tga", root + "001.tga"]
            check([a["args"] for a in afters] == [words(batch)[1:] + [image] for image in images],
                  f"hostile job {i}: the per-frame command got {[a['args'] for a in afters]}")
            check(sorted(n for n in os.listdir(folder) if n.endswith(".tga")) == sorted(images),
                  f"hostile job {i}: images {os.listdir(folder)}")
            check(not os.path.exists(os.path.join(folder, "X")), f"hostile job {i}: a typed command ran")
            for image in images:
                os.remove(os.path.join(folder, image))
    print("hostile answers reach the renderer and the per-frame command as typed; nothing else runs")


def test_done_means_made_by_this_job(top):
    """A frame counts as done only when its image was made by this job, its
    per-frame command included: a script written again with other values,
    switches, size or scene renders the frames whose render changed, from a
    copy of the script too; junk at an image's name is rendered over; a
    frame whose per-frame command failed has the command run again, without
    a render of its whole image."""
    folder, env = new_folder(top, "done")

    def rendered(command=("./a.sh",), changes=None, status=0):
        done = run(list(command), folder, dict(env, **(changes or {})))
        check(done.returncode == status, f"{command}: status {done.returncode}: {done.stderr!r}")
        return sorted(includes_by_image(folder))

    example = example_answers("a.sh").replace("\n\n", "\npost\n", 1)  # with a per-frame command
    write_script(BINARY, folder, example)
    check(rendered() == list(range(1, 13)), "the first run")
    check(rendered() == [], "a run again")
    # The mid value of SPIN moves frames 2 to 5 only.
    write_script(BINARY, folder, example.replace("\n45\n", "\n90\n"))
    check(rendered() == [2, 3, 4, 5], "after SPIN's mid value changed")
    os.mkdir(os.path.join(folder, "spool"))
    shutil.copy(os.path.join(folder, "a.sh"), os.path.join(folder, "spool", "copy.sh"))
    check(rendered(["spool/copy.sh"]) == [], "the script's copy, as a scheduler runs it")
    wider = example.replace("\n45\n", "\n90\n").replace("\n320\n", "\n321\n")
    write_script(BINARY, folder, wider)
    check(rendered() == list(range(1, 13)), "after the width changed")
    write_script(BINARY, folder, wider.replace("\n240\n\n", "\n240\n+q5\n"))
    check(rendered() == list(range(1, 13)), "after a switch changed")
    with open(os.path.join(folder, "ball.pov"), "a") as f:
        f.write("// an edit\n")
    check(rendered() == list(range(1, 13)), "after the scene changed")
    open(os.path.join(folder, "BALL000.tga"), "w").close()
    time.sleep(1.1)  # a clock of whole seconds still tells the junk from its note
    with open(os.path.join(folder, "BALL001.tga"), "w") as f:
        f.write("junk")
    check(rendered() == [1, 2], "after junk at two images' names")
    check(rendered(changes={"AFTER_FAIL": "1"}, command=("./a.sh", "3")) == [], "a done frame")
    os.remove(os.path.join(folder, ".framewise.done", "BALL002.tga"))
    check(rendered(changes={"AFTER_FAIL": "1"}, command=("./a.sh", "3"), status=1) == [3], "a failing command")
    check(rendered(command=("./a.sh", "3")) == [], "after the per-frame command failed")
    check(rendered(changes={"AFTER_FAIL": "1"}, command=("./a.sh", "3")) == [], "once the command has succeeded")
    print("a frame is done only when this job made its image and its per-frame command succeeded")


def test_signal_stops_the_renderer(top):
    """A signal to the script alone, as scancel, timeout or a service
    manager sends it, stops the renderer at once: the script ends by it,
    and leaves no renderer, no private folder and no image."""
    for shell in SHELLS:
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            name = f"{shell[0]}, {signal.Signals(number).name}"
            folder, env = new_folder(top, f"stopped-{shell[0]}-{number}")
            write_script(BINARY, folder, example_answers("a.sh"))
            pid_file = os.path.join(folder, "renderer.pid")
            started = subprocess.Popen(shell + ["./a.sh", "1"], cwd=folder, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL,
                                       env=dict(env, STANDIN_HOLD="60", STANDIN_PID=pid_file))
            renderer, deadline = None, time.time() + 30
            while renderer is None and time.time() < deadline:
                if os.path.exists(pid_file):
                    with open(pid_file) as f:
                        text = f.read()
                    renderer = int(text) if text.isdigit() else None
                time.sleep(0.02)
            check(renderer is not None, f"{name}: the renderer never started")
            started.send_signal(number)
            try:
                started.wait(timeout=2)
            except subprocess.TimeoutExpired:
                started.kill()
                check(False, f"{name}: the script still ran 2 s after the signal")
            check(started.returncode == -number, f"{name}: the script ended with {started.returncode}")
            gone = False
            for _ in range(100):
                try:
                    os.kill(renderer, 0)
                except ProcessLookupError:
                    gone = True
                    break
                time.sleep(0.02)
            if not gone:
                os.kill(renderer, signal.SIGKILL)
            check(gone, f"{name}: the renderer still ran after the script had ended")
            no_private_folders(folder, name)
            check(not images(folder), f"{name}: images {list(images(folder))}")
    print("SIGTERM, SIGINT or SIGHUP to the script alone stops its renderer at once, under dash, bash and busybox sh")



def test_signal_at_any_moment(top):
    """SIGTERM at 40 moments of a start, a millisecond and a half apart:
    between a folder made and its name noted, or a process started and its
    number noted, and while a process just started still has the shell's
    handler (a signal sent to it then is lost). Each time the script ends by
    the signal within 5 s, and leaves no private folder or image, and no
    process (no renderer, no watcher of its frames) 2 s later."""
    folder, env = new_folder(top, "any-moment")
    write_script(BINARY, folder, example_answers("a.sh"))
    env = dict(env, STANDIN_HOLD="30")
    faults = []
    for moment in range(40):
        started = subprocess.Popen(under_shell(["./a.sh"]), cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(moment * 0.0015)
        started.send_signal(signal.SIGTERM)
        try:
            started.wait(timeout=5)
        except subprocess.TimeoutExpired:
            faults.append(f"{moment}: still running 5 s after the signal")
        # A watcher's nap ends by itself within a second.
        eventually(lambda: not processes_in(folder), 2)
        for pid in processes_in(folder):
            faults.append(f"{moment}: process {pid} left")
            os.kill(pid, signal.SIGKILL)
        if started.returncode != -signal.SIGTERM:
            faults.append(f"{moment}: ended with {started.returncode}")
            started.kill()
            started.wait()
        if private_folders(folder) or images(folder):
            faults.append(f"{moment}: left {private_folders(folder)} {list(images(folder))}")
            for name in private_folders(folder):
                shutil.rmtree(os.path.join(folder, name))
    check(not faults, "; ".join(faults))
    print("SIGTERM at any moment of a start: the script ends by it and leaves nothing")

def gone_process():
    """The number of a process that has ended."""
    ended = subprocess.Popen(["true"])
    ended.wait()
    return ended.pid


def this_life(pid):
    """A private folder's file life for process pid of this boot and
    namespace."""
    with open("/proc/sys/kernel/random/boot_id") as boot:
        return f"{boot.read().strip()} {os.readlink('/proc/self/ns/pid')} {pid}\n"


def test_folders_of_others(top):
    """A folder of another run at this run's name (its number used again in
    a container, say) is passed over and left as it was. A run is gone, and
    its folder removed, only where the folder carries a run's mark and its
    process is gone from this boot and namespace; a live run of another
    namespace or another machine, whatever its number, is left, and so is
    one whose sign of life is old by its file's time, which no clock
    decides alone, and any folder without the mark, whatever its name."""
    folder, env = new_folder(top, "others")
    write_script(BINARY, folder, example_answers("a.sh"))
    dead = gone_process()
    silent = time.time() - 3600
    boot, space, _ = this_life(dead).split()
    # (name, its file life, whether its times are an hour old, whether it
    # has a run's mark)
    kept = [(f".framewise-{HOST}-{os.getpid()}", this_life(os.getpid()), False, True),
            (f".framewise-{HOST}-{dead}-1", f"{boot} pid:[1] {dead}\n", False, True),
            (f".framewise-other.host-{dead}", f"another-boot {space} {dead}\n", False, True),
            (f".framewise-{HOST}-{dead}-2", None, False, True),
            (f".framewise-other.host-{dead}-1", f"another-boot {space} {dead}\n", True, True),
            (f".framewise-{HOST}-{dead}-3", None, True, True),
            (f".framewise-{HOST}-{dead}-4", this_life(dead), True, False),
            (".framewise-backup-2024", None, True, False)]
    gone = [(f".framewise-{HOST}-{dead}", this_life(dead), False, True),
            (f".framewise-{HOST}-{dead}-5", this_life(dead), True, True)]
    # The shell becomes the script, so $$ there is the script's own number.
    theirs = f'mkdir ".framewise-{HOST}-$$" && echo theirs > ".framewise-{HOST}-$$/theirs" && exec ./a.sh 1'
    for shell in SHELLS:
        for name, life, quiet, marked in kept + gone:
            os.makedirs(os.path.join(folder, name, "sub"))
            alive = os.path.join(folder, name, "alive")
            if marked:
                with open(os.path.join(folder, name, "mark"), "w") as out:
                    out.write(f"{name} 1\n")
            if life:
                with open(os.path.join(folder, name, "life"), "w") as out:
                    out.write(life)
                open(alive, "w").close()
            if quiet:
                for path in (alive, os.path.join(folder, name)):
                    if os.path.exists(path):
                        os.utime(path, (silent, silent))
        done = run(shell + ["-c", theirs], folder, env)
        check(done.returncode == 0, f"{shell[0]}: another run's folder blocked the frame: {done.stderr!r}")
        left = private_folders(folder)
        names = [name for name, _, _, _ in kept]
        ours = [n for n in left if n not in names]
        check(sorted(n for n in left if n in names) == sorted(names), f"{shell[0]}: folders of live runs removed: {left}")
        check(len(ours) == 1 and os.path.exists(os.path.join(folder, ours[0], "theirs")),
              f"{shell[0]}: another run's folder was touched, or a gone run's was left: {left}")
        check(list(images(folder)) == ["BALL000.tga"], f"{shell[0]}: images {list(images(folder))}")
        for name in left:
            shutil.rmtree(os.path.join(folder, name))
        os.remove(os.path.join(folder, "BALL000.tga"))
        records(folder)
    print("another run's folder at this run's name is passed over and left as it was; gone runs' marked folders are "
          "removed, live ones of other namespaces and machines, old ones and unmarked ones left")


def test_progress(top):
    """A first line as the run starts, one line per frame on standard error
    as it ends, saying how many of the frames to render have ended and the
    time left, serially and with -j, and one at the end; the renderer's own
    output only with --verbose."""
    folder, env = new_folder(top, "progress")
    write_script(BINARY, folder, example_answers("a.sh"))
    frame_line = r"a\.sh: frame (\d+) of 12, BALL(\d{3})\.tga: \d+\.\d s \((\d+) of 12 done(, about \d+ (s|min|h) left)?\)"
    before_line = r"a\.sh: frame (\d+) of 12, BALL(\d{3})\.tga: done before"
    for args, first, last, renderers in ((["-j", "1"], "12 frames to render, 0 done before, 1 renderer",
                                          "12 rendered, 0 skipped", 1),
                                         ([], None, "0 rendered, 12 skipped", 1),
                                         (["--force", "-j", "3"], "12 frames to render, 0 done before, 3 renderers",
                                          "12 rendered, 0 skipped", 3)):
        done = run(["./a.sh"] + args, folder, env)
        lines = done.stderr.decode().splitlines()
        check(done.returncode == 0 and done.stdout == b"", f"{args}: {done.returncode}, {done.stdout!r}")
        check(re.fullmatch(rf"a\.sh: done: {last}, 0 failed, in \d+\.\d s", lines[-1]) is not None, f"{args}: {lines}")
        if first is not None:
            check(lines[0] == f"a.sh: {first}", f"{args}: the first line {lines[0]!r}")
            lines = lines[1:]
        lines = lines[:-1]
        check(len(lines) == 12, f"{args}: {lines}")
        seen, ended = [], []
        for line in lines:
            found = re.fullmatch(frame_line if first else before_line, line)
            check(found is not None and int(found[1]) == int(found[2]) + 1, f"{args}: {line!r}")
            seen.append(int(found[1]))
            if first:
                ended.append(int(found[3]))
                # The time left stands on every line but those of the last.
                check((found[4] is None) == (int(found[3]) == 12), f"{args}: the time left: {line!r}")
        check(sorted(seen) == list(range(1, 13)) and (renderers > 1 or seen == sorted(seen)), f"{args}: frames {seen}")
        # How many have ended counts along; with -j, two renderers ending at
        # once may both tell the later count.
        check(not first or (sorted(ended) == list(range(1, 13)) if renderers == 1 else
                            max(ended) == 12 and min(ended) >= 1), f"{args}: frames ended {ended}")
        records(folder)
    done = run(["./a.sh", "--force", "--verbose", "3-4"], folder, env)
    check(done.stdout == b"frame 3 rendered\nframe 4 rendered\n", f"--verbose: {done.stdout!r}")
    records(folder)
    # Renderers side by side: each line of their own told by its frames.
    done = run(["./a.sh", "--force", "-j", "2", "--verbose", "3-6"], folder, env)
    told = [re.fullmatch(r"frames (\d+)-(\d+): frame (\d+) rendered", line) for line in done.stderr.decode().splitlines()
            if not line.startswith("a.sh: ")]
    check(done.returncode == 0 and done.stdout == b"" and all(told) and
          sorted(int(t[3]) for t in told) == [3, 4, 5, 6] and all(int(t[1]) <= int(t[3]) <= int(t[2]) for t in told),
          f"-j 2 --verbose: {done.stdout!r} {done.stderr!r}")
    records(folder)
    print("progress: a first line, a line per frame as it ends with how many have ended and the time left, serially "
          "and with -j, one at the end; the renderer's output with --verbose only, told by its frames with -j")


def on_terminal(command, folder, env, stop_at=None):
    """(status, everything written) of the command with a terminal as its
    standard output and error; SIGTERM to it once `stop_at` has been
    written."""
    terminal, own = pty.openpty()
    started = subprocess.Popen(under_shell(command), cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=own,
                               stderr=own)
    os.close(own)
    written, deadline = b"", time.time() + 60
    while time.time() < deadline:
        if stop_at is not None and stop_at in written:
            started.send_signal(signal.SIGTERM)
            stop_at = None
        if select.select([terminal], [], [], 0.1)[0]:
            try:
                more = os.read(terminal, 4096)
            except OSError:  # the last writer has gone
                more = b""
            if not more:
                break
            written += more
    os.close(terminal)
    started.kill()
    return started.wait(), written


def test_progress_on_a_terminal(top):
    """On a terminal, each frame's line stands in place of the one before,
    and every other line clears it: the end's, the per-frame command's
    output, a stop by a signal. Under --verbose or on a dumb terminal, the
    lines stand as they are."""
    folder, env = new_folder(top, "terminal")
    write_script(BINARY, folder, job("t.sh", [("X", 1, 0, 3, 1, None)], frames=3, batch="post"))
    env = dict(env, TERM="xterm", AFTER_SAY="1")
    clear = r"\r\x1b\[K"
    frame = (clear + r"post R00(\d)\.tga\r\n" + clear +
             r"t\.sh: frame (\d) of 3, R00\d\.tga: \d+\.\d s \(\d of 3 done(?:, about \d+ s left)?\)")
    status, written = on_terminal(["./t.sh"], folder, env)
    text = written.decode()
    found = re.fullmatch(clear + r"t\.sh: 3 frames to render, 0 done before, 1 renderer\r\n" + frame * 3 + clear +
                         r"t\.sh: done: 3 rendered, 0 skipped, 0 failed, in \d+\.\d s\r\n", text)
    check(status == 0 and found is not None, f"{status}: {text!r}")
    check(found.groups() == ("0", "1", "1", "2", "2", "3"), f"frames {found.groups()}")
    status, written = on_terminal(["./t.sh"], folder, env)
    before = clear + r"t\.sh: frame \d of 3, R00\d\.tga: done before"
    check(status == 0 and re.fullmatch(before * 3 + clear + r"t\.sh: done: 0 rendered, 3 skipped.*\r\n",
                                       written.decode()), f"{status}: {written!r}")
    for what, args, changes in (("--verbose", ["--verbose"], {}), ("TERM=dumb", [], {"TERM": "dumb"})):
        status, written = on_terminal(["./t.sh", "--force"] + args, folder, dict(env, **changes))
        check(status == 0 and b"\x1b" not in written and written.count(b"t.sh: frame ") == 3, f"{what}: {written!r}")
    os.remove(os.path.join(folder, "R001.tga"))
    status, written = on_terminal(["./t.sh", "1", "2"], folder,
                                  dict(env, STANDIN_HOLD="60", STANDIN_PID=os.path.join(folder, "renderer.pid")),
                                  stop_at=b"1 renderer")
    # Stopped, a last line says where the run stood.
    check(status == -signal.SIGTERM and
          re.fullmatch(before + clear + r"t\.sh: 1 frame to render, 1 done before, 1 renderer\r\n" + clear +
                       r"t\.sh: stopped by SIGTERM with 0 of 1 frames rendered \(1 done before\); run the script "
                       r"again to render the rest\r\n", written.decode()), f"stopped: {written!r}")
    records(folder)
    records(folder, "after")
    print("on a terminal, a frame's line stands in place of the one before, and every other line clears it")


def test_jobs(top):
    """-j N: N renderers at once, each on its share of the cores (the ones a
    scheduler gave the job, where it says), each frame with its own values,
    consecutive frames in one start of a renderer."""
    folder, env = new_folder(top, "jobs")
    write_script(BINARY, folder, example_answers("a.bat"), shell="dos")
    write_script(BINARY, folder, example_answers("a.sh"))
    expected = dos_frames(os.path.join(folder, "a.bat"))
    # (options, environment, starts of the renderer, its +WT or None)
    for args, changes, starts, threads in (([], {}, 1, None), ([], {"SLURM_CPUS_ON_NODE": "3"}, 1, 3),
                                           (["-j", "4"], {"STANDIN_SLEEP": "0.2"}, 4, CORES // 4 or 1),
                                           (["--jobs=3"], {"SLURM_CPUS_PER_TASK": "7"}, 3, 2),
                                           (["-j2"], {"NSLOTS": "1"}, 2, 1)):
        done = run(["./a.sh", "--force"] + args, folder, dict(env, **changes))
        check(done.returncode == 0, f"{args}: {done.stderr!r}")
        renders = records(folder)
        check(sorted(r["frame"] for r in renders) == list(range(1, 13)), f"{args}: frames {[r['frame'] for r in renders]}")
        for r in renders:
            lines = r["files"]["anim.inc"].split("\n")[:-1]
            check(lines == expected[r["frame"] - 1], f"{args}: frame {r['frame']} saw {lines}")
            given = [a for a in r["args"] if a.startswith("+WT")]
            check(given == ([f"+WT{threads}"] if threads else []), f"{args} {changes}: {given}, not +WT{threads}")
        by_start = {}
        for r in renders:
            by_start.setdefault((r["cwd"], tuple(r["args"])), []).append(r["frame"])
        by_start = {start: sorted(f) for start, f in by_start.items()}
        check(len(by_start) == starts and all(f == list(range(f[0], f[0] + len(f))) for f in by_start.values()),
              f"{args}: the renderer's starts took frames {sorted(by_start.values())}")
        no_private_folders(folder, f"{args}")
    print("-j N: N renderers, each on its share of the cores, one start for each run of frames")


def test_rewritten_while_running(top):
    """A script written again, or edited in place, while it runs renders no
    frame from the new file: the frame fails, saying why."""
    for how in ("written again", "edited in place"):
        folder, env = new_folder(top, f"rewritten-{how[0]}")
        write_script(BINARY, folder, example_answers("a.sh"))
        other = example_answers("a.sh").replace("\n45\n", "\n90\n")
        pid_file = os.path.join(folder, "renderer.pid")
        started = subprocess.Popen(under_shell(["./a.sh", "1", "5", "9"]), cwd=folder, stderr=subprocess.PIPE,
                                   env=dict(env, STANDIN_HOLD="1", STANDIN_PID=pid_file))
        deadline = time.time() + 30
        while not os.path.exists(pid_file) and time.time() < deadline:
            time.sleep(0.02)
        if how == "written again":
            write_script(BINARY, folder, other)
        else:
            spare = os.path.join(folder, "spare")
            os.mkdir(spare)
            write_script(BINARY, spare, other)
            with open(os.path.join(spare, "a.sh"), "rb") as f, open(os.path.join(folder, "a.sh"), "r+b") as g:
                g.write(f.read())
                g.truncate()
        said = started.communicate(timeout=60)[1].decode()
        check(started.returncode == 1, f"{how}: the run ended with {started.returncode}: {said!r}")
        check("a.sh has changed since this run began; run it again" in said, f"{how}: {said!r}")
        renders = records(folder)
        check([r["frame"] for r in renders] == [1], f"{how}: frames rendered {[r['frame'] for r in renders]}")
        check(not os.path.exists(os.path.join(folder, ".framewise.done", "BALL004.tga")), f"{how}: frame 5 noted")
        no_private_folders(folder, how)
    print("a script written again or edited while it runs renders nothing from the new file, and says so")


def test_renderer_as_named(top):
    """The renderer is found as the user named it, and CDPATH sends no frame
    to another folder."""
    folder, env = new_folder(top, "named")
    write_script(BINARY, folder, example_answers("a.bat"), shell="dos")
    write_script(BINARY, folder, example_answers("a.sh"))
    expected = dos_frames(os.path.join(folder, "a.bat"))
    with open(env["POVRAY"]) as f, open(os.path.join(folder, "fake"), "w") as g:
        g.write(f.read())
    os.chmod(os.path.join(folder, "fake"), 0o755)
    # A folder that CDPATH would find first, holding other values.
    wrong = (f'mkdir -p "elsewhere/.framewise-{HOST}-$$/1" && '
             f'echo "#declare BALL = 99;" > "elsewhere/.framewise-{HOST}-$$/1/anim.inc"')
    cases = [
        ("POVRAY=./fake", {"POVRAY": "./fake"}, ["./a.sh", "1"], 1),
        ("a relative PATH entry", {"POVRAY": "fake", "PATH": "." + os.pathsep + env["PATH"]}, ["./a.sh", "2"], 2),
        ("CDPATH", {"CDPATH": os.path.join(folder, "elsewhere")}, ["sh", "-c", wrong + " && exec ./a.sh 3"], 3),
    ]
    # The script's own variables, set in the environment, change nothing.
    kept = os.path.join(folder, "kept")
    os.mkdir(kept)
    cases.append(("the script's variables", {"work": kept, "run_dir": kept, "renderer_pid": "1", "nap": "x"},
                  ["./a.sh", "4", "5"], 4))
    for what, changes, command, frame in cases:
        done = run(command, folder, dict(env, **changes))
        check(done.returncode == 0, f"{what}: status {done.returncode}: {done.stderr!r}")
        got = includes_by_image(folder)
        if frame == 4:
            got.pop(5, None)
        check(got == {frame: expected[frame - 1]}, f"{what}: frame {frame} saw {got}")
    check(os.path.isdir(kept), "a folder named in the environment was removed")
    print("the renderer is found as named (a relative POVRAY, a relative PATH entry); CDPATH and the script's "
          "own variables from the environment change nothing")


def test_shellcheck(top):
    folder, _ = new_folder(top, "shellcheck")
    for i, (what, answers) in enumerate(JOBS):
        write_script(BINARY, folder, answers(f"a{i}.sh"))
        done = subprocess.run(["shellcheck", f"a{i}.sh"], cwd=folder, capture_output=True, text=True)
        check(done.returncode == 0, f"shellcheck on {what}:\n{done.stdout}")
    print("shellcheck reports nothing on the written scripts")


def test_values_table(top):
    """framewise --values: a row a frame, each value as that frame's include
    file holds it, for the keyed example and for the interview's example
    saved as a job file; no script written."""
    folder, env = new_folder(top, "values")
    shutil.copy(os.path.join(EXAMPLES, "ball-keys.toml"), folder)
    def call(*command, given=""):
        return subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True, input=given, timeout=60)

    saved = call(BINARY, "--edit", "ball.toml", given=example_answers("ball.sh") + "\n")
    check(saved.returncode == 0, f"the ball job not saved: {saved.stderr!r}")
    os.remove(os.path.join(folder, "ball.sh"))
    for job_file, script, frames in (("ball-keys.toml", "ball-keys.sh", 24), ("ball.toml", "ball.sh", 12)):
        table = call(BINARY, "--values", job_file)
        check(table.returncode == 0 and not os.path.exists(os.path.join(folder, script)),
              f"--values {job_file}: {table.returncode} {table.stderr!r}")
        rows = list(csv.reader(io.StringIO(table.stdout)))
        check(len(rows) == frames + 1, f"--values {job_file}: {len(rows)} rows")
        check(call(BINARY, "--shell=sh", job_file).returncode == 0, f"{job_file}: no script")
        for row in rows[1:]:
            shown = call(f"./{script}", "--include", row[0]).stdout
            declared = re.findall(r"^#declare (\S+) = (\S+);", shown, re.M)
            check(declared == list(zip(rows[0][1:], row[1:])), f"{job_file} frame {row[0]}: {declared} against {row}")
    print("framewise --values: every frame's row as its include file holds the values, for both examples")


EVERY_SHELL = (test_same_values, test_hostile_names, test_signal_stops_the_renderer, test_folders_of_others)
ONE_SHELL = (test_frames_at_once, test_resume, test_failing_frame, test_arguments, test_command_line,
             test_done_means_made_by_this_job, test_progress, test_progress_on_a_terminal, test_jobs,
             test_rewritten_while_running, test_renderer_as_named, test_signal_at_any_moment)
# Run once, under the first shell: they run every shell themselves, or
# look at what does not depend on the shell.
FIRST_ONLY = EVERY_SHELL + (test_mode, test_shellcheck, test_values_table)


class ShellCases:
    """The cases under one shell, each in the folder the shell's cases share."""
    shell = None

    @classmethod
    def setUpClass(cls):
        cls.top = tempfile.mkdtemp(prefix=f"framewise-{cls.shell[0]}-")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.top, ignore_errors=True)


def case(test):
    def run(self):
        global UNDER
        UNDER = self.shell
        test(self.top)
    run.__doc__ = test.__doc__
    return run


for shell in SHELLS:
    cases = ONE_SHELL + (FIRST_ONLY if shell == SHELLS[0] else ())
    globals()[f"Under_{shell[0]}"] = type(f"Under_{shell[0]}", (ShellCases, unittest.TestCase),
                                          {"shell": shell, **{test.__name__: case(test) for test in cases}})


if __name__ == "__main__":
    require("dash", "bash", "busybox", "shellcheck", "xargs")
    unittest.main()

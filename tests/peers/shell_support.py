"""Shared pieces of the tests of the POSIX shell script: the job's scripts
written by the real binary, stand-ins for the renderer and the per-frame
command that record what they find, and the values of the DOS script's
frame blocks to compare with."""
import json
import os
import stat
import subprocess

# The renderer's stand-in, named by POVRAY: records its arguments, its
# working folder, every file it finds there and where the links there point
# (their files are not read), then writes the image it is
# asked for, holding the include file it found, so images of one frame are
# equal. STANDIN_SLEEP sleeps a random while first; STANDIN_HOLD that many
# seconds, once its number is in the file STANDIN_PID names; STANDIN_FAIL
# fails on the frame whose include file holds that text.
RENDERER = r"""#!/usr/bin/env python3
import json, os, random, sys, time
if os.environ.get("STANDIN_SLEEP"):
    time.sleep(random.random() * float(os.environ["STANDIN_SLEEP"]))
if os.environ.get("STANDIN_HOLD"):
    with open(os.environ["STANDIN_PID"], "w") as f:
        f.write(str(os.getpid()))
    time.sleep(float(os.environ["STANDIN_HOLD"]))
files, links = {}, {}
for name in sorted(os.listdir(".")):
    if os.path.islink(name):
        links[name] = os.readlink(name)
    elif os.path.isfile(name):
        with open(name, "rb") as f:
            files[name] = f.read().decode("latin-1")
fail = os.environ.get("STANDIN_FAIL")
record = {"args": sys.argv[1:], "cwd": os.getcwd(), "files": files, "links": links, "failed": False}
if fail and any(fail in text for text in files.values()):
    record["failed"] = True
with open(os.path.join(os.environ["STANDIN_LOG"], "render-%d-%d.json" % (os.getpid(), time.time_ns())), "w") as f:
    json.dump(record, f)
if record["failed"]:
    sys.exit(3)
out = [a[2:] for a in sys.argv[1:] if a.startswith("+O")][-1]
with open(out, "w") as f:
    f.write("".join(files.values()))
"""

# The per-frame command's stand-in, found on PATH as `post` and as `-post`;
# with AFTER_FAIL set it fails.
AFTER = r"""#!/usr/bin/env python3
import json, os, sys, time
with open(os.path.join(os.environ["STANDIN_LOG"], "after-%d-%d.json" % (os.getpid(), time.time_ns())), "w") as f:
    json.dump({"args": sys.argv[1:], "cwd": os.getcwd()}, f)
sys.exit(4 if os.environ.get("AFTER_FAIL") else 0)
"""


def install_standins(folder):
    """The stand-ins in `folder`/bin and a log folder; the environment that
    uses them."""
    bin_dir, log = os.path.join(folder, "bin"), os.path.join(folder, "log")
    os.makedirs(bin_dir, exist_ok=True)
    os.makedirs(log, exist_ok=True)
    for name, text in (("povray-standin", RENDERER), ("post", AFTER), ("-post", AFTER)):
        path = os.path.join(bin_dir, name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)
    env = dict(os.environ, POVRAY=os.path.join(bin_dir, "povray-standin"), STANDIN_LOG=log,
               PATH=bin_dir + os.pathsep + os.environ["PATH"])
    return env


def records(folder, kind="render"):
    """What the stand-ins recorded, in no particular order; the log is
    emptied."""
    log = os.path.join(folder, "log")
    found = []
    for name in os.listdir(log):
        if name.startswith(kind + "-"):
            with open(os.path.join(log, name)) as f:
                found.append(json.load(f))
            os.remove(os.path.join(log, name))
    return found


def write_script(binary, folder, answers, shell="sh"):
    """Runs the real binary with --shell=SHELL on the answers; its output."""
    run = subprocess.run([binary, f"--shell={shell}"], input=answers.encode("latin-1"), capture_output=True,
                         cwd=folder, timeout=60)
    if run.returncode != 0:
        raise AssertionError(f"framewise ended with {run.returncode}: {run.stderr!r}")
    return run.stdout


def dos_frames(path):
    """The include file's lines of each frame block of a DOS script, with the
    semicolon the shell script adds: [[line, ...] per frame]."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    frames = []
    for line in text.split("\r\n"):
        if line.startswith("rem Frame Number ----* "):
            frames.append([])
        elif line.startswith("echo #declare ") and frames:
            declare = line[len("echo "):]
            cut = declare.rfind(" > ") if not frames[-1] else declare.rfind(" >> ")
            frames[-1].append(declare[:cut] + ";")
    return frames


def is_executable_by_owner(path):
    return bool(os.stat(path).st_mode & stat.S_IXUSR)

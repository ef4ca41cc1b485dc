"""Shared pieces of the tests of the POSIX shell script: the job's scripts
written by the real binary, stand-ins for the renderer and the per-frame
command that record what they find, and the values of the DOS script's
frame blocks to compare with."""
import json
import os
import shutil
import stat
import subprocess
import tempfile

from peer_support import check, eventually, read_tga

# How both stand-ins record a start: whole or not at all, since a kill can
# come while a record is written; a record cut short stays a "part-" file.
NOTE = r"""def note(kind, record):
    name = "%s-%d-%d.json" % (kind, os.getpid(), time.time_ns())
    part = os.path.join(os.environ["STANDIN_LOG"], "part-" + name)
    with open(part, "w") as f:
        json.dump(record, f)
    os.replace(part, os.path.join(os.environ["STANDIN_LOG"], name))
"""

# The renderer's stand-in, named by POVRAY, with the renderer's own
# animation loop: for each frame of +KFI to +KFF (or of +SF to +EF within
# them) it records its arguments,
# its working folder, the frame, every file it finds there, an include
# file's #switch (frame_number) narrowed to that frame's case and its //
# comments dropped, as the renderer reads it, and where the links there
# point (their files are not read). It keeps a state file while it renders
# a frame, as the renderer does, then writes the image, frameN.tga with N
# in as many digits as +KFF, holding the include file it found,
# or for a single render (no +KFI) the image named, its frame the one that
# the include file's comment names,
# so images of one frame are equal. STANDIN_SLEEP sleeps a random while
# before each frame; STANDIN_HOLD that many seconds, once its number is in
# the file STANDIN_PID names, if one is named; STANDIN_FAIL fails on the
# frame whose include file holds that text.
RENDERER = r"""#!/usr/bin/env python3
import json, os, random, re, sys, time
option = lambda name: ([a[len(name):] for a in sys.argv[1:] if a.startswith(name)] or [None])[-1]
first, last, out = option("+KFI"), option("+KFF"), option("+O")
single = first is None
# The frames' names have as many digits as the loop's last frame; +SF and
# +EF render a part of the loop.
digits = len(last or "")
if not single:
    first, last = option("+SF") or first, option("+EF") or last
if single:
    comments = []
    for entry in os.listdir("."):
        if os.path.isfile(entry) and not os.path.islink(entry):
            with open(entry, "rb") as f:
                comments += re.findall(r"// frame (\d+) of job", f.read().decode("latin-1"))
    first = last = int(comments[0]) if comments else 0
first, last = int(first), int(last)
if os.environ.get("STANDIN_HOLD"):
    if os.environ.get("STANDIN_PID"):
        with open(os.environ["STANDIN_PID"], "w") as f:
            f.write(str(os.getpid()))
    time.sleep(float(os.environ["STANDIN_HOLD"]))

@NOTE@

def as_read(text, frame):
    cases = re.findall(r"#case \((\d+)\)\n(.*?)#break\n", text, re.S)
    if text.startswith("#switch (frame_number)\n"):
        text = "".join(body for number, body in cases if int(number) == frame)
    return re.sub(r" *//[^\n]*", "", text)

for frame in range(first, last + 1):
    if os.environ.get("STANDIN_SLEEP"):
        time.sleep(random.random() * float(os.environ["STANDIN_SLEEP"]))
    name = out[:-4] if single else out[:-4] + str(frame).zfill(digits)
    open(name + ".pov-state", "w").close()
    files, links = {}, {}
    for entry in sorted(os.listdir(".")):
        if os.path.islink(entry):
            links[entry] = os.readlink(entry)
        elif os.path.isfile(entry) and not entry.startswith("frame") and entry != "render.log":
            with open(entry, "rb") as f:
                files[entry] = as_read(f.read().decode("latin-1"), frame)
    fail = os.environ.get("STANDIN_FAIL")
    record = {"args": sys.argv[1:], "cwd": os.getcwd(), "frame": frame, "files": files, "links": links,
              "failed": bool(fail and any(fail in text for text in files.values()))}
    note("render", record)
    if record["failed"]:
        print("the stand-in fails on frame %d" % frame)
        sys.exit(3)
    print("frame %d rendered" % frame)
    with open(name + ".tga", "w") as f:
        f.write("".join(files.values()))
    os.remove(name + ".pov-state")
""".replace("@NOTE@", NOTE)

# The per-frame command's stand-in, found on PATH as `post` and as `-post`;
# with AFTER_FAIL set it fails, or with AFTER_FAIL_ON only on that image;
# with AFTER_SAY set it writes a line. AFTER_HOLD holds it that many
# seconds, its number in the file AFTER_PID names; AFTER_WAIT_FOR until
# that file stands.
AFTER = r"""#!/usr/bin/env python3
import json, os, sys, time
@NOTE@
note("after", {"args": sys.argv[1:], "cwd": os.getcwd()})
if os.environ.get("AFTER_SAY"):
    print("post " + " ".join(sys.argv[1:]))
if os.environ.get("AFTER_PID"):
    with open(os.environ["AFTER_PID"] + ".part", "w") as f:
        f.write(str(os.getpid()))
    os.replace(os.environ["AFTER_PID"] + ".part", os.environ["AFTER_PID"])
if os.environ.get("AFTER_HOLD"):
    time.sleep(float(os.environ["AFTER_HOLD"]))
if os.environ.get("AFTER_WAIT_FOR"):
    deadline = time.time() + 60
    while not os.path.exists(os.environ["AFTER_WAIT_FOR"]) and time.time() < deadline:
        time.sleep(0.02)
failing = os.environ.get("AFTER_FAIL") or os.environ.get("AFTER_FAIL_ON") in sys.argv[1:]
sys.exit(4 if failing else 0)
""".replace("@NOTE@", NOTE)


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


def whole_notes(folder, whole):
    """The images noted as done in `folder` by a whole note: one that reads
    as the same image's note in `whole`, a folder of the same job that ran
    to its end, but for the file it names. An empty note, or one cut short by a kill (bash writes it a
    line at a time), marks no frame as done."""
    def made_by(top, image):
        """The note less the line that names its image's file, which
        differs from folder to folder; nothing for a note cut short."""
        with open(os.path.join(top, ".framewise.done", image), "rb") as f:
            lines = f.read().split(b"\n")
        whole = len(lines) > 2 and lines[-1] == b"" and lines[-2].startswith(b"image ") and b" @ " in lines[-2]
        return lines[:-2] if whole else None
    return [n for n in os.listdir(os.path.join(folder, ".framewise.done"))
            if made_by(folder, n) is not None and made_by(folder, n) == made_by(whole, n)]


def private_folders(folder):
    """The runs' private folders standing in `folder`, and the frames'
    claims, which a run lets go as it ends."""
    return [n for n in os.listdir(folder) if n.startswith(".framewise-") or n == ".framewise.claims"]


def renderers_in(folder):
    """The processes working in a private folder under `folder`."""
    return processes_in(os.path.join(folder, ".framewise-"))


def processes_in(folder):
    """The processes whose working folder's name begins with `folder`: the
    job's folder and those under it, or the runs' private folders."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            if os.readlink(f"/proc/{entry}/cwd").startswith(folder):
                found.append(int(entry))
        except (OSError, ValueError):
            continue
    return found


def ball_job_folder(binary, examples, top, name):
    """A folder `name` under `top` with the example's scene and its shell
    script, ball.sh, written by the real binary."""
    folder = os.path.join(top, name)
    os.mkdir(folder)
    shutil.copy(os.path.join(examples, "ball.pov"), folder)
    with open(os.path.join(examples, "ball-answers.txt")) as f:
        write_script(binary, folder, f.read().replace("ball.bat", "ball.sh"))
    return folder


def serial_render(binary, examples, top):
    """The example rendered serially in a folder of its own under `top`, as
    the scheduler tests compare their arrays with: the folder and its
    images."""
    folder = ball_job_folder(binary, examples, top, "serial")
    done = subprocess.run(["./ball.sh"], cwd=folder, env=dict(os.environ, HOME=folder), capture_output=True)
    check(done.returncode == 0, f"the serial run: {done.stderr[-800:]!r}")
    return folder, tga_images(folder)


def tga_images(folder):
    """The pixels of each TGA image in `folder`, by name."""
    return {n: read_tga(os.path.join(folder, n)) for n in sorted(os.listdir(folder)) if n.endswith(".tga")}


def slow_renderer(folder):
    """A renderer that waits a second before it renders, so that a stop
    from a scheduler comes while one runs however fast the frames are; its
    path, for POVRAY."""
    slow = os.path.join(folder, "slow-povray")
    with open(slow, "w") as f:
        f.write("#!/bin/sh\nsleep 1\nexec povray \"$@\"\n")
    os.chmod(slow, 0o755)
    return slow


class JobFolder:
    """A job's folder with the example scene and the stand-ins; what the
    cases share. A test file sets the program, the examples' folder and the
    shells."""
    shell = None
    binary = examples = None
    shells = {"dash": ["dash"], "bash": ["bash"], "busybox": ["busybox", "sh"]}

    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.folder = os.path.join(self.top, "job")
        os.mkdir(self.folder)
        shutil.copy(os.path.join(self.examples, "ball.pov"), self.folder)
        self.env = install_standins(self.folder)

    def tearDown(self):
        for name in os.listdir(self.top):
            path = os.path.join(self.top, name)
            if os.path.ismount(path):
                subprocess.run(["umount", "-l", path])
        shutil.rmtree(self.top)

    def command(self, args):
        return self.shells[self.shell] + list(args)

    def run_script(self, *args, env=None, cwd=None, status=0, timeout=300):
        done = subprocess.run(self.command(args or ["./a.sh"]), cwd=cwd or self.folder, capture_output=True,
                              env=env or self.env, timeout=timeout)
        said = done.stderr.decode(errors="replace")
        if status is not None:
            self.assertEqual(done.returncode, status, f"{args}: {said[-2000:]}")
        return said

    def write(self, answers=None, folder=None, shell="sh"):
        write_script(self.binary, folder or self.folder, answers or self.example_answers(), shell=shell)

    def example_answers(self, script="a.sh"):
        with open(os.path.join(self.examples, "ball-answers.txt")) as f:
            return f.read().replace("ball.bat", script)

    def nothing_left(self, what, folder=None):
        folder = folder or self.folder
        self.assertEqual(private_folders(folder), [], f"{what}: private folders left")
        self.assertTrue(eventually(lambda: not processes_in(folder + os.sep + ".framewise-"), 5),
                        f"{what}: processes of the run left")

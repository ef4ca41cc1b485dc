"""Shared pieces of the tests that run Framewise's output through real peers:
a DOS shell, the renderer, a terminal."""
import os
import shlex
import shutil
import socket
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from interview_answers import interview_answers

SKIPPED = 77  # CTest reports this status as skipped, never as passed


def require(*tools):
    """Skips the test when a peer is missing, unless the run demands them."""
    missing = [t for t in tools if shutil.which(t) is None]
    if not missing:
        return
    if os.environ.get("FRAMEWISE_REQUIRE_PEERS"):
        print(f"missing peer programs: {', '.join(missing)}")
        sys.exit(1)
    print(f"skipped: {', '.join(missing)} not installed")
    sys.exit(SKIPPED)


def program_command(args):
    """The command that runs the binary: its path, or an emulator and the
    path (Wine for the Windows build); paths made absolute."""
    return [os.path.abspath(a) if os.path.exists(a) else a for a in args]


def is_windows_build(command):
    """Whether the command runs the Windows build (under its emulator)."""
    return command[-1].lower().endswith(".exe")


def note_mode_afterwards(windows):
    """The shell's words that note the terminal's mode in after.txt once the
    program has ended. Wine's console host gives the terminal back as it
    ends itself, a moment after the Windows program's process, so under
    Wine they first wait up to 5 s for the mode noted in before.txt."""
    settle = ("n=0; while [ $n -lt 250 ] && ! stty -a | cmp -s - before.txt; do sleep 0.02; n=$((n + 1)); done; "
              if windows else "")
    return settle + "stty -a > after.txt; "


def write_job(binary, folder, answers):
    """Runs the real binary (a path, or a command list) on typed answers in
    `folder`; returns its output."""
    command = binary if isinstance(binary, list) else [binary]
    run = subprocess.run(command, input=answers.encode(), capture_output=True, cwd=folder, timeout=60)
    if run.returncode != 0:
        raise AssertionError(f"framewise ended with {run.returncode}: {run.stderr!r}")
    return run.stdout


def job_answers(script, include, scene, root, batch, width, height, frames, variables):
    """The answers to one interview, confirmed; `variables` is a list of
    (name, start frame, start value, end frame, end value, mid value or None)."""
    lines = interview_answers([(name, f"{start} {start_value}", f"{end} {end_value}", mid)
                               for name, start, start_value, end, end_value, mid in variables],
                              script=script, include=include, scene=scene, root=root, batch=batch, width=width,
                              height=height, frames=frames)
    return "".join(line + "\n" for line in lines)


# The job the DOS shell and the renderer run: 12 frames (images 000 to 011),
# a Linear, a SinglePeak and a TwinPeak variable, and a per-frame batch. From
# frame 6 on every variable holds its end value, so frames 6 to 12 are equal.
RENDER_JOB = dict(script="anim.bat", include="anim.inc", scene="ball.pov", root="ANIM", batch="post",
                  width=80, height=60, frames=12,
                  variables=[("BALL", 1, -2, 6, 2, None), ("HOP", 1, 0, 5, 0, 1), ("SPIN", 1, 0, 6, 0, 45)])

# The include file's lines after each frame, as the job must give them.
RENDER_JOB_FRAMES = [
    ["#declare BALL = %s" % b, "#declare HOP = %s" % h, "#declare SPIN = %s" % s]
    for b, h, s in [("-2.00", "0.00", "0.00"), ("-1.20", "0.50", "22.50"), ("-0.40", "1.00", "45.00"),
                    ("0.40", "0.50", "45.00"), ("1.20", "0.00", "22.50")] + [("2.00", "0.00", "0.00")] * 7
]

# The per-frame batch: appends the image name and the include file to a log.
POST_BAT = "@echo off\r\necho %1 >> frames.log\r\ntype anim.inc >> frames.log\r\n"

DOSBOX_CONF = """[sdl]
fullscreen=false
output=surface
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
oplmode=none
[gus]
gus=false
[midi]
mpu401=none
mididevice=none
[joystick]
joysticktype=none
[autoexec]
"""


def run_in_dosbox(folder, script):
    """Runs `script` in DOSBox, headless, with `folder` mounted as C:."""
    conf = os.path.join(folder, "dosbox.conf")
    with open(conf, "w") as f:
        f.write(DOSBOX_CONF)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=folder)
    run = subprocess.run(["dosbox", "-conf", conf, "-c", f"mount c {folder}", "-c", "c:", "-c", f"call {script}",
                          "-c", "exit"], env=env, capture_output=True, timeout=120)
    if run.returncode != 0:
        raise AssertionError(f"dosbox ended with {run.returncode}: {run.stderr[-2000:]!r}")


def find_file(folder, name):
    """DOS names are case-blind; the shell writes new files in upper case."""
    for entry in os.listdir(folder):
        if entry.lower() == name.lower():
            return os.path.join(folder, entry)
    return None


def frames_from_log(folder):
    """The log the per-frame batch kept: [(image name, include lines)]."""
    path = find_file(folder, "frames.log")
    if path is None:
        raise AssertionError("the per-frame batch never ran: no frames.log")
    frames = []
    with open(path, "rb") as f:
        for line in f.read().decode("ascii").split("\r\n"):
            if not line:
                continue
            if line.startswith("#declare"):
                frames[-1][1].append(line)
            else:
                frames.append((line, []))
    return frames


def check_render_job_frames(folder, after_value=""):
    """After every frame the include file held exactly that frame's lines;
    `after_value` is what the shell keeps of the blank before `>`."""
    frames = frames_from_log(folder)
    check([name for name, _ in frames] == ["ANIM%03d.TGA" % n for n in range(12)],
          f"the per-frame batch saw {[name for name, _ in frames]}")
    for n, (name, lines) in enumerate(frames):
        check(lines == [line + after_value for line in RENDER_JOB_FRAMES[n]], f"{name}: include file held {lines}")


def prepare_render_job(binary, folder, examples):
    shutil.copy(os.path.join(examples, "ball.pov"), folder)
    with open(os.path.join(folder, "post.bat"), "w", newline="") as f:
        f.write(POST_BAT)
    write_job(binary, folder, job_answers(**RENDER_JOB))


def read_tga(path):
    """(width, height, pixels) of an uncompressed true-colour TGA. The file's
    trailing extension area holds the time of writing, so only the pixels
    are compared."""
    with open(path, "rb") as f:
        data = f.read()
    check(len(data) >= 18 and data[2] == 2 and data[16] in (24, 32), f"{path} is not an uncompressed true-colour TGA")
    width, height = int.from_bytes(data[12:14], "little"), int.from_bytes(data[14:16], "little")
    start = 18 + data[0]
    pixels = data[start:start + width * height * data[16] // 8]
    check(len(pixels) == width * height * data[16] // 8, f"{path} is cut short")
    return width, height, pixels


def eventually(condition, seconds=30):
    """Whether `condition` comes to hold before the deadline, polled."""
    deadline = time.time() + seconds
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.02)
    return True


def whole_text(path):
    """A file that a shell writes with one command (`stty -a > F`, `echo ...
    > F`): its text once it stands whole, ending with a line end; None
    before."""
    try:
        with open(path) as f:
            text = f.read()
    except FileNotFoundError:
        return None
    return text if text.endswith("\n") else None


def wait_for_file(path, seconds=30):
    """The text of such a file, waited for."""
    check(eventually(lambda: whole_text(path) is not None, seconds), f"{path} never appeared whole")
    return whole_text(path)


class CheckFailed(AssertionError):
    """A check that did not hold: its message says what was seen."""


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def _report_failed_check(kind, value, trace):
    """A check failed outside named cases: its message, and status 1."""
    if issubclass(kind, CheckFailed):
        print("FAILED:", value)
        sys.exit(1)
    sys.__excepthook__(kind, value, trace)


sys.excepthook = _report_failed_check


def run_cases(cases):
    """Runs each (name, function) case in turn, as git's test_expect_success
    does: each case is named as it passes or fails, a failure does not stop
    the cases after it, and the status is 1 when any failed."""
    failed = []
    for name, case in cases:
        try:
            case()
        except Exception as fault:  # a failed check, or the peer's own failure
            failed.append(name)
            print(f"FAILED: {name}: {fault}")
            if not isinstance(fault, CheckFailed):
                traceback.print_exc()
        else:
            print(f"ok: {name}")
    if failed:
        print(f"{len(failed)} of {len(cases)} cases failed: {', '.join(failed)}")
        sys.exit(1)
    print(f"all {len(cases)} cases passed")


class Terminal:
    """A tmux pane running one command, 120 by 70, driven by typed keys."""

    def __init__(self, folder, name="t"):
        self.server = ["tmux", "-L", f"framewise-test-{os.getpid()}-{name}", "-f", "/dev/null"]
        self.folder = folder

    def tmux(self, *args):
        return subprocess.run(self.server + list(args), capture_output=True, text=True, timeout=30).stdout

    def start(self, command):
        self.tmux("new-session", "-d", "-s", "t", "-x", "120", "-y", "70", "-c", self.folder, command)

    def stop(self):
        self.tmux("kill-server")

    def screen(self):
        return self.tmux("capture-pane", "-p", "-t", "t").split("\n")

    def cursor_line(self):
        return int(self.tmux("display-message", "-p", "-t", "t", "#{cursor_y}").strip() or 0)

    def type(self, text):
        if text:
            self.tmux("send-keys", "-t", "t", "-l", text)
        self.tmux("send-keys", "-t", "t", "Enter")

    def record(self, path):
        """Copies everything the pane writes from now on to `path`."""
        self.tmux("pipe-pane", "-t", "t", "-o", f"cat > {shlex.quote(path)}")
        self.wait_until(lambda: os.path.exists(path), f"recording the pane into {path}")

    def wait_until(self, condition, what, seconds=30):
        """Polls `condition` until it holds; past the deadline the test fails
        with the screen as it stands."""
        if not eventually(condition, seconds):
            check(False, f"{what}: not within {seconds} s; screen:\n" + "\n".join(self.screen()))

    def tty_flags(self):
        """The pane's terminal modes, as stty names them."""
        tty = self.tmux("display-message", "-p", "-t", "t", "#{pane_tty}").strip()
        modes = subprocess.run(["stty", "-a", "-F", tty], capture_output=True, text=True).stdout
        return set(modes.replace(";", " ").split())

    def wait_for_key_mode(self, what):
        """Until the program has left line mode and echo: its key wait reads."""
        self.wait_until(lambda: {"-icanon", "-echo"} <= self.tty_flags(), what)

    def wait_for_text(self, text, what):
        """Until `text` is anywhere on the screen."""
        self.wait_until(lambda: text in "\n".join(self.screen()), f"{what}: {text!r} never appeared")

    def wait_for(self, fragment, what):
        deadline = time.time() + 20
        while time.time() < deadline:
            lines, y = self.screen(), self.cursor_line()
            at_cursor = lines[y] if y < len(lines) else ""
            above = lines[y - 1] if 0 < y <= len(lines) else ""
            if fragment in at_cursor or (not at_cursor.strip() and fragment in above):
                return lines, y
            time.sleep(0.05)
        check(False, f"{what}: never saw {fragment!r} at the cursor; screen:\n" + "\n".join(self.screen()))

    def answer(self, interview):
        for text, next_prompt in interview:
            self.type(text)
            self.wait_for(next_prompt, f"after {text!r}")


def renderer_switches(render_line):
    """The switches of a script's render line as POV-Ray 3.7 takes them: the
    DOS-era buffer switch +b30, which it refuses, is dropped."""
    return [s for s in shlex.split(render_line)[1:] if s != "+b30"]


def script_parts(path):
    """A script cut at its frame comments: (the comment head, [frame blocks]).
    Every block stands alone, so a head and any blocks make a script."""
    with open(path, "rb") as f:
        text = f.read()
    marker = b"\r\nrem Frame Number ----* "
    pieces = text.split(marker)
    return pieces[0], [marker + piece for piece in pieces[1:]]


def free_port():
    """A loopback port that nothing listens on just now."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]

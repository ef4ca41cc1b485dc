#!/usr/bin/env python3
"""A real terminal (tmux) is left as the program found it, on every way the
program ends: a written script after the key, leaving at the confirmation,
the end of the input, a script that cannot be created or written, and
SIGINT, SIGTERM, SIGHUP or SIGQUIT in the interview, while the script is
written or during the key wait. Each time `stty -a` reads as before and the
colours are back: the last colour sequence that reaches the terminal before
the shell speaks again resets them, the shell's text starts a line of its
own (no blank line before it), and the status is the program's own (128
plus the signal's number after a signal, as the shell sees it).

The Windows build runs under Wine's command interpreter, which first sets
the console to yellow on blue (`color 1E`). Wine's console writes the
shell's text after the program in the colours the program leaves, so they
must be those it found: yellow on blue, not the grey on black of the screen
clear. There the endings are a written script, leaving, a script that
cannot be created, and Ctrl-C (SIGINT, which Wine makes a Ctrl-C event) in
the interview and during the key wait.

With --provoked-fault, a second build of the program whose file creation
throws ends on a fault the program does not expect: the terminal is given
back all the same, one line names the fault and the status is 70.

Usage: terminal_endings_test.py [--provoked-fault FAULTY_PROGRAM] [EMULATOR] PROGRAM"""
import concurrent.futures
import os
import re
import shlex
import signal
import sys
import tempfile
import time

from peer_support import (Terminal, check, eventually, is_windows_build, note_mode_afterwards, program_command,
                          require, whole_text)
from interview_answers import settings_answers, variable_answers

SHELL_SPEAKS = "THE SHELL SPEAKS AGAIN"
FIRST_PROMPT = "Enter the name of the POV source file:"
DONE = "Press any key to continue"
COLOURS = re.compile(rb"\x1b\[([0-9;]*)m")
# What Wine's console writes for the Windows colour 1E, yellow on blue.
WINE_YELLOW_ON_BLUE = [b"93", b"44"]


def settings(script, frames=3):
    """The job-level answers up to the variable count, one variable."""
    return settings_answers(script=script, root="ANIM", frames=frames)


VARIABLE = variable_answers(end="3 10")
WRITTEN = settings("a.bat") + VARIABLE


def shell_line(command, windows):
    """The pane's shell: it waits for the go, notes the terminal's mode, runs
    the program, notes its status and the mode again, and speaks."""
    start = "while [ ! -f go ]; do sleep 0.02; done; ulimit -c 0; trap : INT; stty -a > before.txt; "
    end = note_mode_afterwards(windows)
    if windows:
        program = "Z:" + command[-1].replace("/", "\\")
        run = shlex.join(command[:-1] + ["cmd", "/c", f"color 1E & {program} & echo {SHELL_SPEAKS}"])
        return start + run + "; echo status=unknown > exit.txt; " + end + "exec sleep 600"
    # The inner shell becomes the program, so its number is the program's.
    inner = f"echo $$ > pid.txt; exec {shlex.join(command)}"
    return (start + f"sh -c {shlex.quote(inner)}; echo status=$? > exit.txt; " + end +
            f"echo {SHELL_SPEAKS}; exec sleep 600")


def program_pid(folder):
    """The program's process: the one the inner shell became, or under Wine
    the Windows program's own process, whose first argument is its Windows
    path, in this case's folder."""
    pid_file = os.path.join(folder, "pid.txt")
    if os.path.exists(pid_file):
        with open(pid_file) as f:
            return int(f.read())
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                first = f.read().split(b"\0")[0]
            if first.lower().endswith(b"framewise.exe") and os.readlink(f"/proc/{entry}/cwd") == folder:
                return int(entry)
        except (OSError, ValueError):
            continue
    check(False, f"no program running in {folder}")


def end_the_program(terminal, folder, name, action, windows):
    """Brings about the ending: a key, the end of input, or a signal at a
    moment; None when the answers themselves end the program."""
    if action == "key":
        terminal.wait_for(DONE, name)
        terminal.tmux("send-keys", "-t", "t", "-l", "Q")
    elif action == "eof":
        terminal.tmux("send-keys", "-t", "t", "C-d")
    elif action is not None:
        moment, how = action
        if moment == "interview":
            terminal.wait_for("include file", name)
        elif moment == "key wait":
            terminal.wait_for(DONE, name)
            # In the key wait once the terminal has left line mode; Wine's
            # console keeps its own modes, and the cursor after the message
            # is all the screen shows.
            if not windows:
                terminal.wait_for_key_mode(name)
        else:
            # Mid-write: the writer blocks in a write to the FIFO that nobody
            # reads. Waited for, not slept for: on a busy machine a second
            # could still find the program at its confirmation.
            wait_until_blocked_in_pipe_write(program_pid(folder), name)
            check(DONE not in "\n".join(terminal.screen()), f"{name}: the script was written to the end")
        os.kill(program_pid(folder), signal.SIGINT if how == "Ctrl-C" else how)


def recorded(path):
    """What the pane has written to its recording so far."""
    with open(path, "rb") as f:
        return f.read()


def wait_until_blocked_in_pipe_write(pid, name):
    """Until the kernel names a pipe write as where the process sleeps."""
    deadline = time.time() + 60
    where = ""
    while time.time() < deadline:
        with open(f"/proc/{pid}/wchan") as f:
            where = f.read()
        if "pipe_w" in where:  # pipe_write, or anon_pipe_write on newer kernels
            return
        time.sleep(0.02)
    check(False, f"{name}: the program never blocked writing to the FIFO (it sleeps in {where!r})")


def run_case(command, windows, folder, case):
    """Runs one ending in its own terminal; returns the faults found."""
    name, answers, action, status = case[:4]
    on_screen = None
    if len(case) > 4:  # another program, and a text it must leave on the screen
        command, on_screen = case[4]
    shell = shell_line(command, windows)
    if isinstance(action, tuple) and action[0] == "writing":
        os.mkfifo(os.path.join(folder, "fifo"))
        # A reader that never reads: the writer blocks once the pipe is full.
        shell = "sleep 600 < fifo & " + shell
    terminal = Terminal(folder, name)
    terminal.start(f"sh -c {shlex.quote(shell)}")
    faults = []
    try:
        raw = os.path.join(folder, "raw.txt")
        terminal.record(raw)
        open(os.path.join(folder, "go"), "w").close()
        terminal.wait_for(FIRST_PROMPT, name)
        for answer in answers:
            terminal.type(answer)
        end_the_program(terminal, folder, name, action, windows)

        exit_path = os.path.join(folder, "exit.txt")
        after_path = os.path.join(folder, "after.txt")
        if not eventually(lambda: whole_text(after_path) is not None) or not os.path.exists(exit_path):
            return [f"{name}: the program did not end; screen:\n" + "\n".join(terminal.screen())]
        # What follows reads the screen and the recording: both must have
        # taken the shell's words first. If they never come, the checks
        # below say so.
        eventually(lambda: SHELL_SPEAKS in "\n".join(terminal.screen()) and
                   SHELL_SPEAKS.encode() in recorded(raw))
        with open(exit_path) as f:
            got = f.read().strip()
        if status is not None and got != f"status={status}":
            faults.append(f"{name}: {got}, not status={status}")
        screen = terminal.screen()
        if on_screen and on_screen not in "\n".join(screen):
            faults.append(f"{name}: {on_screen!r} is not on the screen")
        # The shell's text starts a line of its own, right below the
        # program's last line (cmd under Wine starts no line of its own).
        at = next((i for i, line in enumerate(screen) if SHELL_SPEAKS in line), None)
        if not windows and at is not None:
            if not screen[at].startswith(SHELL_SPEAKS):
                faults.append(f"{name}: the shell speaks on the program's line: {screen[at]!r}")
            elif at == 0 or not screen[at - 1].strip():
                faults.append(f"{name}: a blank line before the shell speaks")
        with open(os.path.join(folder, "before.txt")) as b, open(os.path.join(folder, "after.txt")) as a:
            if b.read() != a.read():
                faults.append(f"{name}: stty -a reads differently afterwards")

        output = recorded(raw)
        speaks = output.find(SHELL_SPEAKS.encode())
        colours = COLOURS.findall(output[:speaks])
        if speaks < 0:
            faults.append(f"{name}: the shell never spoke again")
        elif windows and colours[-2:] != WINE_YELLOW_ON_BLUE:
            faults.append(f"{name}: the shell speaks in {colours[-2:]}, not in the colours found at the start")
        elif not windows and not colours:
            faults.append(f"{name}: no colours were set at all")
        elif not windows and colours[-1] not in (b"0", b""):
            faults.append(f"{name}: the last colour sequence before the shell is ESC[{colours[-1].decode()}m")
    finally:
        terminal.stop()
    return faults


def cases(windows, faulty):
    """(name, answers, what ends the program, the status the shell sees[,
    (another program, a text it leaves on the screen)])"""
    endings = [
        ("written", WRITTEN + ["y"], "key", 0),
        ("leaving", WRITTEN + ["e"], None, 0),
        ("cannot create", settings("nodir/a.bat") + VARIABLE + ["y"], None, 1),
    ]
    if windows:
        # The status is cmd's; the Windows transcripts check the program's.
        return [(name, answers, action, None) for name, answers, action, _ in endings] + [
            # Wine makes a Ctrl-C event of SIGINT.
            ("Ctrl-C in the interview", ["s.pov"], ("interview", "Ctrl-C"), None),
            ("Ctrl-C in the key wait", WRITTEN + ["y"], ("key wait", "Ctrl-C"), None),
        ]
    endings += [
        ("end of input", [], "eof", 0),
        ("cannot write", settings("/dev/full") + VARIABLE + ["y"], None, 1),
    ]
    if faulty:
        endings.append(("an internal error", WRITTEN + ["y"], None, 70,
                        (faulty, "framewise: internal error: provoked by the tests")))
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
        label, code = signal.Signals(number).name, 128 + number
        endings += [
            (f"{label} in the interview", ["s.pov"], ("interview", number), code),
            (f"{label} while writing", settings("fifo", frames=2000) + VARIABLE + ["y"], ("writing", number), code),
            (f"{label} in the key wait", WRITTEN + ["y"], ("key wait", number), code),
        ]
    return endings


def main():
    args = sys.argv[1:]
    faulty = None
    if args[:1] == ["--provoked-fault"]:
        faulty, args = program_command(args[1:2]), args[2:]
    command = program_command(args)
    require("tmux")
    windows = is_windows_build(command)
    faults = []
    with tempfile.TemporaryDirectory() as top:
        todo = []
        for i, case in enumerate(cases(windows, faulty)):
            folder = os.path.join(top, str(i))
            os.mkdir(folder)
            todo.append((folder, case))
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for result in pool.map(lambda job: run_case(command, windows, *job), todo):
                faults += result
    for fault in faults:
        print("FAILED:", fault)
    if faults:
        sys.exit(1)
    print("the terminal was left as found on every way out")


if __name__ == "__main__":
    main()

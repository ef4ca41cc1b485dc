#!/usr/bin/env python3
"""A real terminal (tmux) is left as the program found it, on every way the
program ends: a written script after the key, leaving at the confirmation,
the end of the input, a script that cannot be created or written, and
SIGINT, SIGTERM, SIGHUP or SIGQUIT in the interview, while the script is
written or during the key wait. Each time the last colour sequence that
reaches the terminal before the shell speaks again resets the colours,
`stty -a` reads as before, and the status is the program's own (128 plus
the signal's number after a signal, as the shell sees it). Wine's console
in a terminal writes no colours of its own, so there only the mode and the
status are checked.

Usage: terminal_endings_test.py [EMULATOR] PROGRAM"""
import concurrent.futures
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time

from peer_support import Terminal, check, program_command, require

SHELL_SPEAKS = "THE SHELL SPEAKS AGAIN"
FIRST_PROMPT = "Enter the name of the POV source file:"
CONFIRMATION = "[e]xit to ah"
DONE = "Press any key to continue"


def settings(script, frames=3):
    """The job-level answers up to the variable count, one variable."""
    return ["s.pov", "v.inc", script, "ANIM", "", "", "", "", "", "", "", str(frames), "1"]


VARIABLE = ["X", "1 0", "3 10"]
WRITTEN = settings("a.bat") + VARIABLE


def type_all(terminal, answers):
    for answer in answers:
        terminal.type(answer)


def run_case(command, windows, folder, case):
    """Runs one ending in its own terminal; returns the faults found."""
    name, answers, action, status = case
    terminal = Terminal(folder, name)
    pid_file = os.path.join(folder, "pid.txt")
    # The inner shell becomes the program, so its number is the program's.
    inner = f"echo $$ > pid.txt; exec {shlex.join(command)}"
    shell = (f"while [ ! -f go ]; do sleep 0.02; done; ulimit -c 0; stty -a > before.txt; "
             f"sh -c {shlex.quote(inner)}; echo status=$? > exit.txt; stty -a > after.txt; "
             f"echo {SHELL_SPEAKS}; exec sleep 600")
    writing = isinstance(action, tuple) and action[0] == "writing"
    if writing:
        os.mkfifo(os.path.join(folder, "fifo"))
        # A reader that never reads: the writer blocks once the pipe is full.
        shell = "sleep 600 < fifo & " + shell
    terminal.start(f"sh -c {shlex.quote(shell)}")
    faults = []
    try:
        raw = os.path.join(folder, "raw.txt")
        terminal.tmux("pipe-pane", "-t", "t", "-o", f"cat > {shlex.quote(raw)}")
        time.sleep(0.2)
        open(os.path.join(folder, "go"), "w").close()
        terminal.wait_for(FIRST_PROMPT, name)
        type_all(terminal, answers)
        if action == "key":
            terminal.wait_for(DONE, name)
            terminal.tmux("send-keys", "-t", "t", "-l", "Q")
        elif action == "eof":
            terminal.tmux("send-keys", "-t", "t", "C-d")
        elif action is not None:
            moment, number = action
            if moment == "interview":
                terminal.wait_for("include file", name)
            elif moment == "key wait":
                terminal.wait_for(DONE, name)
                time.sleep(0.3)
            else:
                time.sleep(1.0)
                check(DONE not in "\n".join(terminal.screen()), f"{name}: the script was written to the end")
            with open(pid_file) as f:
                os.kill(int(f.read()), number)
        deadline = time.time() + 30
        while time.time() < deadline and SHELL_SPEAKS not in "\n".join(terminal.screen()):
            time.sleep(0.05)
        time.sleep(0.2)
        exit_path = os.path.join(folder, "exit.txt")
        if not os.path.exists(exit_path):
            return [f"{name}: the program did not end; screen:\n" + "\n".join(terminal.screen())]
        with open(exit_path) as f:
            got = f.read().strip()
        if status is not None and got != f"status={status}":
            faults.append(f"{name}: {got}, not status={status}")
        with open(os.path.join(folder, "before.txt")) as b, open(os.path.join(folder, "after.txt")) as a:
            if b.read() != a.read():
                faults.append(f"{name}: stty -a reads differently afterwards")
        with open(raw, "rb") as f:
            output = f.read()
        head = output[:output.find(SHELL_SPEAKS.encode())]
        colours = re.findall(rb"\x1b\[([0-9;]*)m", head)
        if not colours and not windows:
            faults.append(f"{name}: no colours were set at all")
        elif colours and colours[-1] not in (b"0", b""):
            faults.append(f"{name}: the last colour sequence before the shell is ESC[{colours[-1].decode()}m")
    finally:
        terminal.stop()
    return faults


def cases(windows):
    signals = [("SIGINT", signal.SIGINT), ("SIGTERM", signal.SIGTERM), ("SIGHUP", signal.SIGHUP),
               ("SIGQUIT", signal.SIGQUIT)]
    endings = [
        ("written", WRITTEN + ["y"], "key", 0),
        ("leaving", WRITTEN + ["e"], None, 0),
        ("end of input", [], "eof", 0),
        ("cannot create", settings("nodir/a.bat") + VARIABLE + ["y"], None, 1),
    ]
    if windows:
        # Wine's console in a terminal ends no input on Ctrl-D and passes no
        # Ctrl-C to the program, so those endings cannot be tried there.
        return [e for e in endings if e[2] != "eof"]
    endings.append(("cannot write", settings("/dev/full") + VARIABLE + ["y"], None, 1))
    for label, number in signals:
        code = 128 + number
        endings += [
            (f"{label} in the interview", ["s.pov"], ("interview", number), code),
            (f"{label} while writing", settings("fifo", frames=2000) + VARIABLE + ["y"], ("writing", number), code),
            (f"{label} in the key wait", WRITTEN + ["y"], ("key wait", number), code),
        ]
    return endings


def main():
    command = program_command(sys.argv[1:])
    require("tmux")
    windows = command[-1].lower().endswith(".exe")
    faults = []
    with tempfile.TemporaryDirectory() as top:
        todo = []
        for i, case in enumerate(cases(windows)):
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

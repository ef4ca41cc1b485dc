#!/usr/bin/env python3
"""A real terminal (tmux) that is stopped, dumb or sent a key of several
bytes:

- Ctrl-Z at a question and during the key wait, under a shell with job
  control: while the program is stopped the colours are reset and `stty -a`
  reads as before it started; after `fg` the colours are set again, and at
  the key wait one key (no Enter) ends the program with its script written;
- TERM=dumb, and no TERM at all: the whole dialogue runs and not one ESC
  byte reaches the terminal;
- an arrow key, or an accented letter, at the key wait: nothing of it is
  left for the shell to read.

Usage: terminal_modes_test.py PROGRAM"""
import os
import re
import shlex
import sys
import tempfile

from peer_support import Terminal, check, program_command, require, wait_for_file
from interview_answers import interview_answers

FIRST_PROMPT = "Enter the name of the POV source file:"
DONE = "Press any key to continue"
COLOURS = re.compile(rb"\x1b\[([0-9;]*)m")
ANSWERS = interview_answers([("X", "1 0", "3 10")], root="ANIM")
PROGRAM_COLOURS = b"0;37;40"


def raw_output(terminal, folder):
    with open(os.path.join(folder, "raw.txt"), "rb") as f:
        return f.read()


def start(terminal, folder, command):
    terminal.start(command)
    terminal.record(os.path.join(folder, "raw.txt"))


def run_to_key_wait(top, label, shell):
    """A terminal of its own running `shell`, answered up to the key wait."""
    name = label.replace(" ", "_").replace("=", "_")
    folder = os.path.join(top, name)
    os.mkdir(folder)
    terminal = Terminal(folder, name)
    start(terminal, folder, f"sh -c {shlex.quote(shell)}")
    try:
        terminal.wait_for(FIRST_PROMPT, label)
        for answer in ANSWERS:
            terminal.type(answer)
        terminal.wait_for(DONE, label)
    except BaseException:
        terminal.stop()
        raise
    return terminal, folder


def stop_and_go_on(terminal, folder, moment, stopped_count):
    """Ctrl-Z, the checks while stopped, then fg."""
    terminal.tmux("send-keys", "-t", "t", "C-z")
    terminal.wait_for("$", f"the shell after Ctrl-Z {moment}")
    output = raw_output(terminal, folder)
    check(output.count(b"Stopped") == stopped_count,
          f"Ctrl-Z {moment}: the program did not stop:\n" + "\n".join(terminal.screen()))
    colours = COLOURS.findall(output[: output.rfind(b"Stopped")])
    check(colours and colours[-1] in (b"0", b""),
          f"Ctrl-Z {moment}: the shell is left in colours ESC[{colours[-1:]}m while the program is stopped")
    terminal.type(f"stty -a > stopped{stopped_count}.txt")
    stopped = wait_for_file(os.path.join(folder, f"stopped{stopped_count}.txt"))
    with open(os.path.join(folder, "before.txt")) as f:
        check(stopped == f.read(), f"Ctrl-Z {moment}: stty -a reads differently while the program is stopped")
    before_fg = len(raw_output(terminal, folder))
    terminal.type("fg")
    colours_again = b"\x1b[" + PROGRAM_COLOURS + b"m"
    terminal.wait_until(lambda: colours_again in raw_output(terminal, folder)[before_fg:],
                        f"fg {moment}: the program's colours set again")


def test_stop(command, top):
    folder = os.path.join(top, "stop")
    os.mkdir(folder)
    terminal = Terminal(folder, "stop")
    start(terminal, folder, "env PS1='$ ' bash --norc --noprofile -i")
    try:
        terminal.wait_for("$", "the shell")
        terminal.type("stty -a > before.txt")
        wait_for_file(os.path.join(folder, "before.txt"))
        terminal.type(shlex.join(command))
        terminal.wait_for(FIRST_PROMPT, "the first question")
        terminal.type(ANSWERS[0])
        terminal.wait_for("include file", "the second question")
        stop_and_go_on(terminal, folder, "at a question", 1)
        for answer in ANSWERS[1:]:
            terminal.type(answer)
        terminal.wait_for(DONE, "the key wait")
        stop_and_go_on(terminal, folder, "during the key wait", 2)
        # One key, no Enter: the key wait is back in its own mode.
        terminal.tmux("send-keys", "-t", "t", "-l", "Q")
        terminal.wait_for("$", "the shell after the key")
        terminal.type("echo status=$? > exit.txt")
        check(wait_for_file(os.path.join(folder, "exit.txt")).strip() == "status=0", "the program's status after fg")
        check(os.path.exists(os.path.join(folder, "a.bat")), "no script after fg")
    finally:
        terminal.stop()
    print("Ctrl-Z at a question and in the key wait gives the terminal back; fg takes it again and the key works")


def test_dumb(command, top):
    for label, environment in (("TERM=dumb", "env TERM=dumb"), ("no TERM", "env -u TERM")):
        shell = f"{environment} {shlex.join(command)}; echo status=$? > exit.txt; exec sleep 600"
        terminal, folder = run_to_key_wait(top, label, shell)
        try:
            terminal.tmux("send-keys", "-t", "t", "-l", "Q")
            check(wait_for_file(os.path.join(folder, "exit.txt")).strip() == "status=0", f"{label}: status")
            output = raw_output(terminal, folder)
            at = output.find(b"\x1b")
            check(at < 0, f"{label}: an ESC byte reached the terminal: {output[max(0, at - 20):at + 20]!r}")
            check(b"Is this Ok" in output, f"{label}: the dialogue did not run")
        finally:
            terminal.stop()
    print("TERM=dumb, or no TERM: the dialogue runs and no ESC byte reaches the terminal")


def test_several_bytes(command, top):
    for label, keys in (("an arrow key", ["Up"]), ("an accented letter", ["-l", "\u00e9"])):
        # After the program, whatever is left in the terminal's input is read
        # into left.txt, until a second passes with nothing.
        shell = (f"{shlex.join(command)}; stty -icanon min 0 time 10; cat > left.txt; stty icanon; "
                 "echo done > exit.txt; exec sleep 600")
        terminal, folder = run_to_key_wait(top, label, shell)
        try:
            terminal.wait_for_key_mode(label)
            terminal.tmux("send-keys", "-t", "t", *keys)
            wait_for_file(os.path.join(folder, "exit.txt"))
            with open(os.path.join(folder, "left.txt"), "rb") as f:
                left = f.read()
            check(left == b"", f"{label}: {left!r} was left for the shell")
        finally:
            terminal.stop()
    print("an arrow key or an accented letter at the key wait leaves nothing for the shell")


def main():
    command = program_command(sys.argv[1:])
    require("tmux", "bash")
    with tempfile.TemporaryDirectory() as top:
        test_stop(command, top)
        test_dumb(command, top)
        test_several_bytes(command, top)


if __name__ == "__main__":
    main()

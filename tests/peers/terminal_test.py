#!/usr/bin/env python3
"""A real terminal (tmux) runs the dialogue: the screen is cleared at the
start of every interview, typed answers give the same script as the same
answers from a file, the program waits for a key after the completion
message without echoing it, and the terminal is back in its earlier mode
afterwards.

Usage: terminal_test.py [EMULATOR] PROGRAM"""
import os
import shlex
import sys
import tempfile

from peer_support import (Terminal, check, is_windows_build, note_mode_afterwards, program_command, require,
                          wait_for_file, write_job)

FIRST_PROMPT = " Enter the name of the POV source file: "

# (answer, a text of the prompt that must then wait at the cursor)
INTERVIEW = [
    ("scene.pov", "include file"), ("vars.inc", "to be created"), ("anim.bat", "4 char. root"),
    ("ANIM", "to be executed"), ("post", "horizontal"), ("320", "vertical"), ("200", "Quality"),
    ("", "abort"), ("", "Status display"), ("", "anti-aliasing"), ("", "TOTAL Frames"),
    ("5", "How many variables"), ("2", "1st variable"), ("X", "starting frame"), ("1 0", "ending frame"),
    ("5 10", "2nd variable"), ("Y", "starting frame"), ("1 2", "ending frame"), ("5 2", "Ping-Pong Mid Value"),
    ("7", "[e]xit to ah"),  # the answer to it is typed on the indented line below
]


def flags(stty_output):
    return set(stty_output.replace(";", " ").split())


def main():
    command = program_command(sys.argv[1:])
    require("tmux")
    with tempfile.TemporaryDirectory() as typed, tempfile.TemporaryDirectory() as from_file:
        terminal = Terminal(typed)
        shell = (f"stty -a > before.txt; echo LEFT ON THE SCREEN; {shlex.join(command)}; echo status=$? > exit.txt; "
                 f"{note_mode_afterwards(is_windows_build(command))}exec sleep 600")
        terminal.start(f"sh -c {shlex.quote(shell)}")
        try:
            for interview in (1, 2):
                lines, y = terminal.wait_for(FIRST_PROMPT.strip(), f"interview {interview}")
                check(y == 1 and lines[0] == "" and lines[1] == FIRST_PROMPT.rstrip()
                      and not any(l.strip() for l in lines[2:]),
                      f"interview {interview} did not start on a cleared screen:\n" + "\n".join(lines))
                terminal.type(INTERVIEW[0][0])
                terminal.wait_for(INTERVIEW[0][1], "first answer")
                terminal.answer(INTERVIEW[1:])
                if interview == 1:
                    terminal.type("n")
            terminal.type("y")
            terminal.wait_for("Press any key to continue", "completion")
            # The key wait leaves echo and line mode, and waits.
            terminal.wait_for_key_mode("the key wait")
            check(not os.path.exists(os.path.join(typed, "exit.txt")), "the program ended without a key")

            terminal.tmux("send-keys", "-t", "t", "-l", "Q")
            after = wait_for_file(os.path.join(typed, "after.txt"))
            with open(os.path.join(typed, "exit.txt")) as f:
                check(f.read().strip() == "status=0", "the program did not end with status 0")
            last = [l for l in terminal.screen() if "Press any key" in l]
            check(last and last[-1].rstrip().endswith("continue"), f"the key was echoed: {last!r}")
            with open(os.path.join(typed, "before.txt")) as b:
                before = b.read()
            check(before == after, f"the terminal mode changed:\n{before}\n---\n{after}")
            check({"echo", "icanon"} <= flags(after), "echo and line mode are not back")
        finally:
            terminal.stop()

        answers = "".join(a + "\n" for a, _ in INTERVIEW) + "n\n" + "".join(a + "\n" for a, _ in INTERVIEW) + "y\n"
        write_job(command, from_file, answers)
        with open(os.path.join(typed, "anim.bat"), "rb") as t, open(os.path.join(from_file, "anim.bat"), "rb") as f:
            check(t.read() == f.read(), "typed answers gave another script than answers from a file")
    print("the dialogue ran in a real terminal as intended")


if __name__ == "__main__":
    main()

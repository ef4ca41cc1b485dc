#!/usr/bin/env python3
"""shellcheck on the shell script's code as it stands in the tree: the
runtime alone, and the head, whose names the runtime uses and which uses
the runtime's renderer, without those two checks. A placeholder stands in
the head as a word or a command, which shellcheck reads as such. And no
command substitution of the $(...) form outside comments: bash 5.2 loses
about one signal in a hundred that comes while it reads one, so the code
writes them with backquotes.

Usage: shell_script_code_lint.py SOURCE_FOLDER"""
import os
import re
import shutil
import subprocess
import sys


def main():
    folder = sys.argv[1]
    if shutil.which("shellcheck") is None:
        print("skipped: shellcheck not found")
        sys.exit(77)
    faults = 0
    for name, excluded in (("shell_script_runtime.sh", []), ("shell_script_head.sh", ["-e", "SC2034,SC2154"])):
        done = subprocess.run(["shellcheck", "-s", "sh", *excluded, os.path.join(folder, name)], capture_output=True,
                              text=True)
        if done.returncode != 0:
            print(f"{name}:\n{done.stdout}{done.stderr}")
            faults += 1
    for name in ("shell_script_runtime.sh", "shell_script_head.sh"):
        with open(os.path.join(folder, name)) as f:
            for number, line in enumerate(f, 1):
                if re.search(r"\$\((?!\()", line.split("#", 1)[0] if line.lstrip().startswith("#") else line):
                    print(f"{name}:{number}: a $(...) command substitution: {line.strip()}")
                    faults += 1
    if faults:
        sys.exit(1)
    print("shellcheck reports nothing on the shell code's files")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""shellcheck on the shell script's code as it stands in the tree: the
runtime's files joined, as a script holds them, and the head, whose names
the runtime uses and which uses the runtime's renderer, without those two
checks. A placeholder stands in the head as a word or a command, which
shellcheck reads as such. A fault is told by its runtime file and line. And
no command substitution of the $(...) form outside comments: bash 5.2 loses
about one signal in a hundred that comes while it reads one, so the code
writes them with backquotes.

Usage: shell_script_code_lint.py SOURCE_FOLDER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def runtime_files(folder):
    runtime = os.path.join(folder, "runtime")
    return [os.path.join(runtime, name) for name in sorted(os.listdir(runtime)) if name.endswith(".sh")]


def shellcheck_runtime(folder):
    """The joined runtime's faults, each line of the report that names a
    line of it told by its file and line instead."""
    places, text = [], ""
    for path in runtime_files(folder):
        with open(path) as f:
            content = f.read()
        places += [(os.path.relpath(path, folder), number) for number in range(1, content.count("\n") + 1)]
        text += content
    with tempfile.NamedTemporaryFile("w", suffix=".sh") as joined:
        joined.write(text)
        joined.flush()
        done = subprocess.run(["shellcheck", "-s", "sh", "-f", "gcc", joined.name], capture_output=True, text=True)

    def place(match):
        name, number = places[int(match.group(1)) - 1]
        return f"{name}:{number}:"

    report = re.sub(re.escape(joined.name) + r":(\d+):", place, done.stdout + done.stderr)
    return done.returncode, report


def main():
    folder = sys.argv[1]
    if shutil.which("shellcheck") is None:
        print("skipped: shellcheck not found")
        sys.exit(77)
    faults = 0
    status, report = shellcheck_runtime(folder)
    if status != 0:
        print(f"the runtime:\n{report}")
        faults += 1
    head = os.path.join(folder, "shell_script_head.sh")
    done = subprocess.run(["shellcheck", "-s", "sh", "-e", "SC2034,SC2154", head], capture_output=True, text=True)
    if done.returncode != 0:
        print(f"shell_script_head.sh:\n{done.stdout}{done.stderr}")
        faults += 1
    for path in runtime_files(folder) + [head]:
        with open(path) as f:
            for number, line in enumerate(f, 1):
                if re.search(r"\$\((?!\()", line.split("#", 1)[0] if line.lstrip().startswith("#") else line):
                    print(f"{os.path.relpath(path, folder)}:{number}: a $(...) command substitution: {line.strip()}")
                    faults += 1
    if faults:
        sys.exit(1)
    print("shellcheck reports nothing on the shell code's files")


if __name__ == "__main__":
    main()

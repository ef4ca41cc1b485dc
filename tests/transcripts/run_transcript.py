#!/usr/bin/env python3
"""Usage: run_transcript.py [--update] NAME.in PROGRAM [ARG...]
       run_transcript.py --update-all PROGRAM [ARG...]

Runs the real binary (PROGRAM, through an emulator such as Wine when the
command starts with one) on NAME.in in an empty folder and compares, byte for
byte, what it writes with the expected files beside NAME.in:

  NAME.args    the command-line arguments, one a line (none when missing)
  NAME.given/  files put in the folder before the run (a job file, say)
  NAME.out     standard output
  NAME.err     standard error (empty when missing)
  NAME.status  the exit status (0 when missing)
  NAME.files/  every file the run leaves in its folder, and no others

A shell script's fixed runtime, the same in every script, is checked
against its source once per script and stands in NAME.files/ as one line
that names it, so that the expected files hold what each job makes.

A case whose answers must give exactly another case's result (the same
answers with other line ends, say) names that case in NAME.same instead.

With --update the expected files are written from the run instead; with
--update-all those of every case in this folder, after an intended change
(the cases that name another in NAME.same are then compared with it).
Read the difference before committing it.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def read(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


RUNTIME_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "output", "shell",
                              "runtime")
RUNTIME_LINE = b"# [the fixed runtime: src/output/shell/runtime/*.sh, joined]\n"


def runtime():
    """The runtime as a script holds it: its files joined in the order of
    their numbers."""
    return b"".join(read(os.path.join(RUNTIME_FOLDER, name))
                    for name in sorted(os.listdir(RUNTIME_FOLDER)) if name.endswith(".sh"))


def without_runtime(data):
    """A shell script with its fixed runtime as one line; anything else as
    it is. A shell script whose runtime is not the source's is left whole,
    so that it differs from its expected file."""
    if not data.startswith(b"#!/bin/sh\n"):
        return data
    fixed = runtime()
    return data.replace(fixed, RUNTIME_LINE, 1) if data.count(fixed) == 1 else data


def folder_files(folder):
    return {name: without_runtime(read(os.path.join(folder, name))) for name in sorted(os.listdir(folder))}


def main():
    if sys.argv[1:2] == ["--update-all"]:
        return update_all(sys.argv[2:])
    args = [a for a in sys.argv[1:] if a != "--update"]
    return run_case(args[0], args[1:], "--update" in sys.argv)


def update_all(program):
    folder = os.path.dirname(os.path.abspath(__file__))
    cases = sorted(name for name in os.listdir(folder) if name.endswith(".in"))
    same = [name for name in cases if os.path.exists(os.path.join(folder, name[: -len(".in")] + ".same"))]
    for name in cases:
        if name not in same:
            run_case(os.path.join(folder, name), program, True)
    # Only once every case is written can the ones that name another be
    # compared with it.
    failed = [name for name in same if run_case(os.path.join(folder, name), program, False) != 0]
    print(f"updated {len(cases) - len(same)} cases; {len(same) - len(failed)} of {len(same)} that name another agree")
    return 1 if failed else 0


def run_case(input_path, program, update):
    command = [os.path.abspath(a) if os.path.exists(a) else a for a in program]
    base = input_path[: -len(".in")]
    command += read(base + ".args").decode().splitlines()
    if os.path.exists(base + ".same"):
        if update:
            print(f"{base}.same: update the case it names instead")
            return 1
        with open(base + ".same") as f:
            base = os.path.join(os.path.dirname(base), f.read().strip())
    given = input_path[: -len(".in")] + ".given"
    with tempfile.TemporaryDirectory() as work, open(input_path, "rb") as stdin:
        if os.path.isdir(given):
            for name in os.listdir(given):
                shutil.copy(os.path.join(given, name), work)
        run = subprocess.run(command, stdin=stdin, capture_output=True, cwd=work, timeout=60)
        files = folder_files(work)

    actual = {".out": run.stdout, ".err": run.stderr, ".status": b"%d\n" % run.returncode}
    if update:
        for suffix, data in actual.items():
            path = base + suffix
            if data in (b"", b"0\n") and suffix != ".out":
                if os.path.exists(path):
                    os.remove(path)
                continue
            with open(path, "wb") as f:
                f.write(data)
        shutil.rmtree(base + ".files", ignore_errors=True)
        if files:
            os.makedirs(base + ".files")
            for name, data in files.items():
                with open(os.path.join(base + ".files", name), "wb") as f:
                    f.write(data)
        return 0

    failures = []
    expected = {".out": read(base + ".out"), ".err": read(base + ".err"), ".status": read(base + ".status", b"0\n")}
    for suffix in actual:
        if actual[suffix] != expected[suffix]:
            failures.append(f"{suffix}: expected {expected[suffix][:400]!r}\n   got {actual[suffix][:400]!r}")
    expected_files = folder_files(base + ".files") if os.path.isdir(base + ".files") else {}
    if sorted(files) != sorted(expected_files):
        failures.append(f"files: expected {sorted(expected_files)}, got {sorted(files)}")
    for name in set(files) & set(expected_files):
        if files[name] != expected_files[name]:
            lines_a, lines_e = files[name].split(b"\n"), expected_files[name].split(b"\n")
            first = next((i for i, (a, e) in enumerate(zip(lines_a, lines_e)) if a != e), min(len(lines_a), len(lines_e)))
            failures.append(f"{name} differs from line {first + 1}")
    for failure in failures:
        print(f"{os.path.basename(base)}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

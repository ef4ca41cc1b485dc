#!/usr/bin/env python3
"""Bad input from outside, through the real binary: every case ends by
itself with its defined result and a clear error where one is due, and a
script is never reported as written when it was not."""
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from interview_answers import settings_answers, variable_answers

BINARY = os.path.abspath(sys.argv[1])
LARGEST = "340282346638528900000000000000000000000.00"
failures = []


def settings(batch="post", **answers):
    return settings_answers(batch=batch, **answers)


def run(lines_or_bytes, folder=None):
    data = lines_or_bytes if isinstance(lines_or_bytes, bytes) else "".join(l + "\n" for l in lines_or_bytes).encode()
    with tempfile.TemporaryDirectory() as own:
        folder = folder or own
        os.makedirs(os.path.join(folder, "folder"), exist_ok=True)
        try:
            done = subprocess.run([BINARY], input=data, capture_output=True, cwd=folder, timeout=30)
        except subprocess.TimeoutExpired:
            return None
        files = {}
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    files[name] = f.read()
        return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1"), files


def expect(name, result, status=0, errors="", written=None, check=None):
    if result is None:
        failures.append(f"{name}: hung")
        return
    code, out, err, files = result
    problems = []
    if code != status:
        problems.append(f"status {code}, expected {status}")
    if err != errors:
        problems.append(f"standard error {err!r}, expected {errors!r}")
    reported = out.endswith(" has been created ... Press any key to continue ")
    if reported != (written is not None):
        problems.append("completion message " + ("shown" if reported else "missing"))
    script = files.get(written, b"").decode("latin-1") if written else None
    if written and (not script.endswith("\r\n") or re.search(r"(?<!\r)\n", script)):
        problems.append("script line ends are not all CR LF")
    if written is None and any(n.endswith(".bat") for n in files):
        problems.append(f"a script was left: {sorted(files)}")
    if check:
        problem = check(out, script)
        if problem:
            problems.append(problem)
    if problems:
        failures.append(f"{name}: " + "; ".join(problems))


def blocks(script):
    return script.count("\r\n\r\nrem Frame Number ----* ")


VARIABLE = variable_answers()
PING_PONG = variable_answers("Y", "1 2", "3 2", 5)

# The end of the input after every one of the questions: the program ends at
# once with status 0, the last thing shown is the question.
full = settings(count="2") + VARIABLE + PING_PONG + ["y"]
for cut in range(len(full)):
    expect(f"input ends after {cut} answers", run(full[:cut]),
           check=lambda out, _: None if not out.endswith("\r\n") and out.rstrip(" ").endswith(":") or
           out.endswith("                          ") else f"ends with {out[-60:]!r}")
expect("all answers", run(full), written="a.bat", check=lambda _, s: None if blocks(s) == 3 else "blocks")

expect("a line of 10,000 characters", run(settings(scene="S" * 10000) + VARIABLE + ["y"]), written="a.bat",
       check=lambda _, s: None if " +i" + "S" * 15 + " +o" in s else "scene name not cut to 15")
expect("a NUL byte inside an answer", run(settings(scene="sc\0ene.pov") + VARIABLE + ["y"]), written="a.bat",
       check=lambda _, s: None if " +isc +o" in s else "the NUL did not end the answer")

rng = random.Random(20261222)
for n in range(4):
    garbage = bytes(rng.randrange(256) for _ in range(20000))
    result = run(garbage)
    if result is None or result[0] not in (0, 1):
        failures.append(f"binary garbage {n}: {result and result[0]}")

# Blanks keep every name empty, so there is no script name to create.
expect("answers of blanks only", run(["   "] * 11 + ["2", "0", "y"]), status=1,
       errors="Can't open output file: No such file or directory\r\n")
blank = run(["   "] * 2 + ["a.bat"] + ["   "] * 8 + ["2", "0", "y"])
expect("blanks for names, switches and batch", blank, written="a.bat",
       check=lambda _, s: None if "povray.exe" + "    " * 4 + " -p +b30 +w640 +h480 +i +o001.TGA \r\ncall     001.TGA\r\n"
       in s else "blank switches or batch not kept")

expect("numbers beyond 16 bits and the float range",
       run(settings(width="70000", height="-40000") + ["X", "65537 1e39", "3 -1e39", "y"]), written="a.bat",
       check=lambda _, s: None if "+w32767 +h-32768" in s and f"X = {LARGEST} >" in s and f"X = -{LARGEST} >" in s
       else "integer or float clamp wrong")

seventeen = settings(count="17") + sum((["V%d" % i, "1 0", "3 1"] for i in range(16)), []) + ["y"]
expect("var_count 17", run(seventeen), written="a.bat",
       check=lambda out, s: None if "16th variable" in out and "17th" not in out and "16 variable(s)" in s
       and s.count("echo #declare") == 48 else "not held at 16")
expect("var_count -3", run(settings(count="-3") + ["y"]), written="a.bat",
       check=lambda out, s: None if "-3 variable(s)" in s and "echo" not in s and "variable [4" not in out
       else "variables asked or written")

for frames, expected in (("-5", 0), ("0", 0), ("1", 1), ("32767", 32767)):
    expect(f"total_frames {frames}", run(settings(frames=frames) + ["X", "1 0", "5 1", "y"]), written="a.bat",
           check=lambda _, s, e=expected: None if blocks(s) == e else f"{blocks(s)} blocks")

for script, message in (("folder", "Can't open output file: Is a directory\r\n"),
                        ("missing/a.bat", "Can't open output file: No such file or directory\r\n"),
                        ("/dev/full", "Can't write output file: No space left on device\r\n")):
    expect(f"script name {script}", run(settings(script=script) + VARIABLE + ["y"]), status=1, errors=message)

for failure in failures:
    print("FAILED:", failure)
print(f"{'no' if not failures else len(failures)} failures")
sys.exit(1 if failures else 0)

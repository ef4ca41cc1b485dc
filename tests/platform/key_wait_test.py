#!/usr/bin/env python3
"""The key wait after the completion message, with standard input that is
not a terminal: a file never blocks (unread input or its end answers at
once), an open pipe with nothing in it is waited on for one byte.

Usage: key_wait_test.py [EMULATOR] PROGRAM"""
import os
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from interview_answers import interview_answers, typed

ANSWERS = typed(interview_answers([], frames=1))
DONE = b" has been created ... Press any key to continue "


def read_until(stream, text, seconds=30):
    """Reads the program's output until `text` has come; whether it did."""
    seen, deadline = b"", time.time() + seconds
    while text not in seen and time.time() < deadline:
        if select.select([stream], [], [], 0.1)[0]:
            chunk = os.read(stream.fileno(), 4096)
            if not chunk:
                break
            seen += chunk
    return text in seen


def main():
    command = [os.path.abspath(a) if os.path.exists(a) else a for a in sys.argv[1:]]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, data in (("a file that ends", ANSWERS), ("a file with input left", ANSWERS + b"more\n")):
            path = os.path.join(folder, "answers")
            with open(path, "wb") as f:
                f.write(data)
            with open(path, "rb") as stdin:
                run = subprocess.run(command, stdin=stdin, capture_output=True, cwd=folder, timeout=10)
            if run.returncode != 0 or not run.stdout.endswith(DONE):
                failures.append(f"{name}: status {run.returncode}")

        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd=folder)
        process.stdin.write(ANSWERS)
        process.stdin.flush()
        # Once the completion message is out, the program must still be
        # there a second later: that it waits can only be shown by time.
        if not read_until(process.stdout, DONE):
            failures.append("no completion message")
        try:
            process.wait(timeout=1.0)
            failures.append("an open, empty pipe did not wait for a key")
        except subprocess.TimeoutExpired:
            pass
        process.stdin.write(b"k")
        process.stdin.flush()
        try:
            process.communicate(timeout=10)
            if process.returncode != 0:
                failures.append(f"after the key: status {process.returncode}")
        except subprocess.TimeoutExpired:
            process.kill()
            failures.append("one byte on the pipe did not end the wait")

        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd=folder)
        try:
            process.communicate(ANSWERS, timeout=10)  # writes, then closes the pipe
        except subprocess.TimeoutExpired:
            process.kill()
            failures.append("a closed pipe blocked the key wait")
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Wine's command interpreter runs a script that the Windows build wrote:
after every frame the include file holds exactly that frame's #declare
lines, one per variable in table order.

Usage: windows_shell_test.py EMULATOR PROGRAM.exe"""
import os
import subprocess
import sys
import tempfile

from peer_support import RENDER_JOB_FRAMES, check, frames_from_log, job_answers, program_command, require, write_job


def main():
    command = program_command(sys.argv[1:])
    require("wine")
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "post.bat"), "w", newline="") as f:
            f.write("@echo off\r\necho %1>> frames.log\r\ntype anim.inc >> frames.log\r\n")
        job = job_answers("anim.bat", "anim.inc", "ball.pov", "ANIM", "post", 80, 60, 12,
                          [("BALL", 1, -2, 6, 2, None), ("HOP", 1, 0, 5, 0, 1), ("SPIN", 1, 0, 6, 0, 45)])
        write_job(command, folder, job)
        # The renderer is not installed under Wine; the shell reports that
        # and goes on with the next line.
        subprocess.run(command[:-1] + ["cmd", "/c", "anim.bat"], cwd=folder, capture_output=True, timeout=120)
        frames = frames_from_log(folder)
        check([name for name, _ in frames] == ["ANIM%03d.TGA" % n for n in range(12)],
              f"the per-frame batch saw {[name for name, _ in frames]}")
        for n, (name, lines) in enumerate(frames):
            # Like the Windows shell, Wine's keeps the blank before the
            # redirection as part of the echoed text.
            expected = [line + " " for line in RENDER_JOB_FRAMES[n]]
            check(lines == expected, f"{name}: include file held {lines}")
    print("Wine's command interpreter ran the script as intended")


if __name__ == "__main__":
    main()

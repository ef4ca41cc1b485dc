#!/usr/bin/env python3
"""Wine's command interpreter runs a script that the Windows build wrote:
after every frame the include file holds exactly that frame's #declare
lines, one per variable in table order.

Usage: windows_shell_test.py EMULATOR PROGRAM.exe"""
import os
import subprocess
import sys
import tempfile

from peer_support import RENDER_JOB, check_render_job_frames, job_answers, program_command, require, write_job


def main():
    command = program_command(sys.argv[1:])
    require("wine")
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "post.bat"), "w", newline="") as f:
            f.write("@echo off\r\necho %1>> frames.log\r\ntype anim.inc >> frames.log\r\n")
        write_job(command, folder, job_answers(**RENDER_JOB))
        # The renderer is not installed under Wine; the shell reports that
        # and goes on with the next line.
        subprocess.run(command[:-1] + ["cmd", "/c", "anim.bat"], cwd=folder, capture_output=True, timeout=120)
        # Like the Windows shell, Wine's keeps the blank before the
        # redirection as part of the echoed text.
        check_render_job_frames(folder, after_value=" ")
    print("Wine's command interpreter ran the script as intended")


if __name__ == "__main__":
    main()

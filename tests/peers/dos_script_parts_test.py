#!/usr/bin/env python3
"""A real DOS shell (DOSBox) runs scripts cut at their frame comments, as a
user resumes a render or shares it between machines: the comment head plus
the blocks from frame 7 on of a 12-frame job, and all its blocks in reverse
order, give every frame the include file of the full run. And the head plus
the blocks of frames 101 and 1001 of a job with a 5-character root show what
the warning before the confirmation says: DOS cuts both image names to one.

Usage: dos_script_parts_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import subprocess
import sys
import tempfile

from peer_support import (RENDER_JOB, check, find_file, frames_from_log, job_answers, prepare_render_job, require,
                          run_cases, run_in_dosbox, script_parts, write_job)


RESUME_FROM_7 = "/^rem Frame Number/ { n = $NF + 0 } n == 0 || n >= 7"


def write_script(folder, name, head, blocks):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(head + b"".join(blocks))


def run_logged(folder, name):
    """Runs one script; the frames its per-frame batch logged."""
    log = find_file(folder, "frames.log")
    if log:
        os.remove(log)
    run_in_dosbox(folder, name)
    return frames_from_log(folder)


def main():
    binary, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    require("dosbox")

    def resumed_and_reversed():
        with tempfile.TemporaryDirectory() as folder:
            prepare_render_job(binary, folder, examples)
            head, blocks = script_parts(os.path.join(folder, RENDER_JOB["script"]))
            check(len(blocks) == 12, f"{len(blocks)} frame blocks")
            write_script(folder, "full.bat", head, blocks)
            full = dict(run_logged(folder, "full.bat"))
            check(len(full) == 12, f"the full run rendered {sorted(full)}")
            # Resumed at frame 7 with the command the manual page and the README
            # give; then every block, last first.
            with open(os.path.join(folder, "resume.bat"), "wb") as f:
                subprocess.run(["awk", RESUME_FROM_7, RENDER_JOB["script"]], cwd=folder, stdout=f, check=True)
            write_script(folder, "reverse.bat", head, blocks[::-1])
            for name, expected in (("resume.bat", sorted(full)[6:]), ("reverse.bat", sorted(full)[::-1])):
                frames = run_logged(folder, name)
                check([image for image, _ in frames] == expected, f"{name} rendered {[image for image, _ in frames]}")
                for image, lines in frames:
                    check(lines == full[image], f"{name}, {image}: include file held {lines}, not {full[image]}")

    def cut_names():
        with tempfile.TemporaryDirectory() as folder:
            # The per-frame batch writes a file under the image name it is given,
            # as the renderer would.
            with open(os.path.join(folder, "post.bat"), "w", newline="") as f:
                f.write("@echo off\r\necho %1 > %1\r\n")
            write_job(binary, folder,
                      job_answers("cut.bat", "cut.inc", "cut.pov", "ABCDE", "post", 80, 60, 1001, [("X", 1, 0, 1001, 10, None)]))
            head, blocks = script_parts(os.path.join(folder, "cut.bat"))
            write_script(folder, "parts.bat", head, [blocks[100], blocks[1000]])
            run_in_dosbox(folder, "parts.bat")
            images = sorted(e for e in os.listdir(folder) if e.upper().endswith(".TGA"))
            check(images == ["ABCDE100.TGA"], f"the two frames left {images}")
            with open(os.path.join(folder, images[0]), "rb") as f:
                held = f.read().decode("ascii").strip()
            check(held == "ABCDE1000.TGA", f"ABCDE100.TGA holds {held!r}: frame 1001 did not overwrite frame 101")

    run_cases([
        ("a script resumed at frame 7 and its blocks in reverse", resumed_and_reversed),
        ("two blocks of a job whose image names DOS cuts", cut_names),
    ])
    print("cut scripts ran as whole ones would, and DOS cut the long image name as warned")


if __name__ == "__main__":
    main()

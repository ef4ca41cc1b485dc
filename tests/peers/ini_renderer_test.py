#!/usr/bin/env python3
"""Debian's POV-Ray 3.7 renders a job from its INI file by itself, and each
frame's pixels are the shell script's frame's (ImageMagick's compare
-metric AE gives 0): the keyed example's 24 frames, the interview's 12
with the name ball.ini, a PNG job, and the last frame of a job long
enough to keep its values in parts.

Usage: ini_renderer_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import shutil
import subprocess
import sys
import tempfile

from peer_support import check, require

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])


def run(command, folder, status=0, stdin=None):
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True, timeout=280, input=stdin,
                          env=dict(os.environ, HOME=folder))
    check(done.returncode == status, f"{command}: status {done.returncode}: {done.stderr[-1500:]!r}")
    return done


def same_pixels(a, b):
    done = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return done.stderr.strip() == "0"


def job_folder(top, name, job_text=None):
    folder = os.path.join(top, name)
    os.mkdir(folder)
    shutil.copy(os.path.join(EXAMPLES, "ball.pov"), folder)
    if job_text is not None:
        with open(os.path.join(folder, "job.toml"), "w") as f:
            f.write(job_text)
    return folder


def compare_frames(folder, ini_images, shell_images, what):
    for frame, (ini, shell) in enumerate(zip(ini_images, shell_images), start=1):
        check(same_pixels(os.path.join(folder, ini), os.path.join(folder, shell)),
              f"{what}: frame {frame}, {ini} and {shell} differ")


def main():
    require("povray", "compare")
    with tempfile.TemporaryDirectory() as top:
        # The keyed example, small, and as a PNG job.
        with open(os.path.join(EXAMPLES, "ball-keys.toml")) as f:
            keyed = f.read().replace("width = 320", "width = 64").replace("height = 240", "height = 48")
        for ext in ("tga", "png"):
            folder = job_folder(top, f"keys-{ext}", keyed.replace("frames = 24\n", f'frames = 24\nimage = "{ext}"\n'))
            run([BINARY, "job.toml"], folder)
            run(["./ball-keys.sh", "-j", "4"], folder)
            run([BINARY, "--set", "script=ball-keys.ini", "job.toml"], folder)
            run([BINARY, "--set", "root=INI", "job.toml"], folder)
            run([BINARY, "job.toml"], folder)
            run(["povray", "ball-keys.ini"], folder)
            compare_frames(folder, ["INI%02d.%s" % (n, ext) for n in range(1, 25)],
                           ["KEYS%03d.%s" % (n, ext) for n in range(24)], f"the keyed example, {ext}")
        # The interview's answers, with the name ball.ini and then ball.sh.
        folder = job_folder(top, "interview")
        with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
            answers = f.read()
        for name in ("ball.ini", "ball.sh"):
            run([BINARY], folder, stdin=answers.replace("ball.bat", name))
        run(["povray", "ball.ini"], folder)
        run(["./ball.sh", "-j", "4"], folder)
        compare_frames(folder, ["BALL%02d.tga" % n for n in range(1, 13)], ["BALL%03d.tga" % n for n in range(12)],
                       "the interview's job")
        # A job whose values stand in parts: its last frame.
        frames = 4098  # two parts, the second of two frames
        folder = job_folder(top, "parts", f'scene = "ball.pov"\ninclude = "anim.inc"\nscript = "long.ini"\n'
                                          f'root = "L"\nwidth = 32\nheight = 24\nframes = {frames}\n'
                                          f'[[variable]]\nname = "BALL"\nstart = [1, -2]\nend = [{frames}, 2]\n'
                                          f'[[variable]]\nname = "HOP"\nkeys = [[1, 0], [{frames}, 1]]\n'
                                          f'[[variable]]\nname = "SPIN"\nstart = [1, 0]\nend = [{frames}, 90]\n')
        run([BINARY, "job.toml"], folder)
        check(sorted(n for n in os.listdir(folder) if n.startswith("anim.inc")) ==
              ["anim.inc", "anim.inc-1.inc", "anim.inc-2.inc"], f"the parts: {os.listdir(folder)}")
        run(["povray", "long.ini", f"+SF{frames}", f"+EF{frames}"], folder)
        run([BINARY, "--set", "script=long.sh", "job.toml"], folder)
        run([BINARY, "job.toml"], folder)
        run(["./long.sh", str(frames)], folder)
        compare_frames(folder, [f"L{frames}.tga"], ["L%03d.tga" % (frames - 1)], "a job in parts")
        print("POV-Ray renders INI jobs by itself, each frame the shell script's: the keyed example in TGA and "
              "PNG, the interview's job, and a job whose values stand in parts")


if __name__ == "__main__":
    main()

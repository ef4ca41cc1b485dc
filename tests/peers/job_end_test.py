#!/usr/bin/env python3
"""The end of a job, with Debian's POV-Ray 3.7, ffmpeg and ImageMagick: the
keyed example at fps = 12 made into a film (ffprobe counts its frames and
reads its rate) and a GIF, a contact sheet of its frames, the status of a
job shortened from 30 frames to 24 and of one missing an image, the video
refused while a frame is not done, and --clean removing just what the job
no longer makes.

Usage: job_end_test.py PROGRAM EXAMPLES_FOLDER"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

from peer_support import check, require

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])
SCRIPT = "./ball-keys.sh"


def run(command, folder, status=0):
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True, timeout=240,
                          env=dict(os.environ, HOME=folder))
    check(done.returncode == status, f"{command}: status {done.returncode}: {done.stderr[-1500:]!r}")
    return done


def probe(path, entries):
    return run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                f"stream={entries}", "-of", "default=noprint_wrappers=1", path], os.path.dirname(path)).stdout


def digests(folder, names):
    return {n: hashlib.sha256(open(os.path.join(folder, n), "rb").read()).hexdigest() for n in names}


def images(count):
    return ["KEYS%03d.tga" % n for n in range(count)]


def write_job(folder, frames):
    run([BINARY, "--set", f"frames={frames}", "ball-keys.toml"], folder)
    run([BINARY, "ball-keys.toml"], folder)


def main():
    require("povray", "ffmpeg", "ffprobe", "montage", "identify")
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ball.pov", "ball-keys.toml"):
            shutil.copy(os.path.join(EXAMPLES, name), folder)
        for field in ("fps=12", "width=80", "height=60"):
            run([BINARY, "--set", field, "ball-keys.toml"], folder)
        # Rendered at 30 frames, then cut to the example's 24.
        write_job(folder, 30)
        run([SCRIPT, "-j", "4"], folder)
        write_job(folder, 24)
        status = run([SCRIPT, "--status"], folder).stdout
        check(status.startswith("ball-keys.sh: 24 of 24 frames done\n"), f"--status: {status!r}")
        check("images this job no longer makes, past its end (6; --clean removes them):\n" +
              "".join(f"    {n}\n" for n in images(30)[24:]) in status, f"--status, the frames past the end: {status!r}")
        check("frame times of 24 frames: fastest " in status, f"--status, the times: {status!r}")

        film = os.path.join(folder, "film.mp4")
        run([SCRIPT, "--video", "film.mp4"], folder)
        said = probe(film, "nb_read_frames,r_frame_rate,pix_fmt")
        check(sorted(said.split()) == ["nb_read_frames=24", "pix_fmt=yuv420p", "r_frame_rate=12/1"], f"film.mp4: {said!r}")
        run([SCRIPT, "--video", "film.gif"], folder)
        said = probe(os.path.join(folder, "film.gif"), "nb_read_frames")
        check(said.split() == ["nb_read_frames=24"], f"film.gif: {said!r}")
        run([SCRIPT, "--video", "part.mp4", "1-12"], folder)
        said = probe(os.path.join(folder, "part.mp4"), "nb_read_frames")
        check(said.split() == ["nb_read_frames=12"], f"part.mp4 of frames 1-12: {said!r}")

        run([SCRIPT, "--contact-sheet", "sheet.png"], folder)
        size = run(["identify", "-format", "%m %w %h", "sheet.png"], folder).stdout.split()
        check(size[0] == "PNG" and int(size[1]) >= 5 * 80 and int(size[2]) >= 5 * 60, f"the sheet: {size}")

        kept = digests(folder, images(24))
        said = run([SCRIPT, "--clean"], folder).stdout
        check(said.splitlines() == [line for n in images(30)[24:] for line in (f"removed {n}",
                                                                                  f"removed .framewise.done/{n}")],
              f"--clean said {said!r}")
        check(sorted(n for n in os.listdir(folder) if n.endswith(".tga")) == images(24), "--clean left other images")
        check(digests(folder, images(24)) == kept, "--clean changed a frame of the job")

        # Under another root, the job's images are another root's: named by
        # the status, kept by --clean.
        run([BINARY, "--set", "root=OTHER", "ball-keys.toml"], folder)
        run([BINARY, "ball-keys.toml"], folder)
        status = run([SCRIPT, "--status"], folder).stdout
        check("images noted under another root, another job's or this one's before (24; --clean keeps them):\n"
              "    KEYS000.tga\n" in status, f"--status under another root: {status!r}")
        check(run([SCRIPT, "--clean"], folder).stdout == "", "--clean took another root's images")
        check(digests(folder, images(24)) == kept, "--clean changed another root's images")
        run([BINARY, "--set", "root=KEYS", "ball-keys.toml"], folder)
        run([BINARY, "ball-keys.toml"], folder)

        # Frames whose image stands but is not done, each with its reason.
        with open(os.path.join(folder, ".framewise.done", "KEYS010.tga")) as f:
            note = f.read()
        with open(os.path.join(folder, ".framewise.done", "KEYS010.tga"), "w") as f:
            f.write(note.replace("#declare BALL = ", "#declare BALL = 1"))
        os.remove(os.path.join(folder, ".framewise.done", "KEYS011.tga"))
        status = run([SCRIPT, "--status"], folder).stdout
        for line in ("  an image not of this job as it stands, other values: 11\n",
                     "  an image not of this job as it stands, no note says this job made it: 12\n"):
            check(line in status, f"--status: {status!r}")
        run([SCRIPT, "11-12"], folder)

        # A frame whose image is gone: the status names it and no video is
        # made while it is missing.
        os.remove(os.path.join(folder, "KEYS004.tga"))
        os.remove(film)
        status = run([SCRIPT, "--status"], folder).stdout
        check(status.startswith("ball-keys.sh: 23 of 24 frames done\n  not done: 5\n"), f"--status: {status!r}")
        said = run([SCRIPT, "--video", "film.mp4"], folder, status=1).stderr
        check(said == "ball-keys.sh: cannot make film.mp4: frame 5 is not done; render it first\n", f"{said!r}")
        check(not os.path.exists(film) and not any(n.startswith(".framewise-part") for n in os.listdir(folder)),
              "a refused video left a file")
        print("the keyed example's end: a film of 24 frames at 12/1, a GIF, a contact sheet; --status names the "
              "6 frames past the end and a missing one; --clean removes the 6 and keeps the 24 byte for byte")


if __name__ == "__main__":
    main()

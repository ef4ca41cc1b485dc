#!/usr/bin/env python3
"""Makes docs/ball.gif and docs/ball-keys.gif, the animations the README
shows: the example job, and the keyed example job file, rendered for real
through their shell scripts. Run it again when an example changes; CI does
not.

    python3 docs/make_animation.py build/framewise

It needs povray (3.7) and ffmpeg (Debian packages povray and ffmpeg). The
program writes ball.sh from examples/ball-answers.txt (with --shell=sh);
xargs runs its 12 frames four at a time; ffmpeg makes a looping GIF of the
images, six frames a second, with a palette of their own colours. The
program writes ball-keys.sh from examples/ball-keys.toml with no questions,
and its 24 frames make the second GIF the same way."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)


def make_gif(folder, pattern, name):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", "6", "-i", pattern, "-vf",
                    "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse=dither=none", "-loop", "0",
                    os.path.join(HERE, name)], cwd=folder, check=True)
    print("wrote", os.path.join(HERE, name))


def main():
    binary = os.path.abspath(sys.argv[1])
    examples = os.path.join(SOURCE, "examples")
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ball.pov", "ball-keys.toml"):
            shutil.copy(os.path.join(examples, name), folder)
        with open(os.path.join(examples, "ball-answers.txt")) as f:
            answers = f.read().replace("ball.bat", "ball.sh")
        subprocess.run([binary, "--shell=sh"], input=answers.encode(), cwd=folder, capture_output=True, check=True)
        subprocess.run([binary, "ball-keys.toml"], cwd=folder, capture_output=True, check=True)
        env = dict(os.environ, HOME=folder)
        for script, frames in (("ball.sh", 12), ("ball-keys.sh", 24)):
            subprocess.run(f"seq 1 {frames} | xargs -P 4 -n 1 ./{script}", shell=True, cwd=folder, check=True,
                           env=env, capture_output=True)
        make_gif(folder, "BALL%03d.tga", "ball.gif")
        make_gif(folder, "KEYS%03d.tga", "ball-keys.gif")


if __name__ == "__main__":
    main()

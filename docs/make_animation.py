#!/usr/bin/env python3
"""Makes docs/ball.gif, the animation the README shows: the example job
rendered for real through the shell script. Run it again when the example
changes; CI does not.

    python3 docs/make_animation.py build/framewise

It needs povray (3.7) and ffmpeg (Debian packages povray and ffmpeg). The
program writes ball.sh from examples/ball-answers.txt (with --shell=sh);
xargs runs its 12 frames four at a time; ffmpeg makes a looping GIF of the
images, six frames a second, with a palette of their own colours."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)


def main():
    binary = os.path.abspath(sys.argv[1])
    examples = os.path.join(SOURCE, "examples")
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(examples, "ball.pov"), folder)
        with open(os.path.join(examples, "ball-answers.txt")) as f:
            answers = f.read().replace("ball.bat", "ball.sh")
        subprocess.run([binary, "--shell=sh"], input=answers.encode(), cwd=folder, capture_output=True, check=True)
        subprocess.run("seq 1 12 | xargs -P 4 -n 1 ./ball.sh", shell=True, cwd=folder, check=True,
                       env=dict(os.environ, HOME=folder), capture_output=True)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", "6", "-i", "BALL%03d.tga", "-vf",
                        "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse=dither=none", "-loop", "0",
                        os.path.join(HERE, "ball.gif")], cwd=folder, check=True)
    print("wrote", os.path.join(HERE, "ball.gif"))


if __name__ == "__main__":
    main()

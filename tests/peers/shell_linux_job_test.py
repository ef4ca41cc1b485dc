#!/usr/bin/env python3
"""A shell-script job at Linux's measure, rendered by Debian's POV-Ray 3.7:
a scene in a folder of its own whose name holds a blank, a long script
name, images into a folder the root names, a variable of a long name and
four decimals. The script, started from another folder with -j 2, renders
every frame into frames/, each with its own value; --values and --include
give four decimals; a two-decimal job whose motion stands still on some
frames is warned of. POV-Ray's own limit of a name, 255 characters, is the
one the program keeps.

Usage: shell_linux_job_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import subprocess
import sys
import tempfile

from peer_support import check, read_tga, require

BINARY = os.path.abspath(sys.argv[1])
NAME = "camera_dolly_position_along"  # 28 characters with the X below
SCRIPT = "render_torus_one_from_the_side.sh"  # 33 bytes and more with the folder's
FRAMES = 6

SCENE = """#version 3.7;
#include "anim.inc"
camera { location <0, 0, -3> look_at 0 }
light_source { <2, 4, -3> rgb 1 }
background { rgb 0 }
// A colour that moves with the variable: each frame its own picture.
sphere { 0, 1 pigment { rgb <%s * 40, 0.2, 0.5> } finish { ambient 1 diffuse 0 } }
""" % (NAME + "X")


def run(command, cwd, status=0, **kwargs):
    done = subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=240, **kwargs)
    check(done.returncode == status, f"{command}: status {done.returncode}: {done.stderr[-1500:]!r}")
    return done


def job_text(decimals, end):
    return (f'scene = "scenes/torus one.pov"\ninclude = "anim.inc"\nscript = "{SCRIPT}"\n'
            f'root = "frames/shot_"\nwidth = 32\nheight = 24\nframes = {FRAMES}\n'
            + (f"decimals = {decimals}\n" if decimals != 2 else "")
            + f'[[variable]]\nname = "{NAME}X"\nstart = [1, 0]\nend = [{FRAMES}, {end}]\n')


def main():
    require("povray")
    with tempfile.TemporaryDirectory() as top:
        job = os.path.join(top, "job")
        os.makedirs(os.path.join(job, "scenes"))
        with open(os.path.join(job, "scenes", "torus one.pov"), "w") as f:
            f.write(SCENE)
        with open(os.path.join(job, "job.toml"), "w") as f:
            f.write(job_text(4, 0.0125))
        said = run([BINARY, "job.toml"], job).stderr
        check("Warning" not in said, f"a warning for a job that moves on every frame: {said!r}")
        values = run([BINARY, "--values", "job.toml"], job).stdout.splitlines()
        check(values[:3] == [f"frame,{NAME}X", "1,0.0000", "2,0.0025"], f"--values: {values[:3]}")
        elsewhere = os.path.join(top, "elsewhere")
        os.mkdir(elsewhere)
        env = dict(os.environ, HOME=top)
        run([os.path.join(job, SCRIPT), "-j", "2"], elsewhere, env=env)
        check(os.listdir(elsewhere) == [], f"the run wrote in the folder it was started from: {os.listdir(elsewhere)}")
        images = sorted(os.listdir(os.path.join(job, "frames")))
        check(images == ["shot_%03d.tga" % n for n in range(FRAMES)], f"the images: {images}")
        pixels = [read_tga(os.path.join(job, "frames", name)) for name in images]
        check(len({p[2] for p in pixels}) == FRAMES, "frames alike: the variable did not reach the scene")
        include = run([os.path.join(job, SCRIPT), "--include", "3"], elsewhere).stdout
        check(include.startswith(f"#declare {NAME}X = 0.0050;"), f"--include 3: {include!r}")
        # At two decimals the same motion stands still on some frames.
        with open(os.path.join(job, "job.toml"), "w") as f:
            f.write(job_text(2, 0.0125))
        said = run([BINARY, "job.toml"], job).stderr
        check(f"Warning: {NAME}X moves, but its value at 2 decimals stands still" in said and
              "decimals = 3 would move it on every frame." in said, f"no warning of still motion: {said!r}")
        # The renderer's longest name is the program's.
        for length, renders in ((255, True), (256, False)):
            name = "V" * length
            folder = os.path.join(top, f"name{length}")
            os.mkdir(folder)
            with open(os.path.join(folder, "n.pov"), "w") as f:
                f.write(f"#declare {name} = 1;\n#if ({name} != 1) #error \"lost\" #end\n")
            done = subprocess.run(["povray", "-D", "+In.pov", "-GA", "-F", "+W8", "+H8"], cwd=folder, env=env,
                                  capture_output=True, timeout=120)
            check((done.returncode == 0) == renders, f"POV-Ray on a name of {length}: status {done.returncode}")
            with open(os.path.join(folder, "job.toml"), "w") as f:
                f.write(f'scene = "n.pov"\ninclude = "a.inc"\nscript = "n.sh"\nframes = 2\n[[variable]]\n'
                        f'name = "{name}"\nstart = [1, 0]\nend = [2, 1]\n')
            run([BINARY, "job.toml"], folder, status=0 if renders else 65)
        print(f"a Linux-sized job: scenes/torus one.pov, {SCRIPT}, frames/shot_, {NAME}X at four decimals, "
              f"rendered by POV-Ray from another folder with -j 2; names as long as POV-Ray's 255")


if __name__ == "__main__":
    main()

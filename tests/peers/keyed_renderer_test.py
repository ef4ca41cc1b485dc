#!/usr/bin/env python3
"""Debian's POV-Ray 3.7 renders the keyed example, examples/ball-keys.toml:
the program writes its shell script from the job file with no questions,
and the script renders 24 frames two at a time. Three frames are checked
against renders of include files worked out here, from the easings' own
formulas, independently of the program: a key's value, a segment eased
"out" and a spline between keys. The images differ from frame to frame.

Usage: keyed_renderer_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_UP, Decimal

from peer_support import check, read_tga, require

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def two_decimals(x):
    """As the include file shows a value: its exact decimal expansion rounded
    half away from zero (-20.625 gives -20.63)."""
    return str(Decimal(f32(x)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def in_out(t):
    return 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) * (1 - t)


def catmull_rom(p0, p1, p2, p3, t):
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (3 * p1 - p0 - 3 * p2 + p3) * t ** 3)


def expected_include(frame):
    """BALL, HOP and SPIN at frames 6, 13 and 20, from the example's keys."""
    ball = f32(-2 + 4 * in_out((frame - 1) / 23))
    hop = {6: 1.2, 13: 0.5 * (1 - (1 - 0.5) ** 2), 20: 0.0}[frame]  # 13: "out" halfway from 11 to 15
    spin = {6: catmull_rom(0, 0, 60, -30, 5 / 7), 13: catmull_rom(0, 60, -30, 0, 5 / 8),
            20: catmull_rom(60, -30, 0, 0, 4 / 8)}[frame]
    return "".join("#declare %s = %s;\n" % (n, two_decimals(v)) for n, v in (("BALL", ball), ("HOP", hop), ("SPIN", spin)))


def main():
    require("povray")
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ball.pov", "ball-keys.toml"):
            shutil.copy(os.path.join(EXAMPLES, name), folder)
        made = subprocess.run([BINARY, "ball-keys.toml"], cwd=folder, capture_output=True, timeout=60,
                              stdin=subprocess.DEVNULL)
        check(made.returncode == 0 and made.stdout == b"", f"framewise ball-keys.toml: {made.returncode} {made.stderr!r}")
        check(b"File ball-keys.sh has been created" in made.stderr, f"no completion: {made.stderr[-300:]!r}")
        env = dict(os.environ, HOME=folder)  # the renderer keeps its settings there
        done = subprocess.run("seq 1 24 | xargs -P 2 -n 1 ./ball-keys.sh", shell=True, cwd=folder, env=env,
                              capture_output=True, timeout=600)
        check(done.returncode == 0, f"the script: status {done.returncode}: {done.stderr[-1500:]!r}")
        images = ["KEYS%03d.tga" % n for n in range(24)]
        found = sorted(n for n in os.listdir(folder) if n.endswith(".tga"))
        check(found == images, f"images {found}")
        pixels = [read_tga(os.path.join(folder, name)) for name in images]
        check(len(set(p[2] for p in pixels)) == 24, "some frames show the same picture")

        reference = os.path.join(folder, "reference")
        os.mkdir(reference)
        shutil.copy(os.path.join(EXAMPLES, "ball.pov"), reference)
        for frame in (6, 13, 20):
            with open(os.path.join(reference, "anim.inc"), "w") as f:
                f.write(expected_include(frame))
            out = "frame%d.tga" % frame
            drawn = subprocess.run(["povray", "-D", "+q9", "+a0.30", "+x", "-p", "+ft", "+w320", "+h240",
                                    "+Iball.pov", "+O" + out], cwd=reference, env=env, capture_output=True, timeout=120)
            check(drawn.returncode == 0, f"the reference render of frame {frame}: {drawn.stderr[-800:]!r}")
            check(read_tga(os.path.join(reference, out)) == pixels[frame - 1],
                  f"frame {frame} differs from a render of\n{expected_include(frame)}")
    print("24 keyed frames rendered; frames 6, 13 and 20 as their eased values give them")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""framewise --plot, checked as a browser draws it: for both examples the
SVG's own points are every frame's values as --values gives them, each
variable's keys are marked, and headless Chromium's screenshot shows each
curve in its colour where its points put it.

Usage: values_plot_test.py PROGRAM EXAMPLES_FOLDER"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from peer_support import check, require

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])
SVG = "{http://www.w3.org/2000/svg}"


def call(folder, *command):
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True, timeout=120)
    check(done.returncode == 0, f"{' '.join(command)}: {done.returncode} {done.stderr[-800:]!r}")
    return done.stdout


def screenshot(svg, folder):
    """The picture as Chromium draws it, as rows of (r, g, b)."""
    shot = os.path.join(folder, "shot.png")
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", f"--screenshot={shot}",
                    "--window-size=900,500", "file://" + svg], cwd=folder, capture_output=True, timeout=120)
    check(os.path.exists(shot), "Chromium made no screenshot")
    raw = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", shot], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    return [[tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def placed_points(line):
    """A curve's points in the picture's pixels, as its transform places
    them."""
    tx, ty, sx, sy = map(float, re.match(r"translate\((\S+) (\S+)\) scale\((\S+) (\S+)\)",
                                         line.get("transform")).groups())
    return [(round(tx + float(frame) * sx), round(ty + float(value) * sy))
            for frame, value in (p.split(",") for p in line.get("points").split())]


def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def main():
    require("chromium", "convert", "identify")
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(EXAMPLES, "ball-keys.toml"), folder)
        with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
            answers = f.read().replace("ball.bat", "ball.sh")
        saved = subprocess.run([BINARY, "--edit", "ball.toml"], cwd=folder, input=answers + "\n", text=True,
                               capture_output=True)
        check(saved.returncode == 0, f"the ball job not saved: {saved.stderr!r}")
        os.remove(os.path.join(folder, "ball.sh"))
        for job, keys in (("ball-keys.toml", {"BALL": 2, "HOP": 6, "SPIN": 4}), ("ball.toml", None)):
            rows = list(csv.reader(io.StringIO(call(folder, BINARY, "--values", job))))
            svg = os.path.join(folder, job.replace(".toml", ".svg"))
            check(call(folder, BINARY, "--plot", svg, job) == "", "--plot wrote on standard output")
            check(not any(n.endswith((".sh", ".bat")) for n in os.listdir(folder)), "--plot wrote a script")
            tree = ElementTree.parse(svg)
            groups = [g for g in tree.iter(SVG + "g") if g.get("class") == "variable"]
            check([g.get("data-name") for g in groups] == rows[0][1:], f"{job}: the curves {groups}")
            picture = screenshot(svg, folder)
            placed = [placed_points(g.find(SVG + "polyline")) for g in groups]
            for column, group in enumerate(groups, start=1):
                name = group.get("data-name")
                line = group.find(SVG + "polyline")
                points = [p.split(",") for p in line.get("points").split()]
                check(points == [[row[0], row[column]] for row in rows[1:]], f"{job} {name}: points against --values")
                marked = len([c for c in group.iter(SVG + "circle") if c.get("class") == "key"])
                check(keys is None or marked == keys[name], f"{job} {name}: {marked} keys marked")
                legend = [t.text for t in group.iter(SVG + "text")]
                check(legend == [name], f"{job} {name}: the legend says {legend}")
                # Each point as the transform places it: the curve's colour
                # there, or within two pixels, but where a curve drawn later
                # covers it.
                want = colour(group.get("stroke"))
                shown = seen = 0
                for at, (x, y) in enumerate(placed[column - 1]):
                    if any(abs(later[at][0] - x) <= 2 and abs(later[at][1] - y) <= 2 for later in placed[column:]):
                        continue
                    shown += 1
                    near = [picture[j][i] for j in range(y - 2, y + 3) for i in range(x - 2, x + 3)
                            if 0 <= j < len(picture) and 0 <= i < len(picture[0])]
                    seen += any(sum(abs(a - b) for a, b in zip(pixel, want)) < 90 for pixel in near)
                check(shown > 0 and seen == shown, f"{job} {name}: its colour at {seen} of {shown} points")
            if job == "ball-keys.toml":
                with open(svg) as f, open(os.path.join(EXAMPLES, "..", "docs", "ball-keys-plot.svg")) as g:
                    check(f.read() == g.read(), "docs/ball-keys-plot.svg is not the program's plot of the example: "
                          "framewise --plot docs/ball-keys-plot.svg examples/ball-keys.toml")
            print(f"framewise --plot {job}: {len(groups)} curves on the values of --values, keys marked, "
                  f"drawn by Chromium where their points lie")


if __name__ == "__main__":
    main()

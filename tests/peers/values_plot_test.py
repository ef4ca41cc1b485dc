#!/usr/bin/env python3
"""framewise --plot, checked as a browser and the SVG readers of the desktop
draw it: for both examples and a job of large values, the values beside
each curve's points are every frame's values as --values gives them, each
variable's keys are marked, and headless Chromium, librsvg's rsvg-convert
and ImageMagick's convert each show each curve in its colour where its
points put it, with as much ink as each other, and no label cut at the
picture's edge.

Usage: values_plot_test.py PROGRAM EXAMPLES_FOLDER"""
import csv
import io
import os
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


def pixel_rows(png):
    """A PNG's pixels as rows of (r, g, b), on white."""
    raw = subprocess.run(["convert", png, "-background", "white", "-flatten", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    return [[tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def chromium(svg, png):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", f"--screenshot={png}",
                    "--window-size=900,500", "file://" + svg], cwd=os.path.dirname(png), capture_output=True,
                   timeout=120)


def rsvg(svg, png):
    subprocess.run(["rsvg-convert", "-o", png, svg], capture_output=True, timeout=120)


def imagemagick(svg, png):
    subprocess.run(["convert", svg, png], capture_output=True, timeout=120)


VIEWERS = {"Chromium": chromium, "rsvg-convert": rsvg, "convert": imagemagick}


def drawn(svg, folder, viewer):
    """The picture as `viewer` draws it."""
    png = os.path.join(folder, f"{viewer}.png")
    if os.path.exists(png):
        os.remove(png)
    VIEWERS[viewer](svg, png)
    check(os.path.exists(png), f"{viewer} drew no picture of {svg}")
    return pixel_rows(png)


def placed_points(line):
    """A curve's points in the picture's pixels."""
    return [(round(float(x)), round(float(y))) for x, y in (p.split(",") for p in line.get("points").split())]


def near(pixel, want):
    return sum(abs(a - b) for a, b in zip(pixel, want)) < 90


def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def check_drawing(job, svg, folder, rows, keys=None):
    """The SVG of `job` against its --values `rows`, as each viewer draws it."""
    text = open(svg).read()
    check("transform" not in text and "vector-effect" not in text, f"{job}: drawn in other units than pixels")
    tree = ElementTree.parse(svg)
    groups = [g for g in tree.iter(SVG + "g") if g.get("class") == "variable"]
    check([g.get("data-name") for g in groups] == rows[0][1:], f"{job}: the curves {groups}")
    placed = [placed_points(g.find(SVG + "polyline")) for g in groups]
    for column, group in enumerate(groups, start=1):
        name = group.get("data-name")
        line = group.find(SVG + "polyline")
        values = [p.split(",") for p in line.get("data-values").split()]
        check(values == [[row[0], row[column]] for row in rows[1:]], f"{job} {name}: values against --values")
        check(len(placed[column - 1]) == len(values), f"{job} {name}: a point a frame")
        marked = len([c for c in group.iter(SVG + "circle") if c.get("class") == "key"])
        check(keys is None or marked == keys[name], f"{job} {name}: {marked} keys marked")
        legend = [t.text for t in group.iter(SVG + "text")]
        check(legend == [name], f"{job} {name}: the legend says {legend}")
    ink = {}
    for viewer in VIEWERS:
        picture = drawn(svg, folder, viewer)
        # Nothing of a label at the picture's left edge.
        edge = [picture[y][x] for y in range(len(picture)) for x in range(3)]
        check(all(sum(p) > 600 for p in edge), f"{job}: {viewer} shows ink at the left edge, a label cut")
        for column, group in enumerate(groups, start=1):
            name = group.get("data-name")
            want = colour(group.get("stroke"))
            # Each point: the curve's colour there, or within two pixels,
            # but where a curve drawn later covers it.
            shown = seen = 0
            for at, (x, y) in enumerate(placed[column - 1]):
                if any(abs(later[at][0] - x) <= 2 and abs(later[at][1] - y) <= 2 for later in placed[column:]):
                    continue
                shown += 1
                seen += any(near(picture[j][i], want) for j in range(y - 2, y + 3) for i in range(x - 2, x + 3)
                            if 0 <= j < len(picture) and 0 <= i < len(picture[0]))
            check(shown > 0 and seen == shown, f"{job} {name}: {viewer} shows its colour at {seen} of {shown} points")
            ink[viewer, name] = sum(near(pixel, want) for row in picture for pixel in row)
    # The same line widths and marks in each: a curve drawn as a band, or
    # its marks squashed, has several times the ink.
    for (viewer, name), amount in ink.items():
        ratio = amount / max(ink["Chromium", name], 1)
        check(0.5 < ratio < 2, f"{job} {name}: {viewer} lays {amount} pixels of ink, Chromium "
                                 f"{ink['Chromium', name]}")
    return groups


def main():
    require("chromium", "convert", "identify", "rsvg-convert")
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(EXAMPLES, "ball-keys.toml"), folder)
        with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
            answers = f.read().replace("ball.bat", "ball.sh")
        saved = subprocess.run([BINARY, "--edit", "ball.toml"], cwd=folder, input=answers + "\n", text=True,
                               capture_output=True)
        check(saved.returncode == 0, f"the ball job not saved: {saved.stderr!r}")
        os.remove(os.path.join(folder, "ball.sh"))
        # Values of eight digits and more, and near a float's end.
        with open(os.path.join(folder, "large.toml"), "w") as f:
            f.write('scene = "ball.pov"\ninclude = "anim.inc"\nscript = "large.sh"\nroot = "L"\nframes = 30\n'
                    '[[variable]]\nname = "FAR"\nstart = [1, 0]\nend = [30, 25000000]\n'
                    '[[variable]]\nname = "EDGE"\nkeys = [[1, -3e38], [15, 3e38], [30, -1e38]]\n')
        for job, keys in (("ball-keys.toml", {"BALL": 2, "HOP": 6, "SPIN": 4}), ("ball.toml", None),
                          ("large.toml", {"FAR": 2, "EDGE": 3})):
            rows = list(csv.reader(io.StringIO(call(folder, BINARY, "--values", job))))
            svg = os.path.join(folder, job.replace(".toml", ".svg"))
            check(call(folder, BINARY, "--plot", svg, job) == "", "--plot wrote on standard output")
            check(not any(n.endswith((".sh", ".bat")) for n in os.listdir(folder)), "--plot wrote a script")
            groups = check_drawing(job, svg, folder, rows, keys)
            if job == "ball-keys.toml":
                with open(svg) as f, open(os.path.join(EXAMPLES, "..", "docs", "ball-keys-plot.svg")) as g:
                    check(f.read() == g.read(), "docs/ball-keys-plot.svg is not the program's plot of the example: "
                          "framewise --plot docs/ball-keys-plot.svg examples/ball-keys.toml")
            print(f"framewise --plot {job}: {len(groups)} curves on the values of --values, keys marked, "
                  f"drawn alike by {', '.join(VIEWERS)} where their points lie")


if __name__ == "__main__":
    main()

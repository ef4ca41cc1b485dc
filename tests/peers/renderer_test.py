#!/usr/bin/env python3
"""A real renderer (POV-Ray 3.7) draws every frame of the DOS shell's run,
from the include file as the shell wrote it and with the switches of the
script's own render line. Only what the newer renderer refuses is adapted,
here and in peer_support.renderer_switches: the DOS-era buffer switch +b30
is dropped, TGA output
without a display window comes from this harness's own ini file, and the
lower-case extension the renderer adds to an upper-case .TGA name is
accepted."""
import os
import re
import subprocess
import sys
import tempfile

from peer_support import (check, find_file, frames_from_log, prepare_render_job, read_tga, renderer_switches, require,
                          run_in_dosbox)

HARNESS_INI = "Output_File_Type=T\nDisplay=Off\n"


def render_lines(script_path):
    with open(script_path, "rb") as f:
        text = f.read().decode("ascii")
    return [line for line in text.split("\r\n") if line.startswith("povray.exe ")]


def main():
    binary, examples = sys.argv[1], sys.argv[2]
    require("dosbox", "povray")
    with tempfile.TemporaryDirectory() as folder:
        prepare_render_job(binary, folder, examples)
        run_in_dosbox(folder, "anim.bat")
        frames = frames_from_log(folder)
        lines = render_lines(os.path.join(folder, "anim.bat"))
        check(len(lines) == len(frames) == 12, f"{len(lines)} render lines for {len(frames)} frames")
        with open(os.path.join(folder, "harness.ini"), "w") as f:
            f.write(HARNESS_INI)

        images = []
        for line, (name, include_lines) in zip(lines, frames):
            with open(os.path.join(folder, "anim.inc"), "w", newline="") as f:
                f.write("".join(l + "\r\n" for l in include_lines))
            switches = renderer_switches(line)
            check(f"+o{name}" in switches, f"render line {line!r} does not write {name}")
            run = subprocess.run(["povray", "harness.ini"] + switches, cwd=folder, capture_output=True,
                                 timeout=120, env=dict(os.environ, HOME=folder))
            check(run.returncode == 0, f"povray failed on {name}: {run.stderr[-1500:]!r}")
            image = find_file(folder, name) or find_file(folder, name + ".tga")
            check(image is not None, f"no image {name}")
            width, height = (int(re.search(r"\+%s(\d+)" % k, line).group(1)) for k in "wh")
            image_width, image_height, pixels = read_tga(image)
            check((image_width, image_height) == (width, height),
                  f"{name} is {image_width}x{image_height}, not {width}x{height}")
            images.append((tuple(include_lines), pixels))

        for i, (values_i, pixels_i) in enumerate(images):
            for j, (values_j, pixels_j) in enumerate(images[:i]):
                same_values, same_pixels = values_i == values_j, pixels_i == pixels_j
                check(same_values == same_pixels,
                      f"frames {j + 1} and {i + 1}: values {'equal' if same_values else 'differ'} but images "
                      f"{'equal' if same_pixels else 'differ'}")
    print("renderer drew all 12 frames as the script says")


if __name__ == "__main__":
    main()

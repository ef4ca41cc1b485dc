#!/usr/bin/env python3
"""Makes docs/ball-frames.png, the contact sheet the README shows: the 12
frames of the example job, rendered for real. Run it again when the example
changes; CI does not.

    python3 docs/make_contact_sheet.py build/framewise

It needs dosbox, povray (3.7), ImageMagick's montage and a font for the
labels (Debian packages dosbox, povray, imagemagick and fonts-dejavu-core;
without a font montage fails with "unable to read font"). The committed
picture is replaced only once the new one is made. The program writes ball.bat from
examples/ball-answers.txt; the DOS shell runs the script's head with each
frame block on its own (every block stands alone) and keeps the include file
each one leaves; POV-Ray renders every frame from that include file with
the script's own render line, less the DOS-era +b30 and as PNG rather than
TGA; montage lays the frames out six to a row, each labelled with its
image name."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "peers"))
from peer_support import find_file, renderer_switches, run_in_dosbox, script_parts  # noqa: E402


# DejaVu Sans (fonts-dejavu-core), or Ghostscript's Helvetica (gsfonts),
# which montage uses when no font is named.
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def label_font():
    for font in FONTS:
        if os.path.exists(font):
            return ["-font", font]
    if any(os.path.isdir(f"/usr/share/fonts/type1/{name}") for name in ("gsfonts", "urw-base35")):
        return []
    sys.exit("no font for the labels: apt-get install fonts-dejavu-core (or gsfonts)")


def main():
    binary = os.path.abspath(sys.argv[1])
    font = label_font()
    examples = os.path.join(SOURCE, "examples")
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ball.pov", "ball-answers.txt"):
            shutil.copy(os.path.join(examples, name), folder)
        with open(os.path.join(folder, "ball-answers.txt"), "rb") as answers:
            subprocess.run([binary], stdin=answers, cwd=folder, check=True, capture_output=True)
        head, blocks = script_parts(os.path.join(folder, "ball.bat"))

        # One DOS session: each block with the head as a script of its own,
        # the include file it leaves copied aside.
        driver = []
        for n, block in enumerate(blocks):
            with open(os.path.join(folder, f"f{n:02d}.bat"), "wb") as f:
                f.write(head + block)
            driver += [f"call f{n:02d}.bat", f"copy anim.inc inc{n:02d}.txt"]
        with open(os.path.join(folder, "frames.bat"), "wb") as f:
            f.write(("\r\n".join(["@echo off"] + driver) + "\r\n").encode("ascii"))
        run_in_dosbox(folder, "frames.bat")

        with open(os.path.join(folder, "sheet.ini"), "w") as f:
            f.write("Output_File_Type=N\nDisplay=Off\n")
        images = []
        for n, block in enumerate(blocks):
            shutil.copy(find_file(folder, f"inc{n:02d}.txt"), os.path.join(folder, "anim.inc"))
            line = next(l for l in block.decode("ascii").split("\r\n") if l.startswith("povray.exe "))
            switches = renderer_switches(line)
            image = next(s[2:] for s in switches if s.startswith("+o"))
            png = image.replace(".TGA", ".png")
            switches = [s if not s.startswith("+o") else "+o" + png for s in switches]
            subprocess.run(["povray", "sheet.ini"] + switches, cwd=folder, check=True, capture_output=True,
                           env=dict(os.environ, HOME=folder))
            images.append((png, image))

        sheet = os.path.join(HERE, "ball-frames.png")
        made = os.path.join(folder, "sheet.png")
        command = ["montage"] + font
        for png, image in images:
            command += ["-label", image, os.path.join(folder, png)]
        command += ["-tile", "6x2", "-geometry", "+4+4", "-pointsize", "14", made]
        subprocess.run(command, check=True)
        # Only a sheet that was made replaces the committed one.
        shutil.copy(made, sheet + ".new")
        os.replace(sheet + ".new", sheet)
    print(f"wrote {sheet}")


if __name__ == "__main__":
    main()

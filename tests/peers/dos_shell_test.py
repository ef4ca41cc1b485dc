#!/usr/bin/env python3
"""A real DOS shell (DOSBox) runs scripts that framewise wrote: after every
frame the include file holds exactly that frame's #declare lines, one per
variable in table order; a job of no variables leaves no include file."""
import sys
import tempfile

from peer_support import (check, check_render_job_frames, find_file, frames_from_log, job_answers,
                          prepare_render_job, require, run_cases, run_in_dosbox, write_job)


def main():
    binary, examples = sys.argv[1], sys.argv[2]
    require("dosbox")

    def the_render_job():
        with tempfile.TemporaryDirectory() as folder:
            prepare_render_job(binary, folder, examples)
            run_in_dosbox(folder, "anim.bat")
            # The shell drops the blank before the redirection; a trailing blank
            # would be harmless to the renderer, but none is written.
            check_render_job_frames(folder)

    def no_variables():
        with tempfile.TemporaryDirectory() as folder:
            with open(f"{folder}/post.bat", "w", newline="") as f:
                f.write("@echo off\r\necho %1 >> frames.log\r\n")
            write_job(binary, folder, job_answers("novars.bat", "anim.inc", "ball.pov", "NV", "post", 80, 60, 3, []))
            run_in_dosbox(folder, "novars.bat")
            names = [name for name, _ in frames_from_log(folder)]
            check(names == ["NV000.TGA", "NV001.TGA", "NV002.TGA"], f"the per-frame batch saw {names}")
            check(find_file(folder, "anim.inc") is None, "a job of no variables left an include file")

    run_cases([
        ("the render job under the DOS shell", the_render_job),
        ("a job of no variables", no_variables),
    ])
    print("DOS shell ran both scripts as intended")


if __name__ == "__main__":
    main()

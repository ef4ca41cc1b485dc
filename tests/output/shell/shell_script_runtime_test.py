#!/usr/bin/env python3
"""The shell script's fixed runtime, function by function: each case
writes a small script of a test head, the runtime (less its last line,
which would start a run), the case's own lines and a job's records at the
end, and runs it under dash, bash and busybox sh. Each (case, shell) pair
is a test of its own.

Usage: shell_script_runtime_test.py RUNTIME.sh [unittest options]"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RUNTIME = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else ""
SHELLS = {"dash": ["dash"], "bash": ["bash"], "busybox": ["busybox", "sh"]}
STAMP = "0123456789abcdef"
WIDTH = 96

# What a job's head sets, for a job of 12 frames and two variables.
HEAD = f"""#!/bin/sh
set -f
unset CDPATH IFS
scene='scene.pov'
include='vars.inc'
root='R'
frames=12
variables=2
render_key=feedfacefeedface
job_stamp={STAMP}
record_width={WIDTH}
first_image=0
image_digits=3
per_task=5
me='t.sh'
framewise_render() {{ exec "$renderer" "$@"; }}
after_command=0
framewise_after() {{ :; }}
"""


def record(frame, stamp=STAMP, variables=2):
    """Frame `frame`'s record: X is the frame, Y its negative."""
    lines = [f"#declare X = {frame}.00;", f"#declare Y = -{frame}.00;"][:variables]
    text = "\n".join(lines) + f" // frame {frame} of job {stamp}"
    assert len(text) < WIDTH
    return text + " " * (WIDTH - 1 - len(text)) + "\n"


def runtime_less_start():
    with open(RUNTIME) as f:
        lines = f.read().splitlines(keepends=True)
    return "".join(lines[:-1])


class Runtime:
    """The cases; one subclass per shell runs them all."""
    shell = None

    def setUp(self):
        self.folder = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.folder)

    def run_case(self, lines, records=None, head=HEAD, env=None):
        """(status, standard output, standard error) of the case's lines
        after the runtime, with the records (all 12 frames') at the end."""
        if records is None:
            records = "".join(record(n) for n in range(1, 13))
        path = os.path.join(self.folder, "t.sh")
        with open(path, "w") as f:
            f.write(head + runtime_less_start() + lines + "\nexit 0\n" + records)
        done = subprocess.run(SHELLS[self.shell] + ["./t.sh"], cwd=self.folder, capture_output=True, text=True,
                              env=dict(os.environ, **(env or {})), timeout=60)
        return done.returncode, done.stdout, done.stderr

    def test_runtime_ends_by_starting_a_run(self):
        with open(RUNTIME) as f:
            self.assertEqual(f.read().splitlines()[-1], 'framewise_main "$@"')

    def test_number_reader(self):
        # (text, whether it is a number, its value)
        cases = [("0", True, "0"), ("000", True, "0"), ("007", True, "7"), ("12345", True, "12345"),
                 ("0012345", True, "12345"), ("123456", False, ""), ("", False, ""), ("1x", False, ""),
                 ("-1", False, ""), (" 1", False, ""), ("1.5", False, ""), ("99999999999999999999", False, "")]
        lines = "".join(f"number=; if framewise_number '{text}'; then echo \"yes $number\"; else echo no; fi\n"
                        for text, _, _ in cases)
        status, out, err = self.run_case(lines)
        self.assertEqual(status, 0, err)
        self.assertEqual(out.splitlines(), [f"yes {value}" if ok else "no" for _, ok, value in cases])

    def test_frame_lists(self):
        # (arguments, status, the frames to render): each frame once, in
        # the order asked.
        cases = [("3-5 9", 0, "3 4 5 9"), ("012", 0, "12"), ("1-1", 0, "1"), ("0", 2, None), ("13", 2, None),
                 ("5-3", 2, None), ("3-13", 2, None), ("x", 2, None), ("-j 2 --force 4", 0, "4"), ("5 5", 0, "5"),
                 ("1-6 4-9", 0, "1 2 3 4 5 6 7 8 9"), ("9 3 9 1-2", 0, "9 3 1 2"),
                 # Steps and lists with commas.
                 ("1-12x5", 0, "1 6 11"), ("2-12x5,7", 0, "2 7 12"), ("1-3,10 2", 0, "1 2 3 10"),
                 ("1-12x12", 0, "1"), ("1-12x0", 2, None), ("1-12x", 2, None), ("5x2", 2, None), ("3,", 2, None),
                 (",3", 2, None), ("1-13x2", 2, None),
                 # The spread order: first, last, middle, then the quarters.
                 ("--order spread", 0, "1 12 6 3 9 2 4 7 10 5 8 11"), ("--order=spread 3 9 5", 0, "3 9 5"),
                 ("--order spread 1-12x5", 0, "1 11 6"), ("--order asked 9 1", 0, "9 1"),
                 ("--order odd", 2, None), ("--order", 2, None)]
        for arguments, expected_status, frames in cases:
            status, out, err = self.run_case(f"framewise_options {arguments}\nforce=1 scene_sum=sum\n"
                                             "[ -n \"$list\" ] || framewise_add_frames 1 12\n"
                                             "framewise_sort_frames\necho $todo\necho \"$count $skipped\"\n")
            self.assertEqual(status, expected_status, f"{arguments}: {err}")
            if frames is not None:
                self.assertEqual(out.splitlines(), [frames, f"{len(frames.split())} 0"], arguments)

    def test_array_tasks_from_each_index(self):
        # (variable, index, frames) with 5 frames a task: from 1, or from 0
        # for the two that count so; the last task is cut at frame 12.
        cases = [("SLURM_ARRAY_TASK_ID", "2", "6-10"), ("SGE_TASK_ID", "3", "11-12"),
                 ("PBS_ARRAY_INDEX", "1", "1-5"), ("LSB_JOBINDEX", "1", "1-5"),
                 ("JOB_COMPLETION_INDEX", "0", "1-5"), ("AWS_BATCH_JOB_ARRAY_INDEX", "0", "1-5"),
                 ("JOB_COMPLETION_INDEX", "2", "11-12"),
                 # A task of a step renders the tasks of its step.
                 ("SLURM_ARRAY_TASK_ID", "1", "1-10", {"SLURM_ARRAY_TASK_STEP": "2"}),
                 ("SGE_TASK_ID", "3", "11-12", {"SGE_TASK_STEPSIZE": "100"}),
                 ("SGE_TASK_ID", "2", "6-10", {"SGE_TASK_STEPSIZE": "undefined"}),
                 ("LSB_JOBINDEX", "2", "6-12", {"LSB_JOBINDEX_STEP": "2"}),
                 ("PBS_ARRAY_INDEX", "2", "6-10", {"SLURM_ARRAY_TASK_STEP": "2"})]
        self.assert_tasks(HEAD, cases)

    def test_a_stepped_task_stops_at_the_arrays_last(self):
        # A job of 40 tasks of a frame, run as the array 1-12:5 (tasks 1, 6
        # and 11): the last task renders tasks 11 and 12 alone.
        head = HEAD.replace("frames=12\n", "frames=40\n").replace("per_task=5\n", "per_task=1\n")
        cases = [("SGE_TASK_ID", "1", "1-5", {"SGE_TASK_STEPSIZE": "5", "SGE_TASK_LAST": "12"}),
                 ("SGE_TASK_ID", "11", "11-12", {"SGE_TASK_STEPSIZE": "5", "SGE_TASK_LAST": "12"}),
                 ("SGE_TASK_ID", "11", "11-15", {"SGE_TASK_STEPSIZE": "5", "SGE_TASK_LAST": "undefined"}),
                 ("SLURM_ARRAY_TASK_ID", "11", "11-12", {"SLURM_ARRAY_TASK_STEP": "5", "SLURM_ARRAY_TASK_MAX": "12"}),
                 ("LSB_JOBINDEX", "11", "11-12", {"LSB_JOBINDEX_STEP": "5", "LSB_JOBINDEX_END": "12"}),
                 ("SGE_TASK_ID", "38", "38-40", {"SGE_TASK_STEPSIZE": "5", "SGE_TASK_LAST": "42"})]
        self.assert_tasks(head, cases)

    def test_an_index_past_the_jobs_tasks_is_refused(self):
        for variable, index in (("AWS_BATCH_JOB_ARRAY_INDEX", "3"), ("SGE_TASK_ID", "4"),
                                ("SLURM_ARRAY_TASK_ID", "99999")):
            with self.subTest(variable=variable):
                done = self.task_frames(HEAD, {variable: index})
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, "")
                self.assertRegex(done.stderr, r"^t\.sh: array task \d+ is past this job's 3 tasks of 5 frame\(s\) each\n$")

    def task_frames(self, head, given):
        clean = {k: v for k, v in os.environ.items()
                 if not k.endswith(("TASK_ID", "_INDEX", "JOBINDEX", "_STEP", "STEPSIZE", "_LAST", "_MAX", "_END"))}
        path = os.path.join(self.folder, "t.sh")
        with open(path, "w") as f:
            f.write(head + runtime_less_start() + "list=\nframewise_task_frames\necho $list\nexit 0\n")
        return subprocess.run(SHELLS[self.shell] + ["./t.sh"], cwd=self.folder, capture_output=True, text=True,
                              env=dict(clean, **given), timeout=60)

    def assert_tasks(self, head, cases):
        for variable, index, frames, *more in cases:
            with self.subTest(variable=variable, index=index, more=more):
                done = self.task_frames(head, {variable: index, **(more[0] if more else {})})
                self.assertEqual((done.returncode, done.stdout.strip()), (0, frames), done.stderr)

    def test_records_counted_from_the_end(self):
        # Lines added to the head move nothing; a record of another job is
        # refused, naming the change.
        head = HEAD.replace("set -f\n", "set -f\n#SBATCH --time=01:00:00\n# a comment of the user's\n")
        status, out, err = self.run_case("framewise_record 7 && printf '%s\\n' \"$values\"\n"
                                         "framewise_record 12 && printf '%s\\n' \"$values\"\n", head=head)
        self.assertEqual(status, 0, err)
        self.assertEqual(out, "#declare X = 7.00;\n#declare Y = -7.00;\n#declare X = 12.00;\n#declare Y = -12.00;\n")
        records = "".join(record(n, stamp="fedcba9876543210" if n == 4 else STAMP) for n in range(1, 13))
        status, out, err = self.run_case("framewise_record 4 || echo \"$fault\"\n", records=records)
        self.assertEqual(out, "./t.sh has changed since this run began; run it again\n")

    def test_run_include_chooses_by_frame_number(self):
        status, out, err = self.run_case("run_dir=.\nframewise_run_include 11 12\necho \"status $?\"\n"
                                         "cat values-12\n")
        self.assertEqual(status, 0, err)
        self.assertEqual(out, "#switch (frame_number)\n#case (11)\n#declare X = 11.00;\n"
                              "#declare Y = -11.00; // frame 11 of job 0123456789abcdef\n#break\n#case (12)\n"
                              "#declare X = 12.00;\n#declare Y = -12.00; // frame 12 of job 0123456789abcdef\n"
                              "#break\n#end\nstatus 0\n#declare X = 12.00;\n#declare Y = -12.00;\n")

    def done_case(self, make, head=HEAD, records=None, use_stat=True):
        """Whether frame 3 is done after `make`, shell lines run once its
        image R002.tga and note stand as a finished frame leaves them."""
        finish = ("force=\nscene_sum=sum\n" + ("have_stat=1\n" if use_stat else "have_stat=0\n") +
                  "printf 'image of frame 3' > R002.tga\n"
                  "framewise_record 3\nframewise_identity R002.tga\n"
                  "framewise_note_text 3 \"$values\" \"$identity\"\n"
                  "mkdir -p .framewise.done && printf '%s\\n' \"$note\" > .framewise.done/R002.tga\n")
        status, out, err = self.run_case(finish + make + "\nlist=' 3-3'\nframewise_sort_frames 2> /dev/null\n"
                                         "if [ \"$skipped\" -eq 1 ]; then echo done; else echo not; fi\n",
                                         head=head, records=records)
        self.assertEqual(status, 0, err)
        return out.strip()

    def test_done_only_for_the_very_image_noted(self):
        cases = [
            ("as it was left", ":", "done"),
            ("cut short", "printf 'image of' > R002.tga.part && mv R002.tga.part R002.tga", "not"),
            # Another image with the same size and a time of the past, as cp
            # -p, rsync -a, tar and unzip leave it.
            ("restored with old times", "printf 'image of frame 9' > other && touch -d 2001-01-01 other && "
             "cp -p other R002.tga", "not"),
            ("the same bytes written again", "sleep 0.01; printf 'image of frame 3' > R002.tga", "not"),
            ("removed", "rm R002.tga", "not"),
            ("its note cut short", "head -c 20 .framewise.done/R002.tga > n && mv n .framewise.done/R002.tga", "not"),
            ("another scene", "scene_sum=other", "not"),
            # Switches, size, names or per-frame command of another job.
            ("another render key", "render_key=0000000000000000", "not"),
            ("other values", "sed 's/X = 3.00;/X = 9.00;/' .framewise.done/R002.tga > n && mv n .framewise.done/R002.tga",
             "not"),
            ("forced", "force=1", "not"),
        ]
        for what, make, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.done_case(make), expected)

    def test_done_without_variables(self):
        head = HEAD.replace("variables=2", "variables=0")
        self.assertEqual(self.done_case(":", head=head, records=""), "done")

    def test_done_by_checksum_without_stat(self):
        # Where stat tells nothing, the image's bytes are read whole.
        cases = [(":", "done"), ("printf 'image of frame 9' > R002.tga", "not")]
        for make, expected in cases:
            with self.subTest(make):
                self.assertEqual(self.done_case(make, use_stat=False), expected)

    def test_image_ended_whole(self):
        # A Targa image ends with its footer; one cut short by a kill does not.
        lines = ("digits=2\nwork=.\n"
                 "printf 'pixels' > frame03.tga; printf 'TRUEVISION-XFILE.\\000' >> frame03.tga\n"
                 "printf 'pixels' > frame04.tga\n"
                 "printf 'pixels' > frame05.tga; printf 'TRUEVISION-XFILE.\\000' >> frame05.tga; : > frame05.pov-state\n"
                 "for n in 3 4 5 6; do if framewise_ended_whole $n; then echo $n whole; else echo $n not; fi; done\n")
        status, out, err = self.run_case(lines)
        self.assertEqual(out.splitlines(), ["3 whole", "4 not", "5 not", "6 not"], err)
        # A PNG image ends with its IEND chunk.
        lines = ("digits=2\nwork=.\nimage_ext=png\n"
                 "printf 'pixels\\000\\000\\000\\000IEND\\256B`\\202' > frame03.png\n"
                 "printf 'pixels\\000\\000\\000\\000IEND' > frame04.png\n"
                 "for n in 3 4; do if framewise_ended_whole $n; then echo $n whole; else echo $n not; fi; done\n")
        status, out, err = self.run_case(lines)
        self.assertEqual(out.splitlines(), ["3 whole", "4 not"], err)

    def test_runs_shared_evenly(self):
        # (frames to render, renderers, the runs planned): a multiple of the
        # renderers, each of at most 50 frames, broken where a frame is not
        # to render.
        cases = [("1-12", 1, ["1 12"]), ("1-12", 4, ["1 3", "4 6", "7 9", "10 12"]),
                 ("1-250", 4, [f"{a} {min(a + 31, 250)}" for a in range(1, 251, 32)]),
                 ("1-100", 1, ["1 50", "51 100"]), ("1-3 7-8", 1, ["1 3", "7 8"]), ("5-5", 3, ["5 5"])]
        for frames, jobs, runs in cases:
            with self.subTest(frames=frames, jobs=jobs):
                todo = [n for part in frames.split() for n in range(int(part.split("-")[0]), int(part.split("-")[1]) + 1)]
                status, out, err = self.run_case(f"run_dir=.\njobs={jobs}\ncount={len(todo)}\n"
                                                 f"todo='{' '.join(map(str, todo))}'\nframewise_plan_runs {len(todo)}\ncat runs\n")
                self.assertEqual(out.splitlines(), runs, err)

    def test_a_handled_signal_does_not_cut_the_per_frame_command_short(self):
        # The watcher's USR1, which the renderer's end sends, comes while a
        # frame's per-frame command runs: its status is the command's own.
        lines = ("run_dir=.\n: > going\ntrap : USR1\nframewise_after() { sleep 0.5; }\n(sleep 0.1; kill -USR1 $$) &\n"
                 "framewise_call_after R000.tga\necho \"status $after_status\"\n"
                 "framewise_after() { sh -c 'exit 3'; }\nframewise_call_after R000.tga\necho \"status $after_status\"\n")
        status, out, err = self.run_case(lines)
        self.assertEqual(out.splitlines(), ["status 0", "status 3"], err)

    def test_time_left(self):
        cases = [(0, ", about 0 s left"), (119, ", about 119 s left"), (120, ", about 2 min left"),
                 (5399, ", about 90 min left"), (5400, ", about 2 h left"), (9000, ", about 3 h left")]
        lines = "".join(f"framewise_time_left {seconds}; echo \"$left\"\n" for seconds, _ in cases)
        status, out, err = self.run_case(lines)
        self.assertEqual(out.splitlines(), [said for _, said in cases], err)

    def test_tally_counts_without_its_file(self):
        # The outcome is counted in the process, whatever the run's tally
        # file does: on a full disk it is not written. Each line names its
        # own frame's image, whatever image was named last.
        lines = ("run_dir=./no-such-folder\njobs=1\ncount=3\nrun_number=1\nimage=R000.tga\n"
                 "framewise_tell 1 r '1.0 s'\nframewise_tell 2 r '1.0 s'\nframewise_failed 3 'a reason'\n"
                 "echo \"$rendered $failed\"\n")
        status, out, err = self.run_case(lines)
        self.assertEqual(out, "2 1\n", err)
        self.assertIn("t.sh: frame 3 of 12, R002.tga: failed: a reason", err)

    def test_a_run_taken_over_after_its_last_look_leaves_the_note_alone(self):
        # Another run takes the frame over, removing this run's folder, just
        # after this run last looked that the claim was its own (or just
        # after it claimed the frame, as it drops a stale note); the note
        # there is the other run's. While the run holds the frame, its note
        # is written, and a stale one goes before the frame renders.
        take = "framewise_claim_frames() { claimed=1 noted= passed=; framewise_holds 1; }; framewise_take_frames 1 1"
        cases = [("taken over", "write", "framewise_holds 1 && framewise_write_note mine", "theirs"),
                 ("taken over", "drop", take, "theirs"),
                 ("held", "write", "framewise_holds 1 && framewise_write_note mine", "mine"),
                 ("held", "drop", "framewise_run() { :; }; " + take, "none")]
        for holder, what, lines, expected in cases:
            with self.subTest(holder=holder, what=what):
                look = "rm -rf -- \"$run_dir\"" if holder == "taken over" else ":"
                status, out, err = self.run_case(
                    "run_dir=.framewise-h-1\nmkdir -p \"$run_dir\" .framewise.done && : > \"$run_dir/going\"\n"
                    f"framewise_holds() {{ {look}; }}\nframewise_image 1\nprintf 'theirs\\n' > \"$done_note\"\n"
                    f"{lines} 2> /dev/null\ncat \"$done_note\" 2> /dev/null || echo none\n")
                self.assertEqual(out, expected + "\n", err)

    def test_frames_claimed_at_once_or_one_by_one(self):
        # Frames 1 to 6 with nothing claimed; with frame 4 claimed by a live
        # run before; with frame 4 claimed by one just as this run makes its
        # claims; and with a claim removed just after it was made, before
        # this run's file is in it, as a run letting go of it does: each
        # frame this run claims holds its file, the other run's claim stays
        # theirs, and no empty claim is left.
        other = ("mkdir -p .framewise-other .framewise.claims/R003.tga && : > .framewise-other/alive && "
                 ": > .framewise.claims/R003.tga/.framewise-other")
        removed = "mkdir .framewise.claims; mkdir() {{ unset -f mkdir; command mkdir \"$@\" && rmdir -- \"{0}\"; }}"
        cases = [("nothing claimed", ":", 6, " 1 2 3 4 5 6", ""),
                 ("one claimed before", other, 6, " 1 2 3 5 6", " 4"),
                 ("one claimed meanwhile", f"mkdir() {{ unset -f mkdir; {other}; command mkdir \"$@\"; }}", 6,
                  " 1 2 3 5 6", " 4"),
                 ("one removed as it is made, one by one", removed.format("$2"), 1, " 1", ""),
                 ("one removed as it is made, all at once", removed.format("$3"), 2, " 1 2", "")]
        for what, before, last, claimed, blocked in cases:
            with self.subTest(what):
                status, out, err = self.run_case(
                    "rm -rf .framewise-h-1 .framewise-other .framewise.claims; run_dir=.framewise-h-1 life=\nmkdir \"$run_dir\" && : > \"$run_dir/going\"\n"
                    f"{before}\nframewise_claim_frames 1 {last}\necho \"claimed$claimed\"; echo \"blocked$blocked\"\nset +f\n"
                    "cd .framewise.claims && for c in *; do echo \"$c `ls -A $c`\"; done\n")
                mine = [f"R{n - 1:03d}.tga .framewise-h-1" for n in map(int, claimed.split())]
                theirs = ["R003.tga .framewise-other"] if blocked else []
                self.assertEqual(out.splitlines(), [f"claimed{claimed}", f"blocked{blocked}"] + sorted(mine + theirs),
                                 err)

    def test_one_look_at_a_made_image_tells_its_identity_its_time_and_the_scenes(self):
        # Two images written 2.049 s apart by their disk's clock: the second
        # frame took that long. The look's identity is the one a note holds,
        # and a scene written since the run began shows.
        lines = ("have_stat=1 scene_path=$PWD/scene.pov scene_files=$PWD/part.inc\n: > scene.pov; : > part.inc\n"
                 "framewise_scene_stamp; run_scene_stamp=$scene_stamp\n"
                 "TZ=UTC0 touch -d '2026-01-01 00:00:01.050' a.tga; TZ=UTC0 touch -d '2026-01-01 00:00:03.099' b.tga\n"
                 "frame_start=0 last_made_at=\n"
                 "for image in a.tga b.tga; do framewise_look_made $image && framewise_frame_time \"$made_at\"; done\n"
                 "echo \"$frame_ms $took $made_at\"\nlooked=$identity\n"
                 "framewise_identity b.tga; [ \"$looked\" = \"$identity\" ] && echo same identity\n"
                 "[ \"$scene_stamp\" = \"$run_scene_stamp\" ] && echo scene kept\n"
                 "sleep 0.01; echo '// changed' >> part.inc\n"
                 "framewise_look_made b.tga && [ \"$scene_stamp\" != \"$run_scene_stamp\" ] && echo scene changed\n")
        status, out, err = self.run_case(lines)
        self.assertEqual(out.splitlines(), ["2049 2.0 s 1767225603099", "same identity", "scene kept", "scene changed"],
                         err)

    def test_scene_sum_follows_includes(self):
        # The scene and what it includes by name, beside it; the job's own
        # include file is the script's, and a missing file is passed over.
        files = {"scene.pov": '#include "vars.inc"\n#include "part.inc"\n#include "missing.inc"\n',
                 "part.inc": '#include "deeper.inc" // and a comment\n', "deeper.inc": "sphere {}\n",
                 "vars.inc": "#declare X = 1;\n"}
        for name, text in files.items():
            with open(os.path.join(self.folder, name), "w") as f:
                f.write(text)
        lines = ("scene_path=$PWD/scene.pov scene_dir=$PWD\nframewise_sum_scene\necho \"$scene_sum\"\n")
        sums = []
        for change in (None, "vars.inc", "deeper.inc"):
            if change:
                with open(os.path.join(self.folder, change), "a") as f:
                    f.write("// changed\n")
            status, out, err = self.run_case(lines)
            self.assertEqual(status, 0, err)
            sums.append(out)
        self.assertEqual(sums[0], sums[1], "the job's include file counted as the scene's")
        self.assertNotEqual(sums[1], sums[2], "a file the scene includes through another was not followed")


for name, _ in SHELLS.items():
    globals()[f"Under_{name}"] = type(f"Under_{name}", (Runtime, unittest.TestCase), {"shell": name})

if __name__ == "__main__":
    missing = [s[0] for s in SHELLS.values() if shutil.which(s[0]) is None]
    if missing:
        print(f"skipped: {' '.join(missing)} not found")
        sys.exit(77)
    unittest.main()

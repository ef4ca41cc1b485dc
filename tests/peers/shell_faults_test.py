#!/usr/bin/env python3
"""What a night's render can meet, tried on the shell script as an unlucky
user would meet it: a full disk, a renderer killed while it writes an
image, two versions of a job racing on a frame, a job without variables,
an image restored with old times, an edited head, a scene that reads the
frame number, signals of every kind, a failure in the middle of a run, and
the messages for a missing scene or images' folder. The cases with
stand-ins run under dash, bash and busybox sh; those with Debian's POV-Ray
3.7 compare pixels against lone renders of the frames. Each (case, shell)
pair is a test of its own.

Usage: shell_faults_test.py PROGRAM EXAMPLES_FOLDER [unittest options]"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

from peer_support import eventually, job_answers, read_tga
from shell_support import JobFolder, dos_frames, processes_in, records, renderers_in

BINARY = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 2 else ""
EXAMPLES = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else ""
SHELLS = {"dash": ["dash"], "bash": ["bash"], "busybox": ["busybox", "sh"]}
IMAGES = ["BALL%03d.tga" % n for n in range(12)]
HAVE_POVRAY = shutil.which("povray") is not None


def example_answers(script="a.sh"):
    with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
        return f.read().replace("ball.bat", script)


def image_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".tga"))


def pixels(folder, names=IMAGES):
    return {name: read_tga(os.path.join(folder, name)) for name in names}


JobFolder.binary, JobFolder.examples = BINARY, EXAMPLES


class RendererFolder(JobFolder):
    """A job's folder whose frames are also rendered by POV-Ray."""

    def povray_env(self, folder):
        env = {k: v for k, v in self.env.items() if k != "POVRAY"}
        return dict(env, HOME=folder)  # the renderer keeps its settings there

    def lone_render(self, frame, answers=None):
        """Frame `frame`'s pixels as a run of that frame alone in a folder of
        its own renders them."""
        folder = os.path.join(self.top, f"lone-{frame}-{len(os.listdir(self.top))}")
        os.mkdir(folder)
        shutil.copy(os.path.join(self.examples, "ball.pov"), folder)
        shutil.copy(os.path.join(self.folder, "ball.pov"), folder)
        self.write(answers, folder)
        self.run_script("./a.sh", str(frame), env=self.povray_env(folder), cwd=folder)
        return read_tga(os.path.join(folder, IMAGES[frame - 1]))





class Faults(RendererFolder):
    """The cases with stand-ins; one subclass per shell runs them."""

    # --- Every failure counted

    def small_disk(self, path, size):
        """A tmpfs of `size` mounted at the new folder `path`, for POV-Ray's
        images; the case is skipped where it cannot be."""
        if not HAVE_POVRAY or os.geteuid() != 0:
            self.skipTest("needs POV-Ray and root, to mount a small tmpfs")
        os.mkdir(path)
        if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", path]).returncode != 0:
            self.skipTest("cannot mount a tmpfs")
        return path

    def test_a_full_disk_ends_with_status_1_and_says_so(self):
        disk = self.small_disk(os.path.join(self.top, "disk"), "1200k")
        shutil.copy(os.path.join(EXAMPLES, "ball.pov"), disk)
        self.write(folder=disk)
        said = self.run_script(env=self.povray_env(disk), cwd=disk, status=1)
        last = said.splitlines()[-1]
        counts = [int(w) for w in last.replace(",", "").split() if w.isdigit()]
        self.assertRegex(last, r"a\.sh: done: \d+ rendered, 0 skipped, [1-9]\d* failed(, \d+ not tried)?, in ", said)
        self.assertEqual(sum(counts[:1] + counts[2:]), 12, last)
        self.nothing_left("a full disk", disk)

    def test_an_image_reaches_its_name_only_whole_from_another_disk(self):
        # The images' folder is a small disk of its own: a move there is a
        # copy, and the one that fills it must leave nothing under a final
        # name but whole images.
        out = self.small_disk(os.path.join(self.folder, "out"), "600k")
        try:
            self.write(example_answers().replace("\nBALL\n", "\nout/B\n", 1))
            said = self.run_script(env=self.povray_env(self.folder), status=1)
            self.assertIn("No space left on device", said)
            names = os.listdir(out)
            self.assertTrue(names, said)
            for name in names:
                self.assertRegex(name, r"^B0\d\d\.tga$", said)
                with open(os.path.join(out, name), "rb") as f:
                    self.assertTrue(f.read().endswith(b"TRUEVISION-XFILE.\0"), f"{name} is cut short: {said}")
        finally:
            subprocess.run(["umount", "-l", out])
        self.nothing_left("another disk")

    # --- A frame that never ends

    def hanging_renderer(self, ignoring):
        """A renderer that never ends a frame, and with `ignoring` ignores
        TERM; it writes its number into the file `hanging.pid` of the job's
        folder once it stands. Its path, for POVRAY."""
        path = os.path.join(self.folder, "bin", "hanging-povray")
        with open(path, "w") as f:
            f.write("#!/usr/bin/env python3\nimport os, signal, time\n"
                    + ("signal.signal(signal.SIGTERM, signal.SIG_IGN)\n" if ignoring else "")
                    + f"with open({os.path.join(self.folder, 'hanging.pid')!r}, 'w') as f:\n"
                    + "    f.write(str(os.getpid()))\ntime.sleep(120)\n")
        os.chmod(path, 0o755)
        return dict(self.env, POVRAY=path)

    def test_a_frame_past_its_time_fails(self):
        self.write()
        for ignoring in (False, True):
            with self.subTest(ignoring=ignoring):
                said = self.run_script("./a.sh", "--frame-timeout", "1", "-j", "2", "1-3",
                                       env=self.hanging_renderer(ignoring), status=1, timeout=60)
                self.assertIn("it took longer than the frame timeout, 1 s, and its renderer was stopped", said)
                self.assertRegex(said.splitlines()[-1], r"done: 0 rendered, 0 skipped, [12] failed, [12] not tried, in ")
                self.assertEqual(image_files(self.folder), [])
                self.nothing_left("a frame past its time")
        # A job file's time limit is written into its script.
        with open(os.path.join(self.folder, "job.toml"), "w") as f:
            f.write('scene = "ball.pov"\ninclude = "anim.inc"\nscript = "t.sh"\nroot = "T"\nframes = 2\n'
                    "frame_timeout = 1\n")
        done = subprocess.run([BINARY, "job.toml"], cwd=self.folder, capture_output=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        said = self.run_script("./t.sh", "1", env=self.hanging_renderer(False), status=1, timeout=60)
        self.assertIn("frame timeout, 1 s", said)
        said = self.run_script("./t.sh", "--frame-timeout", "2", "1", env=self.hanging_renderer(False), status=1,
                               timeout=60)
        self.assertIn("frame timeout, 2 s", said)

    def test_a_second_signal_kills_a_renderer_that_ignores_the_first(self):
        self.write()
        run = subprocess.Popen(self.command(["./a.sh", "1"]), cwd=self.folder, stderr=subprocess.DEVNULL,
                               env=self.hanging_renderer(True))
        pid_file = os.path.join(self.folder, "hanging.pid")
        self.assertTrue(eventually(lambda: os.path.exists(pid_file) and os.path.getsize(pid_file), 20),
                        "no renderer started")
        with open(pid_file) as f:
            renderer = int(f.read())
        run.send_signal(signal.SIGINT)
        time.sleep(1)
        self.assertIsNone(run.poll(), "the renderer that ignores TERM was not given its grace")
        run.send_signal(signal.SIGINT)
        # Well within the grace of 10 s.
        run.wait(timeout=5)
        self.assertEqual(run.returncode, -signal.SIGINT)
        self.assertTrue(eventually(lambda: not os.path.exists(f"/proc/{renderer}"), 2))
        self.nothing_left("a second signal")

    # --- What a frame is made from

    def test_every_setting_of_the_render_renders_the_frames_again(self):
        # Each field that the images depend on, changed in the job file,
        # makes every frame render again; a field they do not depend on
        # keeps them.
        job = 'scene = "ball.pov"\ninclude = "anim.inc"\nscript = "k.sh"\nroot = "K"\nframes = 2\n'
        with open(os.path.join(self.folder, "job.toml"), "w") as f:
            f.write(job + '[[variable]]\nname = "X"\nstart = [1, 0]\nend = [2, 1]\n')
        shutil.copy(os.path.join(self.folder, "ball.pov"), os.path.join(self.folder, "other.pov"))
        changes = [("scene", "other.pov"), ("include", "other.inc"), ("per_frame", "post"), ("width", "100"),
                   ("height", "90"), ("quality", "+q4"), ("abort", "-x"), ("status", "-v"), ("antialias", "+a0.1")]
        for field, value in [(None, None)] + changes + [("frame_timeout", "600")]:
            if field:
                done = subprocess.run([BINARY, "--set", f"{field}={value}", "job.toml"], cwd=self.folder,
                                      capture_output=True)
                self.assertEqual(done.returncode, 0, done.stderr)
            done = subprocess.run([BINARY, "job.toml"], cwd=self.folder, capture_output=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            said = self.run_script("./k.sh")
            again = field != "frame_timeout"
            self.assertIn("done: 2 rendered, 0 skipped" if again else "done: 0 rendered, 2 skipped", said, field)

    def test_a_count_of_frames_renders_again_only_frames_that_read_it(self):
        # The count is final_frame: a scene that reads it, itself or in a
        # file it includes, renders every frame again when the job grows;
        # one that does not keeps the frames it has.
        for reads_count in (True, False):
            with open(os.path.join(self.folder, "parts.inc"), "w") as f:
                f.write("#declare SHADE = frame_number / final_frame;\n" if reads_count else "#declare SHADE = 1;\n")
            with open(os.path.join(self.folder, "grow.pov"), "w") as f:
                f.write('#include "anim.inc"\n#include "parts.inc"\nsphere { 0, 1 pigment { rgb SHADE } }\n')
            with open(os.path.join(self.folder, "job.toml"), "w") as f:
                f.write('scene = "grow.pov"\ninclude = "anim.inc"\nscript = "g.sh"\nroot = "G"\nframes = 2\n')
            for field in (None, "frames=4"):
                if field:
                    done = subprocess.run([BINARY, "--set", field, "job.toml"], cwd=self.folder, capture_output=True)
                    self.assertEqual(done.returncode, 0, done.stderr)
                done = subprocess.run([BINARY, "job.toml"], cwd=self.folder, capture_output=True)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.run_script("./g.sh")
            self.assertEqual(sorted(r["frame"] for r in records(self.folder)),
                             [1, 1, 2, 2, 3, 4] if reads_count else [1, 2, 3, 4], reads_count)
            shutil.rmtree(os.path.join(self.folder, ".framewise.done"))

    def test_a_scene_edited_while_it_renders_leaves_no_frame_done(self):
        # The edit comes while the renderer holds, and is put back before
        # its frames are made: a frame made meanwhile may be of either
        # text, so none is done, and the run says why.
        self.write()
        scene = os.path.join(self.folder, "ball.pov")
        with open(scene) as f:
            text = f.read()
        started = os.path.join(self.top, "started")
        run = subprocess.Popen(self.command(["./a.sh", "1-3"]), cwd=self.folder, stderr=subprocess.PIPE,
                               env=dict(self.env, STANDIN_HOLD="1.5", STANDIN_PID=started))
        self.assertTrue(eventually(lambda: os.path.exists(started), 30))
        with open(scene, "w") as f:
            f.write(text + "// an edit\n")
        with open(scene, "w") as f:
            f.write(text)
        said = run.communicate(timeout=60)[1].decode()
        self.assertEqual(run.returncode, 1, said)
        self.assertIn("failed: the scene or a file it includes changed while it rendered; "
                      "run the script again to render it from the text as it stands\n", said)
        self.assertEqual(os.listdir(os.path.join(self.folder, ".framewise.done"))
                         if os.path.isdir(os.path.join(self.folder, ".framewise.done")) else [], [])
        self.nothing_left("an edited scene")
        records(self.folder)
        self.assertIn("done: 3 rendered, 0 skipped", self.run_script("./a.sh", "1-3"))

    def test_a_failure_stops_its_run(self):
        # The per-frame command fails on frame 3: no later frame of that
        # start of the renderer is finished, nor is its command run, and
        # the frames never tried are counted.
        self.write(example_answers().replace("\n\n", "\npost\n", 1))
        said = self.run_script(env=dict(self.env, AFTER_FAIL_ON="BALL002.tga"), status=1)
        self.assertIn("a.sh: frame 3 of 12, BALL002.tga: failed: the per-frame command failed with status 4\n", said)
        self.assertIn("done: 2 rendered, 0 skipped, 1 failed, 9 not tried, in ", said.splitlines()[-1])
        afters = sorted(r["args"][-1] for r in records(self.folder, "after"))
        self.assertEqual(afters, IMAGES[:3])
        self.assertEqual(image_files(self.folder), IMAGES[:3])
        self.nothing_left("a failing per-frame command")
        records(self.folder)
        records(self.folder, "after")
        # The image of frame 3 stays: the run again runs its per-frame
        # command without rendering it.
        said = self.run_script()
        self.assertEqual(sorted(r["frame"] for r in records(self.folder)), list(range(4, 13)))
        self.assertEqual(sorted(r["args"][-1] for r in records(self.folder, "after")), IMAGES[2:])
        self.assertIn("done: 10 rendered, 2 skipped, 0 failed, in ", said)
        self.assertIn("done: 0 rendered, 12 skipped, 0 failed, in ", self.run_script())

    def test_a_failed_frames_log_goes_once_it_renders(self):
        self.write()
        self.run_script("./a.sh", "3", env=dict(self.env, STANDIN_FAIL="#declare BALL = -0.40;"), status=1)
        self.assertTrue(os.path.exists(os.path.join(self.folder, "BALL002.log")))
        self.run_script("./a.sh", "3")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "BALL002.log")))

    # --- Done means this job's whole image

    def test_the_first_task_of_0_based_schedulers(self):
        self.write()
        clean = {k: v for k, v in self.env.items() if not k.endswith(("TASK_ID", "_INDEX", "JOBINDEX"))}
        for variable in ("JOB_COMPLETION_INDEX", "AWS_BATCH_JOB_ARRAY_INDEX"):
            self.run_script("./a.sh", "--array-task", "--frames-per-task", "2", env=dict(clean, **{variable: "0"}))
            self.assertEqual(sorted(r["frame"] for r in records(self.folder)), [1, 2], variable)
            for name in image_files(self.folder):
                os.remove(os.path.join(self.folder, name))

    def test_a_job_without_variables_resumes(self):
        answers = job_answers(script="a.sh", include="anim.inc", scene="ball.pov", root="R", batch="", width=80,
                              height=60, frames=3, variables=[])
        self.write(answers)
        self.run_script()
        said = self.run_script()
        self.assertIn("done: 0 rendered, 3 skipped, 0 failed, in ", said)

    def test_an_image_restored_with_old_times_is_rendered_over(self):
        self.write()
        self.run_script()
        records(self.folder)
        image = os.path.join(self.folder, "BALL002.tga")
        # Another frame's image copied over it with its times, as cp -p,
        # rsync -a, tar x and unzip leave it; then the same size, written
        # in place, and its time set back.
        subprocess.run(["cp", "-p", os.path.join(self.folder, "BALL005.tga"), image], check=True)
        self.run_script()
        self.assertEqual([r["frame"] for r in records(self.folder)], [3])
        stat = os.stat(image)
        with open(image, "r+b") as f:
            f.write(b"x")
        os.utime(image, ns=(stat.st_atime_ns, stat.st_mtime_ns))
        self.run_script()
        self.assertEqual([r["frame"] for r in records(self.folder)], [3])

    def test_lines_added_to_the_head_change_nothing(self):
        self.write(example_answers("a.bat"), shell="dos")
        self.write()
        path = os.path.join(self.folder, "a.sh")
        with open(path, "rb") as f:
            text = f.read()
        # Lines added under the array's, and a line of the head's comments
        # taken out.
        edited = text.replace(b"#SBATCH --array=1-12\n", b"#SBATCH --array=1-12\n#SBATCH --time=01:00:00\n#$ -cwd\n")
        edited = edited.replace(b"# Machines that share this folder may run it side by side. Lines may be\n", b"")
        self.assertTrue(b"#$ -cwd\n" in edited and b"side by side. Lines may be\n" not in edited)
        with open(path, "wb") as f:
            f.write(edited)
        self.run_script("./a.sh", "-j", "2")
        got = {r["frame"]: r["files"]["anim.inc"].split("\n")[:-1] for r in records(self.folder)}
        expected = dos_frames(os.path.join(self.folder, "a.bat"))
        self.assertEqual(got, {n: lines for n, lines in enumerate(expected, 1)})
        # A record rewritten is still refused, naming the change.
        at = edited.rindex(b" // frame 12 of job ") + len(b" // frame 12 of job ")
        with open(path, "wb") as f:
            f.write(edited[:at] + b"0" * 16 + edited[at + 16:])
        said = self.run_script("./a.sh", "--force", "12", status=1)
        self.assertIn("a.sh has changed since this run began; run it again", said)

    def test_a_roots_folders_are_made_or_the_run_fails_before_anything_renders(self):
        self.write(example_answers().replace("\nBALL\n", "\nout/B\n", 1))
        # A file where the folder would go.
        open(os.path.join(self.folder, "out"), "w").close()
        said = self.run_script(status=1)
        self.assertEqual(said, "a.sh: cannot make the images' folder, out\n")
        self.assertEqual(records(self.folder), [])
        os.remove(os.path.join(self.folder, "out"))
        self.run_script("./a.sh", "1")
        self.assertEqual(sorted(os.listdir(os.path.join(self.folder, "out"))), ["B000.tga"])
        self.assertTrue(os.path.isfile(os.path.join(self.folder, ".framewise.done", "out", "B000.tga")))
        self.run_script("./a.sh", "--draft", "2")
        self.assertEqual(sorted(os.listdir(os.path.join(self.folder, "draft", "out"))), ["B001.tga"])

    # --- Messages

    def test_a_missing_scene_or_another_folder_is_one_line(self):
        self.write()
        os.rename(os.path.join(self.folder, "ball.pov"), os.path.join(self.folder, "moved.pov"))
        said = self.run_script(status=1)
        self.assertEqual(said, f"a.sh: the scene, ball.pov, is not in {self.folder}, the job's folder\n")
        os.mkdir(os.path.join(self.folder, "ball.pov"))
        said = self.run_script(status=1)
        self.assertEqual(said, f"a.sh: cannot read the scene, ball.pov, in {self.folder}\n")
        os.rmdir(os.path.join(self.folder, "ball.pov"))
        os.rename(os.path.join(self.folder, "moved.pov"), os.path.join(self.folder, "ball.pov"))
        self.assertEqual(records(self.folder), [])
        # Started from another folder, by a relative or an absolute name or
        # through a link, it renders in its own, as when started there.
        elsewhere = os.path.join(self.top, "elsewhere")
        os.mkdir(elsewhere)
        os.symlink(os.path.join(self.folder, "a.sh"), os.path.join(elsewhere, "link.sh"))
        for frame, name in enumerate(("../job/a.sh", os.path.join(self.folder, "a.sh"), "./link.sh"), start=1):
            self.assertIn("done: 1 rendered", self.run_script(name, str(frame), cwd=elsewhere), name)
        self.assertEqual(sorted(r["frame"] for r in records(self.folder)), [1, 2, 3])
        self.assertEqual(image_files(self.folder), IMAGES[:3])
        self.assertEqual(os.listdir(elsewhere), ["link.sh"])
        self.assertIn("#declare BALL = ", self.run_script("../job/a.sh", "--include", "4", cwd=elsewhere) +
                      subprocess.run(self.command(["../job/a.sh", "--include", "4"]), cwd=elsewhere,
                                     capture_output=True, text=True).stdout)
        # A copy beside no scene, as a scheduler runs one from its spool,
        # renders in the folder it was started in.
        spool = os.path.join(self.top, "spool")
        os.mkdir(spool)
        shutil.copy(os.path.join(self.folder, "a.sh"), spool)
        said = self.run_script(os.path.join(spool, "a.sh"), cwd=elsewhere, status=1)
        self.assertEqual(said, f"a.sh: cannot read the scene, ball.pov, from {elsewhere}: run the script in the "
                               "job's folder\n")
        self.assertEqual(records(self.folder), [])

    # --- Signals

    def start_held(self, *args, env=None):
        pid_file = os.path.join(self.folder, "renderer.pid")
        started = subprocess.Popen(self.command(args or ["./a.sh"]), cwd=self.folder, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
                                   env=env or dict(self.env, STANDIN_HOLD="60", STANDIN_PID=pid_file))
        return started, pid_file

    def test_quit_leaves_nothing(self):
        self.write()
        started, pid_file = self.start_held("./a.sh", "1-3")
        self.assertTrue(eventually(lambda: os.path.exists(pid_file) and renderers_in(self.folder)))
        time.sleep(0.2)  # the watcher started too
        started.send_signal(signal.SIGQUIT)
        started.wait(timeout=5)
        # bash and busybox sh ignore QUIT in themselves, so end with its status.
        self.assertIn(started.returncode, (-signal.SIGQUIT, 128 + signal.SIGQUIT))
        self.nothing_left("SIGQUIT")
        self.assertEqual(image_files(self.folder), [])

    def test_a_broken_pipe_leaves_nothing(self):
        # Standard error read by a program that stops reading: the run
        # ends there, with every image in place whole and noted, the rest
        # removed.
        self.write()
        done = subprocess.run(" ".join(self.command(["./a.sh", "2>&1"])) + " | head -n 2", shell=True,
                              cwd=self.folder, env=dict(self.env, STANDIN_SLEEP="0.2"), capture_output=True,
                              timeout=120)
        self.assertEqual(len(done.stdout.splitlines()), 2)
        self.nothing_left("a broken pipe")
        noted = os.listdir(os.path.join(self.folder, ".framewise.done"))
        self.assertLess(len(image_files(self.folder)), 12)
        self.assertEqual(sorted(n for n in noted if os.path.getsize(os.path.join(self.folder, ".framewise.done", n))),
                         image_files(self.folder))

    def test_a_signal_stops_the_per_frame_command(self):
        # A TERM to the script, and a KILL of its main process alone, which
        # no handler sees: the command stops within about 2 s either way.
        self.write(example_answers().replace("\n\n", "\npost\n", 1))
        after_pid = os.path.join(self.folder, "after.pid")
        for signal_sent, args in ((signal.SIGTERM, ["./a.sh", "1"]), (signal.SIGTERM, ["./a.sh", "1-3"]),
                                  (signal.SIGKILL, ["./a.sh", "1-3"]), (signal.SIGKILL, ["./a.sh", "-j", "2", "1-3"])):
            case = f"{signal_sent.name} {args}"
            started, _ = self.start_held(*args, env=dict(self.env, AFTER_HOLD="60", AFTER_PID=after_pid))
            self.assertTrue(eventually(lambda: os.path.exists(after_pid)), case)
            with open(after_pid) as f:
                command = int(f.read())
            os.remove(after_pid)
            began = time.time()
            started.send_signal(signal_sent)
            started.wait(timeout=5)
            self.assertEqual(started.returncode, -signal_sent, case)
            self.assertTrue(eventually(lambda: not os.path.exists(f"/proc/{command}"), 3.5), f"{case}: it still runs")
            if signal_sent == signal.SIGTERM:
                self.assertLess(time.time() - began, 2, case)
                self.nothing_left(f"{case}: during the per-frame command")
            else:
                self.assertTrue(eventually(lambda: not processes_in(self.folder), 4), case)


class WithTheRenderer(RendererFolder):
    """The cases with Debian's POV-Ray 3.7, pixel for pixel, under one
    shell."""

    def test_a_kill_while_the_image_is_written_leaves_no_frame_done(self):
        # The renderer drops its state file before it writes an image in 4
        # KB writes; killed then, it leaves the image cut short.
        self.write()
        cutting = os.path.join(self.folder, "cutting-povray")
        with open(cutting, "w") as f:
            f.write('#!/bin/sh\npovray "$@" || exit\nfor f in frame*.tga; do last=$f; done\n'
                    'head -c 28672 "$last" > cut && mv cut "$last"\nkill -9 $$\n')
        os.chmod(cutting, 0o755)
        env = self.povray_env(self.folder)
        for frames in (["5"], ["7-9"]):
            said = self.run_script("./a.sh", *frames, env=dict(env, POVRAY=cutting), status=1)
            last = "BALL004.tga" if frames == ["5"] else "BALL008.tga"
            self.assertRegex(said, rf"frame \d+ of 12, {last}: failed: the renderer ended with status 137", said)
            self.assertNotIn(last, image_files(self.folder), frames)
            self.nothing_left(f"killed while writing, frames {frames}")
        self.run_script("./a.sh", "5", "7-9", env=env)
        self.assertEqual(image_files(self.folder), ["BALL004.tga", "BALL006.tga", "BALL007.tga", "BALL008.tga"])
        for frame in (5, 9):
            self.assertEqual(read_tga(os.path.join(self.folder, IMAGES[frame - 1])), self.lone_render(frame), frame)

    def test_two_versions_racing_on_a_frame(self):
        # The new version's per-frame command is slow; meanwhile the old
        # version, a scheduler's spooled copy, say, puts its own image of
        # frame 5 in place. The new version's next run renders it again.
        old = example_answers("old.sh").replace("\n\n", "\npost\n", 1)
        new = old.replace("old.sh", "a.sh").replace("\n45\n", "\n90\n")
        self.write(old)
        self.write(new)
        env = self.povray_env(self.folder)
        old_done = os.path.join(self.folder, "old-done")
        started = subprocess.Popen(self.command(["./a.sh", "5"]), cwd=self.folder, stderr=subprocess.PIPE,
                                   env=dict(env, AFTER_WAIT_FOR=old_done))
        self.assertTrue(eventually(lambda: "BALL004.tga" in image_files(self.folder), 60))
        self.run_script("./old.sh", "5", env=env)
        open(old_done, "w").close()
        self.assertEqual(started.wait(timeout=60), 0, started.stderr.read())
        said = self.run_script("./a.sh", "5", env=env)
        self.assertIn("done: 1 rendered, 0 skipped", said)
        self.assertEqual(read_tga(os.path.join(self.folder, "BALL004.tga")), self.lone_render(5, new))

    def test_frame_lists_and_the_spread_order_render_the_full_runs_pixels(self):
        self.write()
        env = self.povray_env(self.folder)
        said = self.run_script("./a.sh", "1-12x5,8", env=env)
        self.assertEqual(image_files(self.folder), [IMAGES[f - 1] for f in (1, 6, 8, 11)], said)
        said = self.run_script("./a.sh", "--order", "spread", env=env)
        order = [int(n) for n in re.findall(r"^a\.sh: frame (\d+) of 12, BALL\d+\.tga: \d", said, re.M)]
        # The frames left, by number: 2 3 4 5 7 9 10 12; first, last, middle.
        self.assertEqual(order[:3], [2, 12, 5], said)
        self.assertEqual(sorted(order), [2, 3, 4, 5, 7, 9, 10, 12], said)
        full = os.path.join(self.top, "full")
        os.mkdir(full)
        shutil.copy(os.path.join(EXAMPLES, "ball.pov"), full)
        self.write(folder=full)
        self.run_script("./a.sh", "-j", "3", env=self.povray_env(full), cwd=full)
        self.assertEqual(pixels(self.folder), pixels(full))

    def test_drafts_are_half_size_resume_and_never_count_as_images(self):
        self.write()
        env = self.povray_env(self.folder)
        said = self.run_script("./a.sh", "--draft", "-j", "2", "1-4", env=env)
        self.assertIn("done: 4 rendered, 0 skipped, 0 failed, in ", said)
        self.assertEqual(image_files(self.folder), [])
        drafts = os.path.join(self.folder, "draft")
        self.assertEqual(image_files(drafts), IMAGES[:4])
        self.assertEqual(read_tga(os.path.join(drafts, IMAGES[0]))[:2], (160, 120))
        # A full run renders its frames whatever drafts stand; drafts resume.
        self.assertIn("done: 2 rendered, 0 skipped, 0 failed, in ", self.run_script("./a.sh", "3-4", env=env))
        self.assertIn("done: 2 rendered, 4 skipped, 0 failed, in ",
                      self.run_script("./a.sh", "--draft", "1-6", env=env))
        self.assertIn("done: 0 rendered, 2 skipped, 0 failed, in ", self.run_script("./a.sh", "3-4", env=env))
        # An array task's draft.
        self.run_script("./a.sh", "--draft", "--array-task", env=dict(env, SGE_TASK_ID="9"))
        self.assertEqual(image_files(drafts), IMAGES[:6] + [IMAGES[8]])
        self.assertEqual(read_tga(os.path.join(self.folder, IMAGES[2])), self.lone_render(3))
        self.nothing_left("drafts")

    def test_png_images_hold_the_tga_pixels(self):
        # The keyed example twice: as TGA, and as PNG with image = "png".
        with open(os.path.join(EXAMPLES, "ball-keys.toml")) as f:
            job = f.read()
        for folder, text in ((self.folder, job.replace("frames = 24\n", "frames = 24\nimage = \"png\"\n")),
                             (os.path.join(self.top, "tga"), job)):
            os.makedirs(folder, exist_ok=True)
            shutil.copy(os.path.join(EXAMPLES, "ball.pov"), folder)
            with open(os.path.join(folder, "job.toml"), "w") as f:
                f.write(text)
            done = subprocess.run([BINARY, "job.toml"], cwd=folder, capture_output=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.run_script("./ball-keys.sh", "-j", "2", "1-4", env=self.povray_env(folder), cwd=folder)
        names = sorted(n for n in os.listdir(self.folder) if n.endswith(".png"))
        self.assertEqual(names, ["KEYS%03d.png" % n for n in range(4)])
        for name in names:
            same = subprocess.run(["compare", "-metric", "AE", os.path.join(self.folder, name),
                                   os.path.join(self.top, "tga", name[:-4] + ".tga"), "null:"], capture_output=True)
            self.assertEqual(same.stderr.decode().split()[0], "0", name)
        env = self.povray_env(self.folder)
        self.assertIn("done: 0 rendered, 4 skipped, 0 failed, in ", self.run_script("./ball-keys.sh", "1-4", env=env))
        self.run_script("./ball-keys.sh", "--draft", "2", env=env)
        size = subprocess.run(["identify", "-format", "%w %h", os.path.join(self.folder, "draft", "KEYS001.png")],
                              capture_output=True, text=True)
        self.assertEqual(size.stdout, "160 120")
        self.nothing_left("PNG")

    def test_an_edited_head_renders_the_same_pixels(self):
        self.write()
        path = os.path.join(self.folder, "a.sh")
        with open(path, "rb") as f:
            text = f.read()
        with open(path, "wb") as f:
            f.write(text.replace(b"#SBATCH --array=1-12\n", b"#SBATCH --array=1-12\n#SBATCH --time=01:00:00\n"))
        self.run_script("./a.sh", "4-5", env=self.povray_env(self.folder))
        for frame in (4, 5):
            self.assertEqual(read_tga(os.path.join(self.folder, IMAGES[frame - 1])), self.lone_render(frame), frame)

    def test_a_frame_sees_the_same_animation_however_it_renders(self):
        # A background from frame_number, clock_on and the loop's bounds:
        # a run of frames, -j and frames alone draw the same pixels.
        with open(os.path.join(self.folder, "ball.pov"), "a") as f:
            f.write("background { rgb <frame_number / 12, (clock_on ? 1 : 0), "
                    "initial_frame / 2 + final_frame / 24 + clock> }\n")
        self.write()
        env = self.povray_env(self.folder)
        self.run_script("./a.sh", "1-4", env=env)
        run = pixels(self.folder, IMAGES[:4])
        for args in (["--force", "2"], ["--force", "3", "4"], ["--force", "-j", "2", "1-4"]):
            self.run_script("./a.sh", *args, env=env)
            self.assertEqual(pixels(self.folder, IMAGES[:4]), run, args)
        self.assertEqual(run[IMAGES[1]], self.lone_render(2))


for name in SHELLS:
    globals()[f"Under_{name}"] = type(f"Under_{name}", (Faults, unittest.TestCase), {"shell": name})
globals()["WithTheRenderer_dash"] = unittest.skipUnless(HAVE_POVRAY, "POV-Ray is missing")(
    type("WithTheRenderer_dash", (WithTheRenderer, unittest.TestCase), {"shell": "dash"}))

if __name__ == "__main__":
    missing = [s[0] for s in SHELLS.values() if shutil.which(s[0]) is None]
    if missing or (os.environ.get("FRAMEWISE_REQUIRE_PEERS") and not HAVE_POVRAY):
        print(f"skipped: {' '.join(missing) or 'povray'} not found")
        sys.exit(1 if os.environ.get("FRAMEWISE_REQUIRE_PEERS") else 77)
    unittest.main()

#!/usr/bin/env python3
"""Runs of the shell script that share one job's folder, as users and
schedulers bring them together: side by side, one after another stops,
waits or starts late, killed outright or stopped and continued, in PID
namespaces, beside runs whose clocks are wrong, under --force, and in the
moment between deciding frames and claiming them. Every frame renders
once, every run ends as it should, and no run touches what is not its own.
The cases run with stand-ins under dash, bash and busybox sh; each (case,
shell) pair is a test of its own. The class Stress repeats three runs at
once over 200 frames, and a kill and a stop of a run among them.

Usage: shell_sharing_test.py PROGRAM EXAMPLES_FOLDER [unittest options]"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import unittest

from peer_support import eventually, job_answers
from shell_support import JobFolder, private_folders, processes_in, records

BINARY = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 2 else ""
EXAMPLES = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else ""
JobFolder.binary, JobFolder.examples = BINARY, EXAMPLES
IMAGES = ["BALL%03d.tga" % n for n in range(12)]
HOST = re.sub(r"[^A-Za-z0-9.]", "_", os.uname().nodename)


def this_life(pid, space=None):
    """A private folder's file life: this boot, namespace `space` (or this
    one), process `pid`."""
    with open("/proc/sys/kernel/random/boot_id") as boot:
        return f"{boot.read().strip()} {space or os.readlink('/proc/self/ns/pid')} {pid}\n"


def gone_process():
    ended = subprocess.Popen(["true"])
    ended.wait()
    return ended.pid


def image_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".tga"))


def session_of(pid):
    """The processes of session `pid` (a run started in a session of its
    own), zombies left out."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, ValueError, IndexError):
            continue
        if fields[0] != "Z" and int(fields[3]) == pid:
            found.append(int(entry))
    return found


class SharedFolder(JobFolder):
    """A job's folder that runs share, and what their cases do."""

    def setUp(self):
        super().setUp()
        self.started = []

    def tearDown(self):
        for run in self.started:
            if run.poll() is None:
                try:
                    os.killpg(run.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                run.wait()
        super().tearDown()

    def write_frames(self, frames, shortened=False):
        """A job of `frames` frames of one variable (images F000.tga on), its
        script a.sh; `shortened`: a run is silent after 4 s, its sign of life
        every second, a setting of these tests alone."""
        self.write(job_answers(script="a.sh", include="anim.inc", scene="ball.pov", root="F", batch="", width=8,
                               height=6, frames=frames, variables=[("X", 1, 0, frames, frames, None)]))
        if shortened:
            self.shorten()

    def shorten(self, silence=4):
        path = os.path.join(self.folder, "a.sh")
        with open(path, "rb") as f:
            text = f.read()
        for old, new in ((b"\nbeat=15\n", b"\nbeat=1\n"), (b"\nsilence_limit=300\n", b"\nsilence_limit=%d\n" % silence)):
            self.assertIn(old, text)
            text = text.replace(old, new)
        with open(path, "wb") as f:
            f.write(text)

    def start(self, *args, env=None, **more):
        """A run of the script in a session of its own, its standard error
        read."""
        run = subprocess.Popen(self.command(["./a.sh", *args]), cwd=self.folder, env=env or self.env,
                               stderr=subprocess.PIPE, start_new_session=True, **more)
        self.started.append(run)
        return run

    def said(self, run, timeout=120):
        return run.communicate(timeout=timeout)[1].decode(errors="replace")

    def notes(self):
        folder = os.path.join(self.folder, ".framewise.done")
        found = {}
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            with open(os.path.join(folder, name), "rb") as f:
                found[name] = f.read()
        return found

    def rendered_frames(self):
        return sorted(r["frame"] for r in records(self.folder))

    def each_once(self, frames, said):
        rendered = self.rendered_frames()
        self.assertEqual(rendered, list(range(1, frames + 1)), said)

    def counts(self, said):
        last = re.match(r".*done: (\d+) rendered, (\d+) skipped, 0 failed(?:, (\d+) rendered by another run)?, in ",
                        said.splitlines()[-1])
        self.assertTrue(last, said)
        return {"rendered": int(last[1]), "skipped": int(last[2]), "others": int(last[3] or 0)}

    def claims(self):
        folder = os.path.join(self.folder, ".framewise.claims")
        return os.listdir(folder) if os.path.isdir(folder) else []

    def hold_claim(self, image, holder, life=None, alive="1"):
        """A claim of `image` by the run of folder `holder`, which carries a
        run's mark, the file life given and the sign of life `alive`."""
        claim = os.path.join(self.folder, ".framewise.claims", image)
        os.makedirs(claim)
        open(os.path.join(claim, holder), "w").close()
        os.makedirs(os.path.join(self.folder, holder), exist_ok=True)
        with open(os.path.join(self.folder, holder, "mark"), "w") as f:
            f.write(f"{holder} 1\n")
        if life:
            with open(os.path.join(self.folder, holder, "life"), "w") as f:
                f.write(life)
        with open(os.path.join(self.folder, holder, "alive"), "w") as f:
            f.write(alive + "\n")
        return claim

    @contextlib.contextmanager
    def beating(self, holder, back=0):
        """The run of folder `holder` alive: a new sign of life every half
        second, its file's time set `back` seconds into the past."""
        stop = threading.Event()

        def beat():
            count = 1
            while not stop.wait(0.5):
                count += 1
                alive = os.path.join(self.folder, holder, "alive")
                with open(alive, "w") as f:
                    f.write(f"{count}\n")
                if back:
                    os.utime(alive, (time.time() - back, time.time() - back))
        beater = threading.Thread(target=beat)
        beater.start()
        try:
            yield
        finally:
            stop.set()
            beater.join()

    def fresh(self):
        """No image, note or record of a round before."""
        shutil.rmtree(os.path.join(self.folder, ".framewise.done"), ignore_errors=True)
        for name in image_files(self.folder):
            os.remove(os.path.join(self.folder, name))
        records(self.folder)

    def three_runs_at_once(self):
        self.fresh()
        env = dict(self.env, STANDIN_SLEEP="0.02")
        runs = [self.start(*args, env=env)
                for args in (["-j", "3", "--order", "spread"], ["-j", "3", "--order", "spread"], ["-j", "3"])]
        said = [self.said(run, timeout=240) for run in runs]
        for run, text in zip(runs, said):
            self.assertEqual(run.returncode, 0, text[-3000:])
        self.each_once(200, said)
        self.assertEqual(sum(self.counts(text)["rendered"] for text in said), 200, said)
        self.nothing_left("three runs")

    def kill_the_main_process(self):
        self.fresh()
        run = self.start("-j", "2", env=dict(self.env, STANDIN_SLEEP="0.3"))
        self.assertTrue(eventually(lambda: len(image_files(self.folder)) >= 4, 30), "no frames rendered")
        os.kill(run.pid, signal.SIGKILL)
        run.wait()
        self.assertTrue(eventually(lambda: not session_of(run.pid), 3), f"left running: {session_of(run.pid)}")
        records(self.folder)
        images = {n: os.stat(os.path.join(self.folder, n)).st_ino for n in image_files(self.folder)}
        said = self.run_script("./a.sh", "-j", "2")
        counts = self.counts(said)
        frames = self.rendered_frames()
        self.assertEqual(len(set(frames)), len(frames), said)
        self.assertEqual(counts["rendered"], len(frames), said)
        self.assertEqual(image_files(self.folder), ["F%03d.tga" % n for n in range(60)], said)
        for name, number in images.items():
            if name in self.notes() and os.stat(os.path.join(self.folder, name)).st_ino != number:
                self.assertIn(int(name[1:4]) + 1, frames, f"{name} changed by another than the last run")
        self.nothing_left("after the main process was killed")

    def stop_a_run_past_the_takeover(self):
        self.fresh()
        env = dict(self.env, STANDIN_SLEEP="0.4")
        stopped = self.start("-j", "2", env=env)
        self.assertTrue(eventually(lambda: len(image_files(self.folder)) >= 4, 30), "no frames rendered")
        os.killpg(stopped.pid, signal.SIGSTOP)
        try:
            taker = self.start("-j", "2", env=env)
            said = self.said(taker)
            self.assertEqual(taker.returncode, 0, said)
            self.assertEqual(image_files(self.folder), ["F%03d.tga" % n for n in range(40)], said)
            images = {n: os.stat(os.path.join(self.folder, n)) for n in image_files(self.folder)}
            notes = self.notes()
        finally:
            os.killpg(stopped.pid, signal.SIGCONT)
        theirs = self.said(stopped, timeout=60)
        self.assertEqual(stopped.returncode, 1, theirs)
        self.assertEqual(theirs.splitlines()[-1],
                         "a.sh: another run took over this run's frames while it was silent, and renders them: "
                         "this run stops", theirs)
        for line in theirs.splitlines():
            self.assertTrue(line.startswith("a.sh: "), f"a raw shell error: {line}")
        self.assertTrue(eventually(lambda: not session_of(stopped.pid), 3), "the stopped run left processes")
        for name, before in images.items():
            now = os.stat(os.path.join(self.folder, name))
            self.assertEqual((now.st_ino, now.st_mtime_ns), (before.st_ino, before.st_mtime_ns), name)
        self.assertEqual(self.notes(), notes)
        records(self.folder)
        said = self.run_script("./a.sh")
        self.assertIn("done: 0 rendered, 40 skipped, 0 failed, in ", said)
        self.nothing_left("after a stopped run")



class Sharing(SharedFolder):
    """Runs over one folder: each frame renders once, and together they
    render every frame; a run that is gone is told from one that lives."""

    # --- Runs at once

    def test_runs_side_by_side_render_each_frame_once(self):
        self.write()
        env = dict(self.env, STANDIN_SLEEP="0.3")
        runs = [self.start("-j", "2", env=env) for _ in range(2)]
        said = [self.said(run) for run in runs]
        for run, text in zip(runs, said):
            self.assertEqual(run.returncode, 0, text)
        self.assertEqual(self.rendered_frames(), list(range(1, 13)), said)
        counts = [self.counts(text) for text in said]
        self.assertEqual(sum(c["rendered"] for c in counts), 12, said)
        for c, text in zip(counts, said):
            self.assertEqual(c["rendered"] + c["skipped"] + c["others"], 12, text)
        self.assertEqual(image_files(self.folder), IMAGES)
        self.nothing_left("two runs")

    def test_a_frame_named_twice_renders_once(self):
        self.write()
        for args, frames in ((["5", "5"], [5]), (["-j", "2", "1-6", "4-9"], list(range(1, 10)))):
            said = self.run_script("./a.sh", "--force", *args)
            self.assertEqual(self.rendered_frames(), frames, said)
            self.assertIn(f"done: {len(frames)} rendered, 0 skipped, 0 failed, in ", said)

    def test_three_runs_over_many_frames_each_end_well(self):
        # A claim that its holder lets go of while another run tries it is
        # tried again, not a failure.
        self.write_frames(200)
        self.three_runs_at_once()

    def test_force_on_two_runs_at_once_renders_each_frame_once(self):
        self.write_frames(30)
        self.run_script("./a.sh")
        records(self.folder)
        env = dict(self.env, STANDIN_SLEEP="0.2")
        runs = [self.start("--force", "-j", "2", env=env) for _ in range(2)]
        said = [self.said(run) for run in runs]
        for run, text in zip(runs, said):
            self.assertEqual(run.returncode, 0, text)
        self.each_once(30, said)
        for text in said:
            counts = self.counts(text)
            self.assertEqual(counts["rendered"] + counts["others"], 30, text)

    def test_a_frame_rendered_between_deciding_and_claiming_is_not_rendered_again(self):
        # The run waits in `uname`, which it asks between deciding its frames
        # and claiming them, while another renders them.
        self.write_frames(3)
        slow = os.path.join(self.folder, "slow-bin")
        os.mkdir(slow)
        with open(os.path.join(slow, "uname"), "w") as f:
            f.write(f"#!/bin/sh\nsleep 3\nexec {shutil.which('uname')} \"$@\"\n")
        os.chmod(os.path.join(slow, "uname"), 0o755)
        late = self.start(env=dict(self.env, PATH=slow + os.pathsep + self.env["PATH"]))
        time.sleep(0.5)
        self.run_script("./a.sh")
        said = self.said(late)
        self.assertEqual(late.returncode, 0, said)
        self.assertIn("done: 0 rendered, 0 skipped, 0 failed, 3 rendered by another run, in ", said)
        self.each_once(3, said)

    # --- A run that stops, waits or starts late

    def test_a_run_that_waited_renders_what_a_stopped_run_left(self):
        self.write_frames(40)
        env = dict(self.env, STANDIN_SLEEP="0.6")
        first = self.start("1-20", env=env)
        self.assertTrue(eventually(lambda: len(self.claims()) == 20, 20), "the first run claimed nothing")
        second = self.start("-j", "2", env=env)
        time.sleep(2)
        first.send_signal(signal.SIGTERM)
        self.said(first)
        said = self.said(second)
        self.assertEqual(second.returncode, 0, said)
        self.assertNotIn("cannot", said)
        self.assertEqual(image_files(self.folder), ["F%03d.tga" % n for n in range(40)], said)
        self.nothing_left("a run after a stopped one")

    def test_a_run_names_the_run_it_waits_for_and_counts_its_time_left_without_the_wait(self):
        self.write_frames(12)
        holder = self.start("1-6", env=dict(self.env, STANDIN_HOLD="60"))
        self.assertTrue(eventually(lambda: len(self.claims()) == 6, 20), "the first run claimed nothing")
        waiting = self.start()
        self.assertTrue(eventually(lambda: len(image_files(self.folder)) == 6, 20), "frames 7 to 12 not rendered")
        time.sleep(6)
        holder.send_signal(signal.SIGTERM)
        self.said(holder)
        said = self.said(waiting)
        self.assertEqual(waiting.returncode, 0, said)
        line = [t for t in said.splitlines() if "waiting for another run" in t]
        self.assertEqual(len(line), 1, said)
        self.assertIn(f"process {holder.pid} on {HOST} holds frame 1", line[0])
        self.assertRegex(line[0], r"taken over if it stays silent (about )?\d+ (min|s) more$")
        after = said.split(line[0], 1)[1]
        lefts = [int(n) for n in re.findall(r"about (\d+) s left", after)]
        self.assertTrue(lefts, said)
        self.assertLessEqual(max(lefts), 2, said)

    def test_the_stop_line_counts_every_frame_ended(self):
        self.write_frames(60)
        env = dict(self.env, STANDIN_SLEEP="0.3")
        for moment in (0.8, 1.1, 1.4, 1.7, 2.0, 2.3):
            self.fresh()
            run = self.start("-j", "3", env=env)
            time.sleep(moment)
            run.send_signal(signal.SIGTERM)
            said = self.said(run)
            stood = re.search(r"stopped by SIGTERM with (\d+) of (\d+) frames rendered \((\d+) done before\)", said)
            self.assertTrue(stood, said)
            made = [n for n, text in self.notes().items() if text.endswith(b"\n") and b"\nimage " in text]
            self.assertEqual(int(stood[1]), len(made) - int(stood[3]), f"at {moment} s: {said}")

    # --- Runs that are gone, silent or alive

    def test_claims_of_gone_runs_are_taken_over_and_a_live_one_waited_for(self):
        # Frame 2's run is gone from this boot and namespace; frame 3's
        # folder is gone; frame 4's run, of another machine, has an old
        # sign of life, which counts only once this run has watched it
        # stand for the takeover time; frame 5's, of another namespace with
        # a number gone here, lives, and lets its frame go without rendering
        # it.
        self.write()
        self.shorten(silence=3)
        dead = gone_process()
        holders = {2: (f".framewise-here-{dead}", this_life(dead)), 3: (".framewise-here-1", None),
                   4: (f".framewise-there-{dead}", f"another-boot pid:[1] {dead}\n"),
                   5: (f".framewise-here-{dead}-1", this_life(dead, "pid:[1]"))}
        for frame, (holder, life) in holders.items():
            self.hold_claim(IMAGES[frame - 1], holder, life)
        shutil.rmtree(os.path.join(self.folder, holders[3][0]))
        old = time.time() - 3600
        os.utime(os.path.join(self.folder, holders[4][0], "alive"), (old, old))
        live = holders[5][0]
        with self.beating(live):
            run = self.start("2-5")
            self.assertTrue(eventually(lambda: len(image_files(self.folder)) == 2, 20), "frames 2 and 3 not rendered")
            time.sleep(1)
            self.assertEqual(image_files(self.folder), IMAGES[1:3], "frame 4 taken over at once")
            self.assertTrue(eventually(lambda: len(image_files(self.folder)) == 3, 20), "frame 4 not taken over")
            time.sleep(4)
            self.assertTrue(os.path.exists(os.path.join(self.folder, live, "life")))
            shutil.rmtree(os.path.join(self.folder, ".framewise.claims", IMAGES[4]))
        said = self.said(run, timeout=60)
        self.assertEqual(run.returncode, 0, said)
        self.assertIn("waiting for another run to end 2 frames: process ", said)
        self.assertEqual(self.rendered_frames(), [2, 3, 4, 5], said)
        self.assertEqual(sorted(private_folders(self.folder)), [live], said)

    def test_an_empty_claim_of_a_run_killed_as_it_claimed(self):
        # Killed between making a claim and naming itself in it: with no
        # other run here but gone ones, the claim is taken over at once.
        self.write()
        dead = gone_process()
        gone = f".framewise-{HOST}-{dead}"
        os.makedirs(os.path.join(self.folder, gone))
        with open(os.path.join(self.folder, gone, "mark"), "w") as f:
            f.write(f"{gone} 1\n")
        with open(os.path.join(self.folder, gone, "life"), "w") as f:
            f.write(this_life(dead))
        os.makedirs(os.path.join(self.folder, ".framewise.claims", IMAGES[1]))
        said = self.run_script("./a.sh", "1-3", timeout=60)
        self.assertIn("done: 3 rendered, 0 skipped, 0 failed, in ", said)
        self.nothing_left("an empty claim")

    def test_clocks_that_disagree_decide_nothing(self):
        # A gone run whose sign of life is dated a year ahead is taken over
        # once this run has watched it stay silent; a live one whose sign
        # of life is dated ten minutes back keeps its frame.
        self.write()
        self.shorten(silence=3)
        ahead = time.time() + 365 * 86400
        gone = ".framewise-fast.clock-4242"
        self.hold_claim(IMAGES[1], gone, "another-boot pid:[1] 4242\n")
        os.utime(os.path.join(self.folder, gone, "alive"), (ahead, ahead))
        live = ".framewise-slow.clock-4343"
        claim = self.hold_claim(IMAGES[2], live, "another-boot pid:[1] 4343\n")
        with self.beating(live, back=600):
            run = self.start("1-3")
            self.assertTrue(eventually(lambda: len(image_files(self.folder)) == 2, 30), "frame 2 not taken over")
            time.sleep(4)
            self.assertIsNone(run.poll(), "the run did not wait for the live run")
            self.assertTrue(os.path.isdir(os.path.join(self.folder, live)), "the live run's folder was removed")
            shutil.rmtree(claim)
        said = self.said(run, timeout=60)
        self.assertEqual(run.returncode, 0, said)
        self.assertIn("process 4242 on fast.clock holds frame 2", said)
        self.assertIn("process 4343 on slow.clock holds frame 3", said)
        self.assertEqual(self.rendered_frames(), [1, 2, 3], said)
        self.assertEqual(sorted(private_folders(self.folder)), [live], said)

    def test_a_run_killed_outright_is_taken_over_at_once(self):
        # Killed as a scheduler kills a task, every process at once: its
        # claims and folder stay, and the next run renders exactly the
        # frames missing.
        self.write()
        run = self.start("-j", "3", env=dict(self.env, STANDIN_SLEEP="0.5"))
        self.assertTrue(eventually(lambda: len(image_files(self.folder)) >= 4, 30), "no frames rendered")
        os.killpg(run.pid, signal.SIGKILL)
        run.wait()
        self.assertTrue(eventually(lambda: not processes_in(self.folder + os.sep + ".framewise-"), 5))
        self.assertTrue(os.path.isdir(os.path.join(self.folder, ".framewise.claims")))
        # An image moved into place but not yet noted is rendered again: a
        # frame is rendered where it had no image, never where its note
        # stands unchanged.
        had = set(image_files(self.folder))
        notes_before = self.notes()
        records(self.folder)
        said = self.run_script("./a.sh")
        frames = self.rendered_frames()
        again = {IMAGES[f - 1] for f in frames}
        self.assertEqual(len(again), len(frames), said)
        self.assertLessEqual(set(IMAGES) - had, again, said)
        notes_after = self.notes()
        for name in IMAGES:
            self.assertEqual(name in again, notes_before.get(name) != notes_after.get(name), f"{name}: {said}")
        self.assertEqual(image_files(self.folder), IMAGES)
        self.nothing_left("after a kill")

    def test_workers_end_with_their_run(self):
        # Only the main process is killed: its workers, renderers and the
        # per-frame command stop within about 2 s, and render nothing more.
        self.write_frames(60)
        self.kill_the_main_process()

    def test_a_run_stopped_past_the_takeover_renders_none_of_what_was_taken(self):
        self.write_frames(40, shortened=True)
        self.stop_a_run_past_the_takeover()

    def test_a_live_run_in_another_namespace_is_never_disturbed(self):
        # A run in a PID namespace of its own, under this host name, holds
        # frames 1 to 3 while a run outside renders the rest and waits.
        if os.geteuid() != 0 or subprocess.run(["unshare", "-p", "-f", "--mount-proc", "true"]).returncode != 0:
            self.skipTest("needs root, to make a PID namespace")
        self.write()
        inside = subprocess.Popen(["unshare", "-p", "-f", "--mount-proc"] + self.command(["./a.sh", "1-3"]),
                                  cwd=self.folder, env=dict(self.env, STANDIN_HOLD="3"), stderr=subprocess.PIPE)
        self.assertTrue(eventually(lambda: len(self.claims()) == 3, 20))
        said = self.run_script("./a.sh", "1-6")
        theirs = inside.communicate(timeout=60)[1].decode()
        self.assertEqual(inside.returncode, 0, theirs)
        self.assertIn("done: 3 rendered, 0 skipped, 0 failed, in ", theirs)
        self.assertIn("done: 3 rendered, 0 skipped, 0 failed, 3 rendered by another run, in ", said)
        self.assertEqual(self.rendered_frames(), list(range(1, 7)), said)
        self.nothing_left("two namespaces")

    def test_runs_in_a_namespace_that_sees_the_hosts_proc(self):
        # Without a /proc of its own, a run cannot tell another's process
        # by its number: two runs there share the frames by their signs of
        # life alone.
        if os.geteuid() != 0 or subprocess.run(["unshare", "-p", "-f", "true"]).returncode != 0:
            self.skipTest("needs root, to make a PID namespace")
        self.write()
        shell = " ".join(self.command(["./a.sh"]))
        # The namespace's next numbers, where this machine's /proc shows no
        # process of theirs.
        with open("/proc/sys/kernel/pid_max") as f:
            top = min(int(f.read()), 4 << 20)
        base = next(b for b in range(top - 2000, 1000, -1000)
                    if not any(os.path.exists(f"/proc/{n}") for n in range(b, b + 1000)))
        both = (f"echo {base} > /proc/sys/kernel/ns_last_pid; "
                f"STANDIN_HOLD=3 {shell} 1-3 2> first.log & sleep 1; {shell} 1-6 2> second.log; second=$?; "
                "wait $!; echo $? $second")
        done = subprocess.run(["unshare", "-p", "-f", "sh", "-c", both], cwd=self.folder, env=self.env,
                              capture_output=True, text=True, timeout=60)
        with open(os.path.join(self.folder, "first.log")) as f, open(os.path.join(self.folder, "second.log")) as g:
            said = f.read() + g.read()
        self.assertEqual(done.stdout.split(), ["0", "0"], said)
        self.assertEqual(self.rendered_frames(), list(range(1, 7)), said)
        self.nothing_left("a namespace without its own /proc")


class Stress(SharedFolder):
    """Three runs at once over 200 frames, ten rounds, the shells in turn;
    and a round each of a main process killed and a run stopped past the
    takeover time."""

    def test_rounds(self):
        self.write_frames(200)
        for round_number in range(10):
            with self.subTest(round=round_number):
                self.shell = list(self.shells)[round_number % 3]
                self.three_runs_at_once()
        self.shell = "dash"
        self.write_frames(60)
        self.kill_the_main_process()
        self.write_frames(40, shortened=True)
        self.stop_a_run_past_the_takeover()


for name in JobFolder.shells:
    globals()[f"Sharing_{name}"] = type(f"Sharing_{name}", (Sharing, unittest.TestCase), {"shell": name})
globals()["Stress_dash"] = type("Stress_dash", (Stress, unittest.TestCase), {"shell": "dash"})

if __name__ == "__main__":
    missing = [s[0] for s in JobFolder.shells.values() if shutil.which(s[0]) is None]
    if missing:
        print(f"skipped: {' '.join(missing)} not found")
        sys.exit(1 if os.environ.get("FRAMEWISE_REQUIRE_PEERS") else 77)
    unittest.main()

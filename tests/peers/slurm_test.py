#!/usr/bin/env python3
"""A real single-node Slurm, started by the test (munged, slurmctld and
slurmd as processes of its own, on free ports, with their files in a
temporary folder), runs the shell script as an array job:

- `sbatch --array=1-12 ./ball.sh --array-task` gives the pixels of a serial
  run, with one task per frame;
- scancel in the middle of the array leaves, 5 s later, no private folder,
  no partial image and no renderer running, and the same submission again
  renders the rest only (that array runs two tasks at a time, each
  renderer waiting a second before it starts, so that a middle is there
  to cancel in: else a fast machine finishes all twelve short frames
  before scancel reaches them);
- the largest job's script, too big for sbatch's default limit, runs as an
  array through `sbatch --wrap`, its last task rendering its frames.

Usage: slurm_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from peer_support import check, eventually, free_port, require, run_cases
from shell_support import (ball_job_folder, install_standins, private_folders, records, renderers_in, serial_render,
                           slow_renderer, tga_images, whole_notes)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from largest_job import answers as largest_job_answers  # noqa: E402

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])
IMAGES = ["BALL%03d.tga" % n for n in range(12)]


class Slurm:
    """munged, slurmctld and slurmd of the test's own, on this machine."""

    def __init__(self, top):
        self.folder = os.path.join(top, "slurm")
        for name in ("munge", "state", "spool", "log"):
            os.makedirs(os.path.join(self.folder, name), mode=0o755)
        munge = os.path.join(self.folder, "munge")
        key = os.path.join(munge, "key")
        with open(key, "wb") as f:
            f.write(os.urandom(1024))
        os.chmod(key, 0o400)
        self.socket = os.path.join(munge, "socket")
        # --force: the temporary folder's parents may be writable by others.
        subprocess.run(["munged", "--force", f"--key-file={key}", f"--socket={self.socket}",
                        f"--pid-file={munge}/pid", f"--log-file={munge}/log", f"--seed-file={munge}/seed"], check=True)
        with open(os.path.join(munge, "pid")) as f:
            self.munged = int(f.read())
        host = subprocess.run(["hostname", "-s"], capture_output=True, text=True, check=True).stdout.strip()
        self.conf = os.path.join(self.folder, "slurm.conf")
        f = self.folder
        with open(self.conf, "w") as out:
            out.write(f"""ClusterName=framewise
SlurmctldHost={host}
SlurmctldPort={free_port()}
SlurmdPort={free_port()}
AuthType=auth/munge
AuthInfo=socket={self.socket}
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
StateSaveLocation={f}/state
SlurmdSpoolDir={f}/spool
SlurmctldPidFile={f}/slurmctld.pid
SlurmdPidFile={f}/slurmd.pid
SlurmctldLogFile={f}/log/slurmctld.log
SlurmdLogFile={f}/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SchedulerType=sched/builtin
SchedulerParameters=batch_sched_delay=0
ReturnToService=2
MpiDefault=none
NodeName={host} CPUs={os.cpu_count()} State=UNKNOWN
PartitionName=test Nodes={host} Default=YES MaxTime=INFINITE State=UP
""")
        self.env = dict(os.environ, SLURM_CONF=self.conf)
        self.daemons = [subprocess.Popen([daemon, "-D", "-f", self.conf] + extra, env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                        for daemon, extra in (("slurmctld", ["-i"]), ("slurmd", []))]
        deadline = time.time() + 60
        while " idle " not in subprocess.run(["sinfo", "-h"], env=self.env, capture_output=True, text=True).stdout:
            check(time.time() < deadline, f"no idle Slurm node within 60 s: {self.log()}")
            time.sleep(0.2)

    def log(self):
        text = ""
        for name in ("slurmctld.log", "slurmd.log"):
            path = os.path.join(self.folder, "log", name)
            if os.path.exists(path):
                with open(path) as f:
                    text += f.read()[-1500:]
        return text

    def submit(self, folder, args, env=None):
        done = subprocess.run(["sbatch", "--parsable"] + args, cwd=folder, env=dict(env or os.environ, **self.env),
                              capture_output=True, text=True, timeout=60)
        check(done.returncode == 0, f"sbatch {args}: {done.stderr}")
        return done.stdout.strip().split(";")[0]

    def running(self, job):
        """Whether any task of the job is pending or running."""
        return subprocess.run(["squeue", "-h", "-j", job], env=self.env, capture_output=True,
                              text=True).stdout.strip() != ""

    def wait(self, job, seconds=240):
        deadline = time.time() + seconds
        while self.running(job):
            check(time.time() < deadline, f"job {job} still ran after {seconds} s: {self.log()}")
            time.sleep(0.2)

    def stop(self):
        for daemon in self.daemons:
            daemon.terminate()
        for daemon in self.daemons:
            try:
                daemon.wait(timeout=30)
            except subprocess.TimeoutExpired:
                daemon.kill()
        os.kill(self.munged, 15)


def job_folder(top, name):
    return ball_job_folder(BINARY, EXAMPLES, top, name)


def said(folder):
    """The tasks' standard error and output, all in one text."""
    text = ""
    for name in sorted(os.listdir(folder)):
        if name.startswith("slurm-") and name.endswith(".out"):
            with open(os.path.join(folder, name)) as f:
                text += f.read()
    return text


def main():
    require("munged", "slurmctld", "slurmd", "sbatch", "squeue", "scancel", "sinfo", "povray")
    with tempfile.TemporaryDirectory() as top:
        os.chmod(top, 0o755)
        serial_folder, serial = serial_render(BINARY, EXAMPLES, top)
        slurm = Slurm(top)

        def array():
            started = time.perf_counter()
            folder = job_folder(top, "array")
            home = dict(os.environ, HOME=folder)
            job = slurm.submit(folder, ["--array=1-12", "./ball.sh", "--array-task"], home)
            slurm.wait(job)
            check(tga_images(folder) == serial, f"the array job's images differ from the serial run's: {said(folder)}")
            check(len(re.findall(r"^ball\.sh: frame \d+ of 12, BALL\d{3}\.tga: \d", said(folder), re.M)) == 12,
                  f"the tasks did not render a frame each: {said(folder)}")
            print(f"sbatch --array=1-12 ./ball.sh --array-task: the serial run's 12 images, in "
                  f"{time.perf_counter() - started:.0f} s")

        def cancelled_and_again():
            folder = job_folder(top, "cancelled")
            home = dict(os.environ, HOME=folder, POVRAY=slow_renderer(folder))
            throttled = ["--array=1-12%2", "./ball.sh", "--array-task"]
            job = slurm.submit(folder, throttled, home)
            check(eventually(lambda: tga_images(folder) and renderers_in(folder), 120),
                  "no renderer ran when the job was to be cancelled")
            subprocess.run(["scancel", job], env=slurm.env, check=True)
            time.sleep(5)
            check(not renderers_in(folder), f"a renderer still ran 5 s after scancel: {renderers_in(folder)}")
            check(not private_folders(folder), f"private folders left after scancel: {private_folders(folder)}")
            kept = tga_images(folder)
            check(0 < len(kept) < 12 and all(serial[n] == data for n, data in kept.items()),
                  f"after scancel: {len(kept)} images, or a partial one")
            slurm.wait(job, 60)
            # A frame is done once noted after its image; one killed in between
            # is rendered again.
            noted = whole_notes(folder, serial_folder)
            for name in os.listdir(folder):
                if name.startswith("slurm-"):
                    os.remove(os.path.join(folder, name))
            job = slurm.submit(folder, throttled, home)
            slurm.wait(job)
            rendered = len(re.findall(r"^ball\.sh: frame \d+ of 12, BALL\d{3}\.tga: \d", said(folder), re.M))
            check(tga_images(folder) == serial and rendered == 12 - len(noted),
                  f"the array again rendered {rendered} frames, with {len(kept)} kept, {len(noted)} noted: "
                  f"{said(folder)}")
            print(f"scancel mid-array: within 5 s no renderer, no private folder and no partial image; the array "
                  f"again rendered the {rendered} missing frames")

        def largest():
            # The largest job: its script is past sbatch's 4 MB; a wrapper of
            # one line runs it in the folder.
            folder = os.path.join(top, "largest")
            os.mkdir(folder)
            shutil.copy(os.path.join(EXAMPLES, "ball.pov"), os.path.join(folder, "scene.pov"))
            subprocess.run([BINARY, "--shell=sh"], input=largest_job_answers(32767).encode(), cwd=folder,
                           capture_output=True, check=True)
            script = "big.bat"
            with open(os.path.join(folder, script), "rb") as f:
                head = f.read(1 << 16).decode("latin-1")
            array = re.search(r"^#SBATCH --array=(\S+)$", head, re.M)[1]
            check(array == "1-993", f"the largest job's array: {array}")
            check(os.path.getsize(os.path.join(folder, script)) > 4 << 20, "the largest script fits sbatch's limit")
            env = install_standins(folder)
            job = slurm.submit(folder, ["--array=993", "--wrap", f"./{script} --array-task"], env)
            slurm.wait(job)
            frames = sorted(r["frame"] for r in records(folder))
            check(frames == list(range(32737, 32768)), f"the last task rendered {frames}: {said(folder)}")
            print(f"the largest job ({os.path.getsize(os.path.join(folder, script)) >> 20} MB): sbatch --wrap ran its "
                  f"last task, frames {frames[0]} to {frames[-1]}")

        try:
            run_cases([
                ("an array of a frame a task", array),
                ("scancel mid-array, then the array again", cancelled_and_again),
                ("the largest job's last task through sbatch --wrap", largest),
            ])
        finally:
            slurm.stop()


if __name__ == "__main__":
    main()

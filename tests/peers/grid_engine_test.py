#!/usr/bin/env python3
"""A real single-node Son of Grid Engine cell, started by the test
(sge_qmaster and sge_execd as processes, with a small fixed environment,
which jobs inherit), runs the shell script as an array job:

- `qsub -t 1-12 ./ball.sh --array-task`, and the script alone through the
  `#$ -t` line of its head, give the pixels of a serial run;
- qdel in the middle of the array kills every process of a task at once;
  the same submission again renders exactly the frames not yet done,
  pixel-exact, and leaves no private folder, no claim and no partial
  image behind;
- `-t 1-12:5` runs tasks 1, 6 and 11, each rendering its whole step, and
  covers every frame of the 12, which 5 does not divide.

The cell's packages come from Debian, installed by the project's CI with
their questions answered. The cell is the test's own (it needs root): a
cell of a name of its own beside the packages' one, its spool folders in
the test's scratch folder, its daemons on free ports, all gone at the end,
so that two suites on one machine never meet.

Usage: grid_engine_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from peer_support import check, eventually, free_port, require, run_cases
from shell_support import (ball_job_folder, private_folders, renderers_in, serial_render, slow_renderer, tga_images,
                           whole_notes)

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])
ROOT = "/var/lib/gridengine"
QUEUE = """qname all.q
hostlist {host}
seq_no 0
load_thresholds NONE
suspend_thresholds NONE
nsuspend 1
suspend_interval 00:05:00
priority 0
min_cpu_interval 00:05:00
processors UNDEFINED
qtype BATCH INTERACTIVE
ckpt_list NONE
pe_list NONE
rerun FALSE
slots {slots}
tmpdir /tmp
shell /bin/sh
prolog NONE
epilog NONE
shell_start_mode posix_compliant
starter_method NONE
suspend_method NONE
resume_method NONE
terminate_method NONE
notify 00:00:05
owner_list NONE
user_lists NONE
xuser_lists NONE
subordinate_list NONE
complex_values NONE
projects NONE
xprojects NONE
calendar NONE
initial_state default
""" + "".join(f"{limit} INFINITY\n" for kind in ("rt", "cpu", "fsize", "data", "stack", "core", "rss", "vmem")
              for limit in (f"s_{kind}", f"h_{kind}"))


def alive(pid, daemon):
    """Whether `pid` is the daemon itself, running: a pid file outlives its
    daemon, and on a busy machine its number soon names another process."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            name, state = f.read().split(" (", 1)[1].rsplit(")", 1)
        return name == daemon[:15] and state.split()[0] not in ("Z", "X")
    except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
        return False


def read_pid(path):
    try:
        with open(path) as f:
            return int(f.read().split()[0])
    except (FileNotFoundError, ValueError, IndexError):
        return None


class GridEngine:
    """sge_qmaster and sge_execd on this machine, in a cell of the test's
    own, one queue of as many slots as it has cores."""

    def __init__(self, top):
        self.cell = f"framewise-test-{os.getpid()}"
        self.common = os.path.join(ROOT, self.cell, "common")
        self.spool = os.path.join(top, "spool")
        ports = {"SGE_QMASTER_PORT": str(free_port()), "SGE_EXECD_PORT": str(free_port())}
        self.env = dict(os.environ, SGE_ROOT=ROOT, SGE_CELL=self.cell, **ports)
        # The daemons' whole environment: a job inherits the execd's.
        self.daemon_env = {"PATH": "/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin", "LANG": "C.UTF-8",
                           "HOME": "/root", "SGE_ROOT": ROOT, "SGE_CELL": self.cell, **ports}
        self.host = subprocess.run(["hostname"], capture_output=True, text=True, check=True).stdout.strip()
        if subprocess.run(["getent", "hosts", self.host], capture_output=True).returncode != 0:
            with open("/etc/hosts", "a") as f:
                f.write(f"127.0.0.1 {self.host}\n")
        self.folder = top

    def start(self):
        os.makedirs(self.common)
        folders = [self.common, self.spool] + [os.path.join(self.spool, name) for name in ("spooldb", "qmaster", "execd")]
        for folder in folders:
            os.makedirs(folder, exist_ok=True)
            shutil.chown(folder, "sgeadmin", "sgeadmin")
        with open("/usr/share/gridengine/default-bootstrap") as f:
            bootstrap = f.read()
        bootstrap = re.sub(r"(?m)^(spooling_params\s+).*$", rf"\g<1>{self.spool}/spooldb", bootstrap)
        bootstrap = re.sub(r"(?m)^(qmaster_spool_dir\s+).*$", rf"\g<1>{self.spool}/qmaster", bootstrap)
        self.write_common("bootstrap", bootstrap)
        # 127.0.0.1 resolves back to localhost, which the cell must take
        # for this host; both files are read as a daemon starts.
        self.write_common("host_aliases", f"{self.host} localhost\n")
        self.write_common("act_qmaster", f"{self.host}\n")
        with open("/usr/share/gridengine/default-configuration") as f:
            configuration = re.sub(r"(?m)^(execd_spool_dir\s+).*$", rf"\g<1>{self.spool}/execd", f.read())
        self.write_common("configuration", configuration)
        # The cell's spool made as the packages' init_cluster makes theirs.
        made = os.path.join(self.spool, "spooldb")
        steps = [f"/usr/lib/gridengine/spoolinit berkeleydb libspoolb {made} init",
                 f"/usr/lib/gridengine/spooldefaults configuration {self.common}/configuration",
                 "/usr/lib/gridengine/spooldefaults complexes /usr/share/gridengine/util/resources/centry",
                 "/usr/lib/gridengine/spooldefaults usersets /usr/share/gridengine/util/resources/usersets",
                 "/usr/lib/gridengine/spooldefaults managers sgeadmin"]
        for step in steps:
            done = subprocess.run(["su", "-s", "/bin/sh", "-c", step, "sgeadmin"], env=self.daemon_env,
                                  capture_output=True, text=True)
            check(done.returncode == 0, f"{step}: {done.stdout}{done.stderr}")
        subprocess.run(["/usr/sbin/sge_qmaster"], env=self.daemon_env, check=True)
        check(eventually(lambda: self.qconf("-sh", fail=False).returncode == 0, 60), "sge_qmaster did not answer")
        self.configure()
        subprocess.run(["/usr/sbin/sge_execd"], env=self.daemon_env, check=True)
        check(eventually(lambda: self.queue_state() == "", 60), f"the queue's state: {self.queue_state()!r}")

    def write_common(self, name, text):
        path = os.path.join(self.common, name)
        with open(path, "w") as f:
            f.write(text)
        shutil.chown(path, "sgeadmin", "sgeadmin")

    def qconf(self, *args, fail=True, text=None):
        done = subprocess.run(["qconf", *args], env=self.env, capture_output=True, text=True, input=text)
        if fail:
            check(done.returncode == 0, f"qconf {' '.join(args)}: {done.stdout}{done.stderr}")
        return done

    def modify(self, show, load, changes, name="config"):
        """The configuration that `show` prints, with `changes` to its
        fields, loaded by `load` from a file `name`."""
        lines = self.qconf(*show).stdout.splitlines()
        lines = [f"{line.split()[0]} {changes[line.split()[0]]}" if line.split() and line.split()[0] in changes
                 else line for line in lines]
        self.load(load, "\n".join(lines) + "\n", name)

    def load(self, option, text, name="config"):
        # -Mconf takes the configuration's name from the file's.
        path = os.path.join(self.folder, name)
        with open(path, "w") as f:
            f.write(text)
        self.qconf(option, path)

    def configure(self):
        # Root's jobs, a kill of a task with SIGTERM first under -notify,
        # the scheduler every second.
        self.modify(["-sconf", "global"], "-Mconf", {"min_uid": "0", "min_gid": "0",
                                                     "execd_params": "NOTIFY_KILL=TERM"}, "global")
        self.modify(["-ssconf"], "-Msconf", {"schedule_interval": "0:0:1", "flush_submit_sec": "1",
                                             "flush_finish_sec": "1"})
        if self.host not in self.qconf("-ss", fail=False).stdout.split():
            self.qconf("-as", self.host)
        if self.qconf("-se", self.host, fail=False).returncode != 0:
            self.load("-Ae", "".join(f"{key} {value}\n" for key, value in (
                ("hostname", self.host), ("load_scaling", "NONE"), ("complex_values", "NONE"),
                ("user_lists", "NONE"), ("xuser_lists", "NONE"), ("projects", "NONE"), ("xprojects", "NONE"),
                ("usage_scaling", "NONE"), ("report_variables", "NONE"))))
        queue = QUEUE.format(host=self.host, slots=os.cpu_count())
        self.load("-Mq" if self.qconf("-sq", "all.q", fail=False).returncode == 0 else "-Aq", queue)

    def execd_pid_file(self):
        folder = os.path.join(self.spool, "execd")
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            path = os.path.join(folder, name, "execd.pid")
            if os.path.exists(path):
                return path
        return os.path.join(folder, self.host, "execd.pid")

    def queue_state(self):
        """The state column of this host's queue: empty where it takes jobs."""
        shown = subprocess.run(["qstat", "-f", "-q", f"all.q@{self.host}"], env=self.env, capture_output=True,
                               text=True).stdout
        for line in shown.splitlines():
            fields = line.split()
            if fields and fields[0] == f"all.q@{self.host}":
                return fields[5] if len(fields) > 5 else ""
        return "missing"

    def submit(self, folder, args, env=None):
        """qsub with `args`, its job's number; at once, without waiting."""
        done = subprocess.run(["qsub", "-terse", "-cwd", "-j", "y"] + args, cwd=folder,
                              env=dict(env or os.environ, **self.env), capture_output=True, text=True, timeout=60)
        check(done.returncode == 0, f"qsub {args}: {done.stdout}{done.stderr}")
        return done.stdout.strip().split(".")[0]

    def running(self, job):
        return subprocess.run(["qstat", "-j", job], env=self.env, capture_output=True).returncode == 0

    def wait(self, job, seconds=240):
        check(eventually(lambda: not self.running(job), seconds), f"job {job} still there after {seconds} s")

    def stop(self):
        execd = read_pid(self.execd_pid_file())
        # The execd kills its jobs, then ends; then the master.
        self.qconf("-kej", self.host, fail=False)
        self.qconf("-km", fail=False)
        master = read_pid(os.path.join(self.spool, "qmaster", "qmaster.pid"))
        for pid, daemon in ((execd, "sge_execd"), (master, "sge_qmaster")):
            if pid and not eventually(lambda: not alive(pid, daemon), 30):
                os.kill(pid, 9)
        shutil.rmtree(os.path.join(ROOT, self.cell), ignore_errors=True)


def job_folder(top, name):
    return ball_job_folder(BINARY, EXAMPLES, top, name)


def said(folder):
    """What the tasks wrote, all in one text; the files go."""
    text = ""
    for name in sorted(os.listdir(folder)):
        if re.match(r"ball\.sh\.o\d+", name):
            with open(os.path.join(folder, name)) as f:
                text += f.read()
            os.remove(os.path.join(folder, name))
    return text


def rendered(text):
    return len(re.findall(r"^ball\.sh: frame \d+ of 12, BALL\d{3}\.tga: \d", text, re.M))


def main():
    require("qsub", "qstat", "qdel", "qconf", "/usr/sbin/sge_qmaster", "/usr/sbin/sge_execd", "povray")
    check(os.geteuid() == 0, "the cell's configuration needs root")
    with tempfile.TemporaryDirectory() as top:
        os.chmod(top, 0o755)
        serial_folder, serial = serial_render(BINARY, EXAMPLES, top)
        started = time.perf_counter()
        cell = GridEngine(top)

        def array(name, args):
            started = time.perf_counter()
            folder = job_folder(top, name)
            job = cell.submit(folder, args, dict(os.environ, HOME=folder))
            cell.wait(job)
            text = said(folder)
            check(tga_images(folder) == serial, f"qsub {' '.join(args)}: images differ from the serial run's: {text}")
            check(rendered(text) == 12, f"qsub {' '.join(args)}: not a frame a task: {text}")
            check(not private_folders(folder), f"left {private_folders(folder)}")
            print(f"qsub {' '.join(args)}: the serial run's 12 images, in {time.perf_counter() - started:.0f} s")

        def deleted_and_again():
            folder = job_folder(top, "deleted")
            home = dict(os.environ, HOME=folder, POVRAY=slow_renderer(folder))
            throttled = ["-t", "1-12", "-tc", "2", "-b", "y", "./ball.sh", "--array-task"]
            job = cell.submit(folder, throttled, home)
            check(eventually(lambda: tga_images(folder) and renderers_in(folder), 120),
                  "no renderer ran when the job was to be deleted")
            subprocess.run(["qdel", job], env=cell.env, check=True, capture_output=True)
            cell.wait(job, 60)
            check(eventually(lambda: not renderers_in(folder), 5),
                  f"a renderer still ran 5 s after qdel: {renderers_in(folder)}")
            kept = tga_images(folder)
            check(0 < len(kept) < 12 and all(serial[n] == data for n, data in kept.items()),
                  f"after qdel: {len(kept)} images, or a partial one")
            noted = whole_notes(folder, serial_folder)
            said(folder)
            job = cell.submit(folder, throttled, home)
            cell.wait(job)
            text = said(folder)
            check(tga_images(folder) == serial and rendered(text) == 12 - len(noted),
                  f"the array again rendered {rendered(text)} frames, with {len(kept)} kept, {len(noted)} noted: "
                  f"{text}")
            check(not private_folders(folder), f"left after the array again: {private_folders(folder)}")
            print(f"qdel mid-array, every process of a task killed at once: the array again rendered the "
                  f"{rendered(text)} missing frames, pixel-exact, and left nothing")

        def steps():
            folder = job_folder(top, "steps")
            job = cell.submit(folder, ["-t", "1-12:5", "-b", "y", "./ball.sh", "--array-task"],
                              dict(os.environ, HOME=folder))
            cell.wait(job)
            text = said(folder)
            starts = re.findall(r"^ball\.sh: (\d+) frames? to render", text, re.M)
            check(tga_images(folder) == serial and sorted(map(int, starts)) == [2, 5, 5],
                  f"-t 1-12:5: tasks rendering {starts}: {text}")
            print("qsub -t 1-12:5: tasks 1, 6 and 11 rendered 5, 5 and 2 frames, the serial run's 12 images")

        try:
            cell.start()
            print(f"a Grid Engine cell of one host up in {time.perf_counter() - started:.0f} s")
            run_cases([
                ("an array of the binary", lambda: array("binary", ["-t", "1-12", "-b", "y", "./ball.sh",
                                                                    "--array-task"])),
                ("an array by the script's own #$ -t", lambda: array("head", ["./ball.sh", "--array-task"])),
                ("qdel mid-array, then the array again", deleted_and_again),
                ("an array with a step", steps),
            ])
        finally:
            cell.stop()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Debian's POV-Ray 3.7 renders the example through the shell script four
ways: frame after frame in one start of the renderer, with -j 4, side by
side under xargs -P 4, and spread by GNU parallel over two ssh logins into
a sshd of the test's own (a throwaway key on a loopback port) that share
the folder. Every way gives the same 12 images, pixel for pixel (the files
differ only in the time they hold), and those of single renders of the
frames' include files. The serial run says fewer than 30 lines. The
wall-time ratios of the serial run to the side-by-side ones are printed.
ffmpeg makes the README's video of the serial run's frames, and ffprobe
counts 12 frames in it.

Usage: shell_renderer_test.py PROGRAM EXAMPLES_FOLDER"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from peer_support import check, free_port, read_tga, require, run_cases
from shell_support import private_folders, renderers_in, write_script

BINARY = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.abspath(sys.argv[2])
IMAGES = ["BALL%03d.tga" % n for n in range(12)]


def job_folder(top, name, scene="ball.pov"):
    """A folder with the example scene, under the name `scene`, and its
    shell script, ball.sh."""
    folder = os.path.join(top, name)
    os.mkdir(folder)
    shutil.copy(os.path.join(EXAMPLES, "ball.pov"), os.path.join(folder, scene))
    with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
        answers = f.read().replace("ball.bat", "ball.sh")
    write_script(BINARY, folder, answers.replace("ball.pov", scene, 1))
    return folder


def render(folder, command, what):
    """Runs the render command; its wall time and the images' pixels."""
    env = dict(os.environ, HOME=folder)  # the renderer keeps its settings there
    start = time.perf_counter()
    done = subprocess.run(command, shell=True, cwd=folder, env=env, capture_output=True, timeout=600)
    elapsed = time.perf_counter() - start
    check(done.returncode == 0, f"{what}: status {done.returncode}: {done.stderr[-1500:]!r}")
    found = sorted(n for n in os.listdir(folder) if n.endswith(".tga"))
    check(found == IMAGES, f"{what}: images {found}")
    check(not private_folders(folder), f"{what}: private folders left")
    render.said = done.stderr.decode(errors="replace").splitlines()
    return elapsed, {name: read_tga(os.path.join(folder, name)) for name in IMAGES}


class Sshd:
    """A sshd on a free loopback port that lets in one throwaway key."""

    def __init__(self, top):
        self.folder = os.path.join(top, "sshd")
        os.mkdir(self.folder)
        for key in ("host", "user"):
            subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", os.path.join(self.folder, key)],
                           check=True)
        self.port = free_port()
        config = os.path.join(self.folder, "sshd_config")
        with open(config, "w") as f:
            f.write(f"Port {self.port}\nListenAddress 127.0.0.1\nHostKey {self.folder}/host\n"
                    f"AuthorizedKeysFile {self.folder}/user.pub\nPidFile {self.folder}/sshd.pid\n"
                    "PasswordAuthentication no\nKbdInteractiveAuthentication no\nUsePAM no\nStrictModes no\n"
                    "PermitRootLogin prohibit-password\n")
        if os.geteuid() == 0:
            os.makedirs("/run/sshd", exist_ok=True)  # its privilege separation needs it
        self.process = subprocess.Popen(["/usr/sbin/sshd", "-D", "-e", "-f", config], stderr=subprocess.PIPE)
        # The ssh that GNU parallel uses: the port, the key, no questions.
        self.ssh = os.path.join(self.folder, "ssh")
        with open(self.ssh, "w") as f:
            f.write(f"#!/bin/sh\nexec ssh -p {self.port} -i {self.folder}/user -o BatchMode=yes "
                    "-o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR \"$@\"\n")
        os.chmod(self.ssh, 0o755)
        deadline = time.time() + 20
        while subprocess.run([self.ssh, "127.0.0.1", "true"], capture_output=True).returncode != 0:
            if self.process.poll() is not None:
                check(False, f"sshd ended at once: {self.process.stderr.read()[-1500:]!r}")
            check(time.time() < deadline, "sshd did not let the test in within 20 seconds")
            time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def main():
    require("povray", "xargs", "parallel", "ssh", "ssh-keygen", "/usr/sbin/sshd", "ffmpeg", "ffprobe")
    user = subprocess.run(["id", "-un"], capture_output=True, text=True, check=True).stdout.strip()
    with tempfile.TemporaryDirectory() as top:
        serial_folder = job_folder(top, "serial")
        serial_time, serial = render(serial_folder, "./ball.sh", "serial")
        check(len(render.said) < 30, f"the serial run said {len(render.said)} lines: {render.said}")

        def single_renders():
            # The renderer's loop, with the clock held, draws what a single
            # render of a frame's include file draws.
            single = os.path.join(top, "single")
            os.mkdir(single)
            shutil.copy(os.path.join(EXAMPLES, "ball.pov"), single)
            for frame in (1, 6, 12):
                include = subprocess.run(["./ball.sh", "--include", str(frame)], cwd=serial_folder, capture_output=True,
                                         check=True).stdout
                with open(os.path.join(single, "anim.inc"), "wb") as f:
                    f.write(include)
                drawn = subprocess.run(["povray", "-D", "+q9", "+a0.30", "+x", "-p", "+ft", "+w320", "+h240", "+Iball.pov",
                                        "+Oone.tga"], cwd=single, capture_output=True, env=dict(os.environ, HOME=single))
                check(drawn.returncode == 0, f"a single render of frame {frame}: {drawn.stderr[-800:]!r}")
                check(read_tga(os.path.join(single, "one.tga")) == serial[IMAGES[frame - 1]],
                      f"frame {frame} of the renderer's loop differs from a single render")
            print(f"serially, in {len(render.said)} lines: the images of single renders of the frames")

        def side_by_side():
            jobs_time, jobs = render(job_folder(top, "jobs"), "./ball.sh -j 4", "-j 4")
            check(jobs == serial, "-j 4 drew other images than the serial run")
            print(f"-j 4 drew the same 12 images; wall time serial / -j 4: {serial_time / jobs_time:.2f}")

        def a_video():
            video = subprocess.run(["ffmpeg", "-loglevel", "error", "-framerate", "12", "-i", "BALL%03d.tga", "-pix_fmt",
                                    "yuv420p", "ball.mp4"], cwd=serial_folder, capture_output=True, timeout=300)
            check(video.returncode == 0, f"ffmpeg failed: {video.stderr[-1500:]!r}")
            counted = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                      "stream=nb_read_frames", "-of", "csv=p=0", "ball.mp4"], cwd=serial_folder,
                                     capture_output=True, text=True, timeout=300).stdout.strip()
            check(counted == "12", f"ffprobe counts {counted!r} frames in the video")
            print("ffmpeg made a video of the 12 frames")

        def an_odd_folder_then_a_changed_value():
            # The renderer reads each of its arguments as options again: a
            # folder and a scene named with blanks, quotes, = ; # and a letter
            # past ASCII must still reach it whole.
            odd_folder = job_folder(top, "My Renders 'é' ;=#", scene="it's=b;#.pov")
            _, odd = render(odd_folder, "./ball.sh", "an odd folder")
            for name in IMAGES:
                check(odd[name] == serial[name], f"{name} in a folder with an odd name differs from the serial run's")
            print("in a folder named \"My Renders 'é' ;=#\", with a scene named \"it's=b;#.pov\": the same 12 images")
            # Written again with SPIN's mid value changed, which moves frames 2
            # to 5: a run renders those again, and leaves the others as they were.
            with open(os.path.join(EXAMPLES, "ball-answers.txt")) as f:
                changed = f.read().replace("ball.bat", "ball.sh").replace("ball.pov", "it's=b;#.pov", 1)
            write_script(BINARY, odd_folder, changed.replace("\n45\n", "\n90\n"))
            times = {name: os.stat(os.path.join(odd_folder, name)).st_mtime_ns for name in IMAGES}
            _, again = render(odd_folder, "./ball.sh", "a run after a changed value")
            moved = [name for name in IMAGES if os.stat(os.path.join(odd_folder, name)).st_mtime_ns != times[name]]
            check(moved == IMAGES[1:5], f"after SPIN's mid value changed, these were rendered again: {moved}")
            check([name for name in IMAGES if again[name] != serial[name]] == IMAGES[1:5],
                  "after SPIN's mid value changed, other images than frames 2 to 5 differ")
            print("written again with a changed value, the script rendered just the 4 frames whose values changed")

        def stopped():
            stopped_folder = job_folder(top, "stopped")
            started = subprocess.Popen(["./ball.sh"], cwd=stopped_folder, env=dict(os.environ, HOME=stopped_folder),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.time() + 60
            while time.time() < deadline and not renderers_in(stopped_folder):
                time.sleep(0.02)
            check(renderers_in(stopped_folder), "no renderer started")
            started.send_signal(signal.SIGTERM)  # to the script alone, as scancel sends it
            started.wait(timeout=30)
            deadline = time.time() + 2
            while time.time() < deadline and renderers_in(stopped_folder):
                time.sleep(0.02)
            check(not renderers_in(stopped_folder), "a renderer still ran 2 s after SIGTERM to the script")
            check(started.returncode == -signal.SIGTERM, f"the script ended with {started.returncode}")
            check(not private_folders(stopped_folder), "private folders left")
            print("SIGTERM to the script alone: its renderer was gone within 2 s, and nothing was left")

        def under_xargs():
            parallel_time, side_by_side = render(job_folder(top, "xargs"), "seq 1 12 | xargs -P 4 -n 1 ./ball.sh",
                                                 "xargs -P 4")
            for name in IMAGES:
                check(side_by_side[name] == serial[name], f"{name} under xargs -P 4 differs from the serial run's")
            print(f"xargs -P 4 drew the same 12 images; wall time serial / xargs -P 4: {serial_time / parallel_time:.2f}")

        def through_gnu_parallel():
            sshd = Sshd(top)
            try:
                folder = job_folder(top, "parallel")
                logins = f"1/{user}@127.0.0.1,1/{user}@localhost"
                _, spread = render(folder, f"parallel --ssh {sshd.ssh} -S {logins} --wd {folder} --env HOME "
                                   "--joblog jobs.txt ./ball.sh ::: $(seq 1 12)", "GNU parallel over two logins")
                with open(os.path.join(folder, "jobs.txt")) as f:
                    hosts = {line.split("\t")[1] for line in f.read().splitlines()[1:]}
                check(hosts == {f"{user}@127.0.0.1", f"{user}@localhost"}, f"the frames went to {hosts}")
                for name in IMAGES:
                    check(spread[name] == serial[name], f"{name} from GNU parallel differs from the serial run's")
            finally:
                sshd.stop()
            print("GNU parallel spread the frames over two ssh logins sharing the folder: the same 12 images")

        run_cases([
            ("the renderer's loop draws what single renders of the frames draw", single_renders),
            ("-j 4 draws the serial run's images", side_by_side),
            ("ffmpeg makes a video of the frames", a_video),
            ("a folder and a scene of odd names, then a changed value", an_odd_folder_then_a_changed_value),
            ("SIGTERM to the script alone", stopped),
            ("xargs -P 4", under_xargs),
            ("GNU parallel over two ssh logins", through_gnu_parallel),
        ])

if __name__ == "__main__":
    main()

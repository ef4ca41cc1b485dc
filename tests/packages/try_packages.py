#!/usr/bin/env python3
"""The packages tried as a user would, after `cmake --workflow --preset
package` and `cmake --workflow --preset package-windows`:

- `cmake --install` into a scratch prefix, without root; the installed
  program writes the example's script from the installed example answers,
  `man -w` finds the installed page, and the installed README's pictures
  are where its links point;
- the Debian package passes lintian without an error, is installed with
  apt, `man -w framewise` finds its page, the installed program writes the
  example's script, and apt removes it again (as root only; otherwise it
  is unpacked with dpkg-deb -x into a scratch root);
- the Windows zip holds the program, the README for Windows users, the
  license and the example with CR LF line ends, and its framewise.exe under Wine writes
  the same script as the POSIX build, byte for byte.

Usage: try_packages.py BUILD_FOLDER WINDOWS_BUILD_FOLDER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
faults = []


def check(condition, message):
    if not condition:
        faults.append(message)
        print("FAILED:", message)
    return condition


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, timeout=300, **kwargs)


def example_script(command, examples):
    """The script the program writes from the example answers in `examples`."""
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ball.pov", "ball-answers.txt"):
            shutil.copy(os.path.join(examples, name), folder)
        with open(os.path.join(folder, "ball-answers.txt"), "rb") as answers:
            done = run(command, stdin=answers, cwd=folder)
        check(done.returncode == 0, f"{command[-1]} ended with {done.returncode}: {done.stderr!r}")
        path = os.path.join(folder, "ball.bat")
        if not check(os.path.exists(path), f"{command[-1]} wrote no ball.bat"):
            return b""
        with open(path, "rb") as f:
            return f.read()


def render_example(command, examples):
    """The installed example rendered as a Linux user would: the shell
    script from the installed answers, run with Debian's POV-Ray."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(examples, "ball.pov"), folder)
        with open(os.path.join(examples, "ball-answers.txt"), "rb") as f:
            answers = f.read().replace(b"ball.bat", b"ball.sh")
        done = run(command + ["--shell=sh"], input=answers, cwd=folder)
        if not check(done.returncode == 0, f"{command[-1]} --shell=sh ended with {done.returncode}"):
            return
        done = run(["./ball.sh"], cwd=folder, env=dict(os.environ, HOME=folder))
        check(done.returncode == 0, f"the installed example's ball.sh failed: {done.stderr[-1500:]!r}")
        images = sorted(n for n in os.listdir(folder) if n.endswith(".tga"))
        check(images == ["BALL%03d.tga" % n for n in range(12)], f"the installed example rendered {images}")
        for image in images:
            with open(os.path.join(folder, image), "rb") as f:
                head = f.read(18)
            check(len(head) == 18 and head[2] == 2 and head[12:16] == bytes([64, 1, 240, 0]),
                  f"{image} is no 320 by 240 true-colour Targa image")


def try_install(build, expected):
    with tempfile.TemporaryDirectory() as prefix:
        done = run(["cmake", "--install", build, "--prefix", prefix])
        check(done.returncode == 0, f"cmake --install failed: {done.stderr!r}")
        docs = os.path.join(prefix, "share", "doc", "framewise")
        for name in ("README.md", "LICENSE", "examples/ball.pov", "examples/ball-answers.txt"):
            check(os.path.exists(os.path.join(docs, name)), f"cmake --install put no {name} into {docs}")
        # The installed README's pictures and pages are where its links point.
        with open(os.path.join(docs, "README.md")) as f:
            for link in re.findall(r"\]\(([^):]+)\)", f.read()):
                check(os.path.exists(os.path.join(docs, link)), f"the installed README's link {link} is missing")
        check(example_script([os.path.join(prefix, "bin", "framewise")], os.path.join(docs, "examples")) == expected,
              "the program installed by cmake --install wrote another script")
        found = run(["man", "-w", "framewise"], env=dict(os.environ, MANPATH=os.path.join(prefix, "share", "man")))
        check(found.stdout.decode().strip().endswith("man1/framewise.1.gz"), f"man -w found {found.stdout!r}")
        installed = set()
        for top, _, files in os.walk(prefix):
            installed |= {os.path.relpath(os.path.join(top, f), prefix) for f in files}
        check(not any("test" in f or "fuzz" in f or "bench" in f for f in installed),
              f"tests, fuzzer or benchmarks were installed: {sorted(installed)}")


def try_deb(build, version, expected):
    deb = os.path.join(build, f"framewise_{version}_amd64.deb")
    if not check(os.path.exists(deb), f"no {deb}"):
        return
    report = run(["lintian", "-I", "--pedantic", deb]).stdout.decode()
    print(report, end="")
    check(not any(line.startswith("E:") for line in report.splitlines()), "lintian reports errors")
    fields = run(["dpkg-deb", "-f", deb, "Section", "Depends"]).stdout.decode()
    check("Section: utils" in fields and "libc6" in fields, f"the package's fields: {fields!r}")

    if os.geteuid() == 0 and shutil.which("apt-get"):
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        done = run(["apt-get", "install", "-y", "--no-install-recommends", os.path.abspath(deb)], env=env)
        if check(done.returncode == 0, f"apt-get install failed: {done.stderr[-1500:]!r}"):
            try:
                found = run(["man", "-w", "framewise"]).stdout.decode().strip()
                check(found == "/usr/share/man/man1/framewise.1.gz", f"man -w framewise found {found!r}")
                check(example_script(["/usr/bin/framewise"], "/usr/share/doc/framewise/examples") == expected,
                      "the program installed from the package wrote another script")
                render_example(["/usr/bin/framewise"], "/usr/share/doc/framewise/examples")
            finally:
                done = run(["apt-get", "remove", "-y", "framewise"], env=env)
                check(done.returncode == 0 and not os.path.exists("/usr/bin/framewise"), "apt-get remove failed")
        return
    with tempfile.TemporaryDirectory() as root:
        check(run(["dpkg-deb", "-x", deb, root]).returncode == 0, "dpkg-deb -x failed")
        found = run(["man", "-w", "framewise"], env=dict(os.environ, MANPATH=os.path.join(root, "usr/share/man")))
        check(found.stdout.decode().strip().endswith("man1/framewise.1.gz"), f"man -w found {found.stdout!r}")
        check(example_script([os.path.join(root, "usr/bin/framewise")],
                             os.path.join(root, "usr/share/doc/framewise/examples")) == expected,
              "the program unpacked from the package wrote another script")
        render_example([os.path.join(root, "usr/bin/framewise")], os.path.join(root, "usr/share/doc/framewise/examples"))


def try_zip(windows_build, version, expected):
    path = os.path.join(windows_build, f"framewise-{version}-win64.zip")
    if not check(os.path.exists(path), f"no {path}"):
        return
    top = f"framewise-{version}-win64/"
    texts = ["README.txt", "LICENSE.txt", "examples/ball.pov", "examples/ball-answers.txt", "examples/ball-keys.toml"]
    with tempfile.TemporaryDirectory() as folder:
        with zipfile.ZipFile(path) as z:
            names = {n for n in z.namelist() if not n.endswith("/")}
            check(names == {top + n for n in texts + ["framewise.exe"]}, f"the zip holds {sorted(names)}")
            z.extractall(folder)
        with open(os.path.join(folder, top, "README.txt"), "rb") as f:
            readme = f.read()
        check(b"console window" in readme and b"cmake" not in readme,
              "the zip's README.txt is not the one for Windows users")
        for name in texts:
            with open(os.path.join(folder, top, name), "rb") as f:
                text = f.read()
            check(text.count(b"\n") > 0 and text.count(b"\n") == text.count(b"\r\n"),
                  f"{name} in the zip has line ends other than CR LF")
        program = os.path.join(folder, top, "framewise.exe")
        script = example_script([os.path.join(SOURCE, "cmake", "wine-run"), program],
                                os.path.join(folder, top, "examples"))
        check(script == expected, "the zip's framewise.exe under Wine wrote another script than the POSIX build")


def project_version(build):
    """The version the build gave the packages, as the project states it."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise SystemExit(f"no project version in {build}")


def main():
    build, windows_build = (os.path.abspath(a) for a in sys.argv[1:3])
    version = project_version(build)
    # What the build itself writes from the example in the source tree.
    expected = example_script([os.path.join(build, "framewise")], os.path.join(SOURCE, "examples"))
    check(expected.startswith(b"\r\nREM You have directed Framewise"), "the build wrote no example script")
    try_install(build, expected)
    try_deb(build, version, expected)
    try_zip(windows_build, version, expected)
    if faults:
        sys.exit(1)
    print("the install tree, the Debian package and the Windows zip work as a user would use them")


if __name__ == "__main__":
    main()

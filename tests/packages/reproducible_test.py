#!/usr/bin/env python3
"""The packages are reproducible: the Debian package and the Windows zip,
built from two clones of the same commit in different folders, a few seconds
apart and under different umasks, are the same bytes, their members sorted. Where they differ, the
members that differ are named.

Usage: reproducible_test.py [REPOSITORY]   (default: the one holding this file)"""
import os
import subprocess
import sys
import tempfile
import time
import zipfile

PACKAGES = (("package", "build-package", "DEB", ".deb"), ("windows", "build-windows", "ZIP", ".zip"))


def run(command, cwd, environment, mask):
    done = subprocess.run(command, cwd=cwd, env=environment, capture_output=True, text=True,
                          preexec_fn=lambda: os.umask(mask))
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed in {cwd}:\n{done.stdout[-3000:]}{done.stderr[-3000:]}")


def build(repository, folder, mask):
    """Clones the commit into `folder` and makes both packages there, under
    the umask `mask`."""
    run(["git", "clone", "-q", repository, folder], None, dict(os.environ), mask)
    environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    made = {}
    for preset, binary_dir, generator, suffix in PACKAGES:
        run(["cmake", "--preset", preset, "-DBUILD_TESTING=OFF"], folder, environment, mask)
        run(["cmake", "--build", binary_dir, "-j2"], folder, environment, mask)
        run(["cpack", "-G", generator], os.path.join(folder, binary_dir), environment, mask)
        found = [n for n in os.listdir(os.path.join(folder, binary_dir)) if n.endswith(suffix)]
        made[suffix] = os.path.join(folder, binary_dir, found[0])
    return made


def deb_members(path, work):
    """The .deb's members and the files inside its two archives."""
    os.makedirs(work)
    subprocess.run(["ar", "x", path], cwd=work, check=True)
    members = {}
    for name in sorted(os.listdir(work)):
        with open(os.path.join(work, name), "rb") as f:
            members[name] = f.read()
        if ".tar" in name:
            listing = subprocess.run(["tar", "tvf", name], cwd=work, capture_output=True, check=True).stdout
            members[name + " (listing)"] = listing
    return members


def zip_members(path, _):
    with zipfile.ZipFile(path) as z:
        return {info.filename: (info.date_time, z.read(info)) for info in z.infolist()}


def main():
    repository = sys.argv[1] if len(sys.argv) > 1 else \
        subprocess.run(["git", "rev-parse", "--show-toplevel"], cwd=os.path.dirname(os.path.abspath(__file__)),
                       capture_output=True, text=True, check=True).stdout.strip()
    with tempfile.TemporaryDirectory() as top:
        first = build(repository, os.path.join(top, "a"), 0o022)
        time.sleep(2)
        second = build(repository, os.path.join(top, "second", "clone", "elsewhere"), 0o077)
        faults = []
        with zipfile.ZipFile(first[".zip"]) as z:
            names = z.namelist()
        data = subprocess.run(f"ar p {first['.deb']} data.tar.gz | tar tzf -", shell=True, capture_output=True,
                              text=True, check=True).stdout.split()
        for label, listed in (("zip", names), ("deb's data", data)):
            if listed != sorted(listed):
                faults.append(f"the {label} members are not sorted: {listed}")
        for suffix, members in ((".deb", deb_members), (".zip", zip_members)):
            with open(first[suffix], "rb") as a, open(second[suffix], "rb") as b:
                if a.read() == b.read():
                    continue
            ours = members(first[suffix], os.path.join(top, "x1" + suffix))
            theirs = members(second[suffix], os.path.join(top, "x2" + suffix))
            differing = sorted(n for n in set(ours) | set(theirs) if ours.get(n) != theirs.get(n))
            faults.append(f"the {suffix} files differ, in: {', '.join(differing)}")
    for fault in faults:
        print("FAILED:", fault)
    if faults:
        sys.exit(1)
    print("two builds of one commit, in different folders, at different times and under umasks 022 and 077, "
          "gave the same .deb and the same .zip, byte for byte")


if __name__ == "__main__":
    main()

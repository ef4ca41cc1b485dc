#!/usr/bin/env python3
"""The folders of src/ form layers, read from their #include lines: flow on
top; dialogue and output beside each other; below them schedule and job;
shared (what both use: the texts' placeholders, number formatting, line
ends, the end of the input), which knows no job; platform at the bottom. A folder may include only
itself and the folders listed for it, so the folders have no cycle. The
lists are the uses the code has, no more: a use listed that no file makes
fails too, so that every new dependency is a decision taken here.

Usage: include_layers_test.py SOURCE_FOLDER"""
import os
import re
import sys

MAY_INCLUDE = {
    "flow": {"dialogue", "output", "shared", "schedule", "job", "platform"},
    "dialogue": {"shared", "job", "platform"},
    "output": {"shared", "schedule", "job", "platform"},
    "shared": {"platform"},
    "schedule": {"job"},
    "job": set(),
    "platform": set(),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def files_of(folder):
    """Every file of a layer, its subfolders' included, in a fixed order."""
    for top, folders, names in os.walk(folder):
        folders.sort()
        for name in sorted(names):
            yield os.path.join(top, name)


def main():
    src = sys.argv[1]
    faults = []
    used = {folder: set() for folder in MAY_INCLUDE}
    for folder in sorted(os.listdir(src)):
        if folder not in MAY_INCLUDE:
            faults.append(f"src/{folder} has no place among the layers")
            continue
        for path in files_of(os.path.join(src, folder)):
            shown = os.path.relpath(path, os.path.dirname(src.rstrip("/")))
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                other = included.split("/")[0] if "/" in included else None
                if other is None:
                    faults.append(f"{shown} includes {included} without its folder")
                elif other != folder and other not in MAY_INCLUDE[folder]:
                    faults.append(f"{shown} includes {included}: {folder} may not use {other}")
                elif other != folder:
                    used[folder].add(other)
    for folder, allowed in sorted(MAY_INCLUDE.items()):
        for other in sorted(allowed - used[folder]):
            faults.append(f"{folder} may use {other}, but no file of it does: take it off the list")
    if faults:
        print("\n".join(faults))
        sys.exit(1)
    print("every #include points down the layers")


if __name__ == "__main__":
    main()

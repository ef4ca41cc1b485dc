#!/usr/bin/env python3
"""The manual page as installed passes mandoc's lint at warning level.

Usage: manual_page_test.py framewise.1"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peers"))
from peer_support import require  # noqa: E402


def main():
    require("mandoc")
    run = subprocess.run(["mandoc", "-T", "lint", "-W", "warning", sys.argv[1]], capture_output=True, text=True)
    if run.returncode != 0 or run.stdout or run.stderr:
        print(run.stdout + run.stderr)
        sys.exit(1)
    print("the manual page is lint-clean")


if __name__ == "__main__":
    main()

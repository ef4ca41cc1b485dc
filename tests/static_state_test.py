#!/usr/bin/env python3
"""Nothing of the program's own that can change lives in static storage,
but for what the signal handlers must find. Read off the linked
program: every object of namespace framewise in the writable data (.data)
or the zeroed data (.bss), thread-local ones included, must be one of those below, each with its reason.
Constants (.rodata, .data.rel.ro) pass.

Usage: static_state_test.py PROGRAM"""
import re
import subprocess
import sys

# The only mutable state with static storage, all in platform: a signal
# handler can reach nothing else.
ALLOWED = {
    "framewise::(anonymous namespace)::colours_changed": "the handler resets the colours the screen clear set",
    "framewise::(anonymous namespace)::mode_changed": "the handler gives back the mode the key wait left",
    "framewise::(anonymous namespace)::found_mode": "the mode the handler gives back",
    "framewise::(anonymous namespace)::signals_caught": "the handler is installed once, at the first change",
    "framewise::(anonymous namespace)::line_open": "the handler gives the shell's prompt a line of its own",
    "framewise::(anonymous namespace)::unfinished_noted": "the handler removes a script written only in part",
    "framewise::(anonymous namespace)::unfinished_path": "the temporary name of that script",
}

LINE = re.compile(r"^[0-9a-f]+ .{7} (\S+)\s+[0-9a-f]+\s+(.*)$")


def main():
    table = subprocess.run(["objdump", "-t", "-C", sys.argv[1]], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in table.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        section, name = match.groups()
        if section in (".data", ".bss", ".tdata", ".tbss") and "framewise::" in name:
            found.add(name.strip())
    unexpected = sorted(found - ALLOWED.keys())
    for name in unexpected:
        print(f"mutable static state: {name}")
    if unexpected:
        sys.exit(1)
    print(f"mutable static state only where a signal handler needs it: {len(found)} objects")


if __name__ == "__main__":
    main()

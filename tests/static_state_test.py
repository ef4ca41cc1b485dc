#!/usr/bin/env python3
"""Nothing of the program's own that can change lives in static storage,
but for what the signal handlers must find. Read off the linked program,
the Linux build's (ELF) or the Windows build's (PE): every object of
namespace framewise in the writable data (.data) or the zeroed data (.bss),
thread-local ones included, must be one of those below, each with its
reason. Constants (.rodata, .rdata, .data.rel.ro) pass. A program in which
none of the allowed objects is found fails too: the table would then be
read wrongly.

Usage: static_state_test.py PROGRAM"""
import re
import shutil
import subprocess
import sys

# The only mutable state with static storage, all in platform: a signal
# handler (the console's break handler on Windows) can reach nothing else.
ALLOWED = {
    "framewise::(anonymous namespace)::colours_changed": "the handler resets the colours the screen clear set",
    "framewise::(anonymous namespace)::mode_changed": "the handler gives back the mode the key wait left",
    "framewise::(anonymous namespace)::found_mode": "the mode the handler gives back",
    "framewise::(anonymous namespace)::signals_caught": "the handler is installed once, at the first change",
    "framewise::(anonymous namespace)::line_open": "the handler gives the shell's prompt a line of its own",
    "framewise::(anonymous namespace)::unfinished_noted": "the handler removes a script written only in part",
    "framewise::(anonymous namespace)::unfinished_path": "the temporary name of that script",
    "framewise::(anonymous namespace)::found_attributes": "the console's colours the break handler gives back",
    "framewise::(anonymous namespace)::attributes_kept": "whether the break handler has colours to give back",
}

WRITABLE = (".data", ".bss", ".tdata", ".tbss")
ELF_LINE = re.compile(r"^[0-9a-f]+ .{7} (\S+)\s+[0-9a-f]+\s+(.*)$")
# A COFF symbol: its section by number from 1, its (mangled) name.
PE_LINE = re.compile(r"^\[\s*\d+\]\(sec\s+(\d+)\).*\(nx \d+\) 0x[0-9a-f]+ (\S+)$")
PE_SECTION = re.compile(r"^\s*(\d+) (\S+)\s")


def elf_objects(program):
    table = subprocess.run(["objdump", "-t", "-C", program], capture_output=True, text=True, check=True).stdout
    for line in table.splitlines():
        match = ELF_LINE.match(line)
        if match:
            yield match.group(1), match.group(2).strip()


def pe_objects(program):
    objdump = shutil.which("x86_64-w64-mingw32-objdump") or "objdump"
    headers = subprocess.run([objdump, "-h", program], capture_output=True, text=True, check=True).stdout
    sections = {int(m.group(1)) + 1: m.group(2) for m in map(PE_SECTION.match, headers.splitlines()) if m}
    table = subprocess.run([objdump, "-t", program], capture_output=True, text=True, check=True).stdout
    symbols = [(sections.get(int(m.group(1)), "?"), re.sub(r"\.lto_priv\.\d+$", "", m.group(2)))
               for m in map(PE_LINE.match, table.splitlines()) if m]
    names = subprocess.run(["c++filt"], input="\n".join(name for _, name in symbols), capture_output=True, text=True,
                           check=True).stdout.splitlines()
    return [(section, name) for (section, _), name in zip(symbols, names)]


def main():
    program = sys.argv[1]
    with open(program, "rb") as f:
        portable = f.read(2) == b"MZ"
    found = {name for section, name in (pe_objects(program) if portable else elf_objects(program))
             if section in WRITABLE and "framewise::" in name}
    unexpected = sorted(found - ALLOWED.keys())
    for name in unexpected:
        print(f"mutable static state: {name}")
    if not found & ALLOWED.keys():
        print("none of the allowed objects found: the symbol table was not read")
    if unexpected or not found & ALLOWED.keys():
        sys.exit(1)
    print(f"mutable static state only where a signal handler needs it: {len(found)} objects")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""What the program exports to a module it loads, and makes sure to hold.

  module-exports.py MODULE EXPORTS_LIST NEEDS_RSP ARCHIVE...

MODULE is the linked module; the ARCHIVEs are the static layers the program is linked from. Writes
EXPORTS_LIST, a dynamic list (ld --dynamic-list) of
  - every symbol the module leaves undefined that the archives define, and
  - every inline or template entity (weak or unique) the module and the archives both define, so that
    the module binds to the program's copy and each has one instance;
and NEEDS_RSP, compiler arguments that make the program link in the first kind (-u), which it may not
use itself. Files are rewritten only when their content changes, so the program is not relinked for
nothing.
"""
import os
import subprocess
import sys


def nm(*args):
    return subprocess.run(['nm', '--format=posix', *args], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path) as f:
            if f.read() == text:
                return
    with open(path, 'w') as f:
        f.write(text)


def main():
    module, exports_path, needs_path, *archives = sys.argv[1:]
    undefined, vague = set(), set()
    for line in nm('-D', module):
        fields = line.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind in 'Uw':
            undefined.add(name.split('@')[0])
        elif kind in 'WVu':
            vague.add(name.split('@')[0])
    defined = set()
    for line in nm('--defined-only', *archives):
        fields = line.split()
        # Members are announced as "archive[member.o]:".
        if len(fields) >= 2 and not fields[0].endswith(':') and fields[1] not in 'tdbrn':
            defined.add(fields[0])
    needed = sorted(undefined & defined)
    shared = sorted(vague & defined)
    if not needed:
        sys.exit('module-exports.py: the module uses nothing of the program: ' + module)
    exports = '{\n' + ''.join(f'  "{name}";\n' for name in sorted(set(needed) | set(shared))) + '};\n'
    write_if_changed(exports_path, exports)
    write_if_changed(needs_path, ''.join(f'-Wl,--undefined={name}\n' for name in needed))


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Checks the shipped game library's dynamic symbol table: exactly the JNI entries.

    check_exports.py LIBRARY ENTRIES_SOURCE [--none]

The defined symbols of LIBRARY's dynamic table (nm -D) must be exactly JNI_OnLoad and the Java_*
entries that ENTRIES_SOURCE (platform/src/JniExports.cpp) exports with QX_JNI_EXPORT; with --none
(a build without the JDK, which has no entries) the table must hold no defined symbol at all.
"""
import re
import subprocess
import sys


def main():
    args = [a for a in sys.argv[1:] if a != "--none"]
    if len(args) != 2:
        print(__doc__)
        return 2
    library, source = args
    with open(source, encoding="utf-8") as f:
        code = f.read()
    expected = set() if "--none" in sys.argv else set(
        re.findall(r"QX_JNI_EXPORT\s+[\w\s\*]*?\bJNICALL\s+(\w+)\s*\(", code))
    if "--none" not in sys.argv and ("JNI_OnLoad" not in expected or not any(n.startswith("Java_") for n in expected)):
        print("check_exports: no JNI entries found in %s" % source)
        return 1
    out = subprocess.run(["nm", "-D", "--defined-only", "--format=posix", library], capture_output=True, text=True)
    if out.returncode != 0:
        print("check_exports: nm failed on %s:\n%s" % (library, out.stderr))
        return 1
    found = {line.split()[0] for line in out.stdout.splitlines() if line.strip()}
    extra = sorted(found - expected)
    missing = sorted(expected - found)
    for name in extra[:40]:
        print("exported but not an entry: %s" % name)
    if len(extra) > 40:
        print("... and %d more" % (len(extra) - 40))
    for name in missing:
        print("entry not exported: %s" % name)
    if extra or missing:
        return 1
    print("exports: %s exports exactly its %d JNI entries" % (library, len(expected)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

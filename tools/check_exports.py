#!/usr/bin/env python3
"""Checks the shipped game library: exactly the JNI entries, no sanitizer and no test support.

    check_exports.py LIBRARY ENTRIES_SOURCE [--none] [--instrumented]

The defined symbols of LIBRARY's dynamic table (nm -D) must be exactly JNI_OnLoad and the Java_*
entries that ENTRIES_SOURCE (platform/src/JniExports.cpp) exports with QX_JNI_EXPORT; with --none
(a build without the JDK, which has no entries) the table must hold no defined symbol at all.
The library must not reference a sanitizer's runtime (__asan_, __ubsan_, __tsan_, __msan_,
__sanitizer_) nor hold the test support (the qxtest namespace, the test framework): an
instrumented or test build is not the library an application loads.
With --instrumented (a sanitizer tree's own library) the check passes only when it refuses the
library as instrumented, so the refusal itself is tested.
"""
import re
import subprocess
import sys


SANITIZER_PREFIXES = ("__asan_", "__ubsan_", "__tsan_", "__msan_", "__sanitizer_")
TEST_SUPPORT_MARKS = ("qxtest::", "testing::")


def nm(args, library):
    out = subprocess.run(["nm"] + args + [library], capture_output=True, text=True)
    return out.returncode, out.stdout, out.stderr


def build_faults(library):
    """The sanitizer references and test-support symbols the library carries."""
    faults = []
    code, undefined, err = nm(["-D", "--undefined-only", "--format=posix"], library)
    if code != 0:
        return ["nm failed on %s:\n%s" % (library, err)]
    instrumented = sorted({line.split()[0] for line in undefined.splitlines()
                           if line.strip() and line.split()[0].startswith(SANITIZER_PREFIXES)})
    if instrumented:
        faults.append("instrumented: references %d sanitizer symbols (%s ...)" % (len(instrumented), instrumented[0]))
    code, symbols, _ = nm(["-C", "--defined-only"], library)  # the full table; a stripped library has none
    if code == 0:
        marked = sorted({line.split(" ", 2)[-1] for line in symbols.splitlines()
                         if any(mark in line for mark in TEST_SUPPORT_MARKS)})
        if marked:
            faults.append("holds the test support: %d symbols (%s ...)" % (len(marked), marked[0]))
    return faults


def main():
    if "--instrumented" in sys.argv:
        args = [a for a in sys.argv[1:] if a.startswith("--") is False]
        if len(args) != 2:
            print(__doc__)
            return 2
        faults = build_faults(args[0])
        if any(f.startswith("instrumented") for f in faults):
            print("exports: %s is refused as instrumented, as it must be" % args[0])
            return 0
        print("exports: %s is a sanitizer tree's library, yet the check did not refuse it" % args[0])
        return 1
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
    faults = build_faults(library)
    for fault in faults:
        print("%s: %s" % (library, fault))
    if extra or missing or faults:
        return 1
    print("exports: %s exports exactly its %d JNI entries" % (library, len(expected)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Sorts the includes of the project's sources by one rule.

    sort_includes.py [--check] [FILE_OR_FOLDER ...]

With no argument: every .h and .cpp of Classes, engine, platform, tests, fuzz, bench and tools.
A group is a run of #include lines (blank lines between them belong to it; any other line ends it).
Each group is written as: the file's own header first (in a .cpp, the quoted include of its first
group whose name, without folder and extension, is the longest start of the file's own name:
"QX_RoleData.h" for QX_RoleDataMessages.cpp), then the <system> includes, then the "project"
includes, each part sorted by its path (byte order) and the parts apart by one blank line; an
include named twice in a group is kept once. A trailing comment stays with its line.
--check changes nothing and names the files it would change (exit 1 when there are any).
"""
import os
import re
import sys

FOLDERS = ["Classes", "engine", "platform", "tests", "fuzz", "bench", "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"](.*)$')


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


def sort_group(lines, own_stem):
    own, system, project, seen = [], [], [], set()
    for line in lines:
        m = INCLUDE.match(line)
        key = (m.group(1), m.group(2))
        if key in seen:
            continue
        seen.add(key)
        text = "#include %s%s%s%s" % (m.group(1), m.group(2), ">" if m.group(1) == "<" else '"', m.group(3).rstrip())
        if m.group(1) == "<":
            system.append((m.group(2), text))
        else:
            project.append((m.group(2), text))
    if own_stem is not None:
        best = None
        for path, text in project:
            s = stem(path)
            if own_stem.startswith(s) and (best is None or len(s) > len(stem(best[0]))):
                best = (path, text)
        if best is not None:
            project.remove(best)
            own.append(best)
    out = []
    for part in (own, sorted(system), sorted(project)):
        if not part:
            continue
        if out:
            out.append("")
        out.extend(text for _, text in part)
    return out


def sort_text(text, path):
    lines = text.split("\n")
    out, i, first = [], 0, True
    own_stem = stem(path) if path.endswith(".cpp") else None
    while i < len(lines):
        if not INCLUDE.match(lines[i]):
            out.append(lines[i])
            i += 1
            continue
        j, last = i, i
        while j < len(lines) and (INCLUDE.match(lines[j]) or lines[j].strip() == ""):
            if INCLUDE.match(lines[j]):
                last = j
            j += 1
        group = [l for l in lines[i:last + 1] if l.strip()]
        out.extend(sort_group(group, own_stem if first else None))
        first = False
        i = last + 1
    return "\n".join(out)


def sources(args, root):
    targets = args or [os.path.join(root, f) for f in FOLDERS]
    for t in targets:
        if os.path.isfile(t):
            yield t
            continue
        for base, dirs, files in os.walk(t):
            dirs[:] = sorted(d for d in dirs if not d.startswith("build") and d != "seeds")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(base, name)


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    changed = []
    for path in sources(args, root):
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        new = sort_text(text, path)
        if new != text:
            changed.append(os.path.relpath(path, root))
            if not check:
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(new)
    for name in changed:
        print(("would sort " if check else "sorted ") + name)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())

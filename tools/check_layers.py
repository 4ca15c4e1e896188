#!/usr/bin/env python3
"""Checks the layers of the build: the core (Classes/Common) cannot reach the game.

    check_layers.py BUILD_DIR

Reads BUILD_DIR/compile_commands.json. Every source of Classes/Common must compile with an include
path of Classes/Common and the engine only, and every source of Classes/Game with the game's own
folders, Classes/Common and the engine (folders outside the source tree, the system's and the JDK's,
do not count). Then one source of the core is compiled as the build compiles it (syntax only), once
as it is (it must compile) and once with a game header forced in (QX_ResWindow.h, the base window):
that compile must fail because the header is not found.
"""
import json
import os
import shlex
import subprocess
import sys

GAME_HEADER = "QX_ResWindow.h"
CORE_PROBE = os.path.join("Classes", "Common", "QX_AppHooks.cpp")


def include_dirs(args, directory):
    out = []
    for i, a in enumerate(args):
        if a in ("-I", "-isystem", "-iquote") and i + 1 < len(args):
            out.append(args[i + 1])
        elif a.startswith("-I") and len(a) > 2:
            out.append(a[2:])
        elif a.startswith("-isystem") and len(a) > 8:
            out.append(a[8:])
    return [os.path.normpath(os.path.join(directory, d)) for d in out]


def allowed(root, folder, inside):
    rel = os.path.relpath(folder, root)
    if rel.startswith(".."):
        return True  # the system's and the JDK's headers
    return any(rel == p or rel.startswith(p + os.sep) for p in inside)


def syntax_only(args):
    """The compile command without its outputs, checking syntax only."""
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        out.append(a)
    return out + ["-fsyntax-only"]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    core_dir = os.path.join(root, "Classes", "Common") + os.sep
    game_dir = os.path.join(root, "Classes", "Game") + os.sep
    faults = []
    probe = None
    seen = {"core": 0, "game": 0}
    for e in entries:
        source = os.path.normpath(os.path.join(e["directory"], e["file"]))
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        if source.startswith(core_dir):
            layer, inside = "core", ["Classes/Common", "engine"]
        elif source.startswith(game_dir):
            layer, inside = "game", ["Classes/Game", "Classes/Common", "engine"]
        else:
            continue
        seen[layer] += 1
        for d in include_dirs(args, e["directory"]):
            if not allowed(root, d, [p.replace("/", os.sep) for p in inside]):
                faults.append("%s: the %s compiles with %s on its include path" % (
                    os.path.relpath(source, root), layer, os.path.relpath(d, root)))
        if source == os.path.join(root, CORE_PROBE):
            probe = (e["directory"], args)
    if seen["core"] == 0 or seen["game"] == 0 or probe is None:
        print("check_layers: the build's compile commands hold no core or game sources (or no %s)" % CORE_PROBE)
        return 1

    directory, args = probe
    plain = subprocess.run(syntax_only(args), cwd=directory, capture_output=True, text=True)
    if plain.returncode != 0:
        faults.append("%s does not compile with the core's own command:\n%s" % (CORE_PROBE, plain.stderr))
    reach = subprocess.run(syntax_only(args) + ["-include", GAME_HEADER], cwd=directory, capture_output=True,
                           text=True)
    if reach.returncode == 0:
        faults.append("%s compiles with the game header %s: the core reaches the game" % (CORE_PROBE, GAME_HEADER))
    elif GAME_HEADER not in reach.stderr or not ("not found" in reach.stderr or "No such file" in reach.stderr):
        faults.append("%s with %s fails for another reason than a header not found:\n%s" % (
            CORE_PROBE, GAME_HEADER, reach.stderr))

    for line in faults:
        print(line)
    if faults:
        return 1
    print("layers: %d core sources compile without the game's folders; the core cannot include %s" % (
        seen["core"], GAME_HEADER))
    return 0


if __name__ == "__main__":
    sys.exit(main())

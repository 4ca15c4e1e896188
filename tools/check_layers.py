#!/usr/bin/env python3
"""Checks the layers of the build: each layer reaches only itself and the layers below it.

    check_layers.py BUILD_DIR [LAYER ...]

With LAYER names (core, base, data, windows, top) only the sources of those layers are checked.

The layers, bottom up: the engine; the core (Classes/Common); the game's base (Classes/Game/ui/window,
ui/helpers, ui/feature); its data (Classes/Game/*/data); its windows (Classes/Game/*/windows, ui/rewards);
its top (ui/home, ui/devtools, login, top). Three checks:
 1. Every source compiles (BUILD_DIR/compile_commands.json) with the folders of its own layer and of
    the layers below on its include path, and no other folder of the source tree.
 2. No source or header of the game includes a header of a higher layer (a scan of the include lines,
    which also finds headers that nothing compiles yet).
 3. One source of each layer is compiled as the build compiles it (syntax only), once as it is (it must
    compile) and once with a header of the next layer up forced in: that compile must fail because the
    header is not found.
"""
import json
import os
import re
import shlex
import subprocess
import sys

LAYERS = ["core", "base", "data", "windows", "top"]
# Per layer: the folders (below the source root) its include path may hold besides the engine's.
INSIDE = {
    "core": ["Classes/Common"],
    "base": ["Classes/Common", "Classes/Game/ui/window", "Classes/Game/ui/helpers", "Classes/Game/ui/feature"],
}
# Per layer: a source compiled as the build does, and a header of the layer above that it must not reach.
PROBES = {
    "core": ("Classes/Common/QX_AppHooks.cpp", "QX_ResWindow.h"),
    "base": ("Classes/Game/ui/window/QX_BaseHooks.cpp", "QX_RoleData.h"),
    "data": ("Classes/Game/player/data/QX_RoleData.cpp", "QX_SceneGame.h"),
    "windows": ("Classes/Game/battle/windows/QX_SceneGame.cpp", "QX_SceneMain.h"),
}


def game_layer(rel):
    """The layer of a folder below Classes/Game (a path with / separators)."""
    parts = rel.split("/")
    if parts[0] == "ui" and len(parts) > 1 and parts[1] in ("window", "helpers", "feature"):
        return "base"
    if len(parts) > 1 and parts[1] == "data":
        return "data"
    if parts[0] in ("top", "login") or (parts[0] == "ui" and len(parts) > 1 and parts[1] in ("home", "devtools")):
        return "top"
    return "windows"


def layer_of(rel_path):
    """The layer of a file below the source root, or None when it is outside the layers."""
    rel_path = rel_path.replace(os.sep, "/")
    if rel_path.startswith("Classes/Common/"):
        return "core"
    if rel_path.startswith("Classes/Game/"):
        return game_layer(os.path.dirname(rel_path[len("Classes/Game/"):]))
    return None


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


def include_allowed(root, folder, layer):
    rel = os.path.relpath(folder, root).replace(os.sep, "/")
    if rel.startswith(".."):
        return True  # the system's and the JDK's headers
    if rel == "engine" or rel.startswith("engine/"):
        return True
    if layer == "core" or layer == "base":
        return any(rel == p or rel.startswith(p + "/") for p in INSIDE[layer])
    if rel == "Classes/Common":
        return True
    if not rel.startswith("Classes/Game/"):
        return False
    return LAYERS.index(game_layer(rel[len("Classes/Game/"):])) <= LAYERS.index(layer)


def scan_climbs(root):
    """Include lines of the game that name a header of a higher layer."""
    game = os.path.join(root, "Classes", "Game")
    headers, files = {}, []
    for dirpath, _, names in os.walk(game):
        for name in names:
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            files.append(rel)
            if name.endswith(".h"):
                headers[name] = rel
    faults = []
    for rel in sorted(files):
        layer = layer_of(rel)
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                target = headers.get(os.path.basename(m.group(1)))
                if target and LAYERS.index(layer_of(target)) > LAYERS.index(layer):
                    faults.append("%s:%d: the %s includes %s of the %s" % (rel, number, layer, target, layer_of(target)))
    return faults


def main():
    if len(sys.argv) < 2 or any(a not in LAYERS for a in sys.argv[2:]):
        print(__doc__)
        return 2
    build = sys.argv[1]
    wanted = sys.argv[2:] or LAYERS
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    faults = []
    seen = {layer: 0 for layer in LAYERS}
    probes = {}
    for e in entries:
        source = os.path.normpath(os.path.join(e["directory"], e["file"]))
        rel = os.path.relpath(source, root)
        layer = layer_of(rel)
        if layer is None or layer not in wanted:
            continue
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        seen[layer] += 1
        for d in include_dirs(args, e["directory"]):
            if not include_allowed(root, d, layer):
                faults.append("%s: the %s compiles with %s on its include path" % (
                    rel, layer, os.path.relpath(d, root)))
        for probe_layer, (probe, _) in PROBES.items():
            if rel.replace(os.sep, "/") == probe:
                probes[probe_layer] = (e["directory"], args)
    missing = [layer for layer in wanted if seen[layer] == 0] + [l for l in PROBES if l in wanted and l not in probes]
    if missing:
        print("check_layers: the build's compile commands hold no sources (or no probe) of: %s" % ", ".join(missing))
        return 1

    if wanted != ["core"]:
        faults += [f for f in scan_climbs(root) if f.split(": the ")[1].split(" ")[0] in wanted]

    for layer, (probe, above) in PROBES.items():
        if layer not in wanted:
            continue
        directory, args = probes[layer]
        plain = subprocess.run(syntax_only(args), cwd=directory, capture_output=True, text=True)
        if plain.returncode != 0:
            faults.append("%s does not compile with its own command:\n%s" % (probe, plain.stderr))
            continue
        reach = subprocess.run(syntax_only(args) + ["-include", above], cwd=directory, capture_output=True, text=True)
        if reach.returncode == 0:
            faults.append("%s compiles with %s forced in: the %s reaches the layer above" % (probe, above, layer))
        elif above not in reach.stderr or not ("not found" in reach.stderr or "No such file" in reach.stderr):
            faults.append("%s with %s fails for another reason than a header not found:\n%s" % (
                probe, above, reach.stderr))

    for line in faults:
        print(line)
    if faults:
        return 1
    print("layers: %s; no include climbs, and each layer's probe cannot include the header above it" % ", ".join(
        "%d %s sources" % (seen[layer], layer) for layer in wanted))
    return 0


if __name__ == "__main__":
    sys.exit(main())

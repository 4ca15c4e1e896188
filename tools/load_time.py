#!/usr/bin/env python3
"""The host's time to its first frame with each game library, side by side.

    load_time.py [--runs N] [--repetitions R] NAME=LIBRARY [NAME=LIBRARY ...]

Each run is a fresh process that does what the host does up to its first frame: loads the library
(dlopen, now, local), calls JNI_OnLoad, the renderer's native init with a 720 x 1280 surface and
one frame; the time from before the load to after the frame is the run's figure. Every repetition
runs each library N times, all runs shuffled together (interleaved); a repetition's figure for a
library is the mean of its runs. The report gives each library's median over the repetitions
(5 unless given) and its ratio to the first library's. Resources come from this source tree; each
run writes its settings into a temporary folder of its own.
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

CHILD = r"""
import ctypes, os, sys, time
t0 = time.perf_counter()
lib = ctypes.CDLL(sys.argv[1], mode=os.RTLD_NOW | os.RTLD_LOCAL)
lib.JNI_OnLoad(None, None)
lib.Java_com_quenor_kite_KiteRenderer_nativeInit(None, None, 720, 1280)
lib.Java_com_quenor_kite_KiteRenderer_nativeRender(None, None)
t1 = time.perf_counter()
sys.stdout.write("\nfirst-frame-seconds %.9f\n" % (t1 - t0))
sys.stdout.flush()
os._exit(0)
"""


def run_once(library, root):
    writable = tempfile.mkdtemp(prefix="qx_load_time_")
    try:
        env = dict(os.environ, QX_RESOURCE_ROOT=root, QX_WRITABLE_DIR=writable + "/")
        child = subprocess.run([sys.executable, "-c", CHILD, library], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, errors="replace")
        marks = [line.split()[1] for line in child.stdout.splitlines() if line.startswith("first-frame-seconds ")]
        if child.returncode != 0 or not marks:
            raise SystemExit("load_time: %s did not reach its first frame" % library)
        return float(marks[-1])
    finally:
        shutil.rmtree(writable, ignore_errors=True)


def main():
    args = sys.argv[1:]
    runs, repetitions, libraries = 10, 5, []
    while args:
        a = args.pop(0)
        if a in ("--runs", "--repetitions") and args:
            value = int(args.pop(0))
            if value < 1:
                raise SystemExit("load_time: %s wants a positive number" % a)
            if a == "--runs":
                runs = value
            else:
                repetitions = value
        elif "=" in a:
            name, path = a.split("=", 1)
            libraries.append((name, os.path.abspath(path)))
        else:
            print(__doc__)
            return 2
    if not libraries:
        print(__doc__)
        return 2
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    figures = {name: [] for name, _ in libraries}
    for _ in range(repetitions):
        order = [lib for lib in libraries for _ in range(runs)]
        random.shuffle(order)
        times = {name: [] for name, _ in libraries}
        for name, path in order:
            times[name].append(run_once(path, root))
        for name in times:
            figures[name].append(statistics.mean(times[name]))
    base = statistics.median(figures[libraries[0][0]])
    for name, path in libraries:
        median = statistics.median(figures[name])
        print("%-12s median %.2f ms over %d repetitions of %d runs (ratio %.3f to %s)  %s" % (
            name, median * 1000, repetitions, runs, median / base, libraries[0][0], path))
    return 0


if __name__ == "__main__":
    sys.exit(main())

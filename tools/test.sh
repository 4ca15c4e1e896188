#!/usr/bin/env bash
# Builds everything and passes every test:
#  - clang with AddressSanitizer and UndefinedBehaviorSanitizer: unit tests, benchmarks built, fuzz targets run;
#  - g++ with warnings as errors: the same code must build cleanly there too, and its tests run (the
#    real-JVM tests among them, which cannot run under AddressSanitizer);
#  - clang with ThreadSanitizer: the suites that run real threads (socket client, heart-beat, HTTP client, update manager);
#  - a configure with no options (Release): the shipped library, checked to carry its JNI entries only, no
#    sanitizer and no test support.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
fuzz_seconds=${QX_FUZZ_SECONDS:-20}

# The trees are CMakePresets.json's: gcc-werror (build/gcc), test-asan (build/test), test-tsan (build/tsan),
# and release (build/release), a configure with no options, which builds what an Android application loads.
cmake --preset gcc-werror >/dev/null
cmake --preset test-asan >/dev/null
cmake --preset test-tsan >/dev/null
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/gcc -j "$jobs"
cmake --build build/test -j "$jobs"
cmake --build build/tsan -j "$jobs" --target test_socket test_heartbeat test_http test_update
cmake --build build/release -j "$jobs" --target qxgame

# The shipped library of a plain Release configure: its JNI entries only, no sanitizer and no test support.
python3 tools/check_exports.py build/release/Classes/libqxgame.so platform/src/JniExports.cpp
echo "shipped library: $(stat -c %s build/release/Classes/libqxgame.so) bytes"

ctest --test-dir build/gcc --output-on-failure -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R '^(socket|heartbeat|http|update)$'

# Each fuzz target runs for a bounded time; a crash fails the run.
for target in build/test/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=build/test/fuzz-corpus/$name
  mkdir -p "$corpus"
  seeds=fuzz/seeds/${name#fuzz_}
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "fuzzing $name for ${fuzz_seconds}s"
  ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1 \
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 -artifact_prefix=build/test/ "${args[@]}" \
      > "build/test/$name.log" 2>&1 || { tail -n 60 "build/test/$name.log"; echo "fuzz target $name failed"; exit 1; }
  grep -E "^(#[0-9]+ +DONE|Done)" "build/test/$name.log" | tail -n 1 || true
done
echo "all tests and fuzz targets passed"

#!/usr/bin/env bash
# Builds the host program and plays the client's main job headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=OFF -DQX_BENCH=OFF >/dev/null
cmake --build build/host --target qx_host
exec build/host/Classes/qx_host "$@"

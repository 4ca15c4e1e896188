#!/usr/bin/env bash
# Builds the host program and plays the client's main job headless, with the
# account server stand-in running beside it on the port config/http.xml names.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=OFF -DQX_BENCH=OFF >/dev/null
cmake --build build/host --target qx_host account_server
# The stand-in serves the sample data in tools/account_server/data; it stops when this script ends.
build/host/tools/account_server --data tools/account_server/data --port 12350 --idle-seconds 600 >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
status=0
build/host/Classes/qx_host "$@" || status=$?
exit "$status"

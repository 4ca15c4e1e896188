#!/usr/bin/env bash
# Plays the client's main roads headless against the bundled local servers:
# the account and notice server stand-in (tools/account_server) and the
# game-server stand-in (tools/game_server): a new account through the SDK (demo
# fight, role creation, partner, loading, home), a returning one (loading,
# home, then a chapter battle and back home), a typed account (registered and
# logged in through the account window, then loading and home) and a guest (loading and home). The last two need a
# build of the account login: the host takes that source type as a setting
# (host_source_type=0; the shipped library keeps its own). A road asked for by
# name may be one that must stall (covered_box: a press under a box, whose stall
# line must name the box, as its scenario's "# stalls: REGEX" line says; CTest
# main_road_covered plays it). Exits with the host's code: 0 when every road
# reaches the home scene (and a road that must stall stalls so), 1 naming the
# step that stalled.
#
#   bash tools/run.sh                  builds build/host (Release) and plays the four roads
#   bash tools/run.sh --build-dir DIR  uses the host and servers of an existing build tree
#   bash tools/run.sh --road NAME      plays one road (new_account, returning, typed_account, guest,
#                                      covered_box) or a scenario name (its "# steps: NAME" line names its road)
#   bash tools/run.sh --paced          plays at 60 frames a second
# Other arguments go to the host (see build/host/Classes/qx_host --help).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=""
roads=(new_account returning typed_account guest)
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build="$2"; shift 2 ;;
    --road) roads=("$2"); shift 2 ;;
    *) host_args+=("$1"); shift ;;
  esac
done
if [ -z "$build" ]; then
  bash tools/deps.sh
  build=build/host
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCH=OFF -DQX_SANITIZE=OFF >/dev/null
  cmake --build "$build" -j4 --target qx_host qxdriver game_server account_server >/dev/null
fi
host="$build/Classes/qx_host"
game_server="$build/tools/game_server"
account_server="$build/tools/account_server"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits for a server's "listening on 127.0.0.1:PORT" line and prints the port.
port_of() {
  local log="$1" i
  for i in $(seq 1 200); do
    if grep -q 'listening on 127.0.0.1:' "$log" 2>/dev/null; then
      sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$log" | head -1
      return 0
    fi
    sleep 0.05
  done
  echo "run.sh: a server did not start; its log:" >&2
  cat "$log" >&2
  return 1
}

code=0
for road in "${roads[@]}"; do
  scenario="tools/game_server/scenarios/$road.txt"
  steps="tools/roads/$road.steps"
  if [ ! -f "$steps" ]; then
    # A scenario without a road of its own plays the one its "# steps: NAME" line names (new_account by default).
    named=$(sed -n 's/^# steps: *\([a-z_]*\).*/\1/p' "$scenario" | head -1)
    steps="tools/roads/${named:-new_account}.steps"
  fi
  dir="$work/$road"
  mkdir -p "$dir/writable"
  "$game_server" --scenario "$scenario" --idle-seconds 120 >"$dir/game.log" 2>&1 &
  pids+=($!)
  game_port=$(port_of "$dir/game.log")
  # The account server's list names the game server stand-in (both servers of the list).
  cp -r tools/account_server/data "$dir/data"
  printf '2,本地一服,1,127.0.0.1,%s\n1,本地二服,2,127.0.0.1,%s' "$game_port" "$game_port" >"$dir/data/servers.txt"
  "$account_server" --data "$dir/data" --idle-seconds 120 >"$dir/account.log" 2>&1 &
  pids+=($!)
  account_port=$(port_of "$dir/account.log")
  echo "run.sh: road $road: game server on $game_port, account server on $account_port"
  road_args=()
  case "$road" in
    typed_account|guest) road_args+=(--setting "host_source_type=0") ;;
  esac
  # A road that must stall: its scenario's "# stalls: REGEX" line is the stall line it must end with.
  stalls=$(sed -n 's/^# stalls: *//p' "$scenario" | head -1)
  set +e
  QX_WRITABLE_DIR="$dir/writable/" "$host" --resources "$root" --steps "$steps" \
    --setting "account_server_address=http://127.0.0.1:$account_port/account/" \
    --setting "notice_server_address=http://127.0.0.1:$account_port/notice/" \
    --setting "loading_notice_address=http://127.0.0.1:$account_port/notice/loading_notice" \
    "${road_args[@]}" "${host_args[@]}" | tee "$dir/host.log"
  code=${PIPESTATUS[0]}
  set -e
  if [ -n "$stalls" ]; then
    if [ "$code" -eq 1 ] && grep -Eq "$stalls" "$dir/host.log"; then
      echo "run.sh: road $road stalled as it must"
      code=0
    else
      echo "run.sh: road $road must stall with a line matching: $stalls"
      code=1
    fi
  fi
  echo "run.sh: the game server received $(grep -c "^game_server: request" "$dir/game.log" || true) requests"
  echo "run.sh: request ids it received: $(sed -n 's/^game_server: request \([0-9]*\) .*/\1/p' "$dir/game.log" | awk '!seen[$0]++' | tr '\n' ' ')"
  grep "refused" "$dir/account.log" || true
  [ "$code" -eq 0 ] || break
done
exit "$code"

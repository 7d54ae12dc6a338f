#!/usr/bin/env bash
# make run: installs what playing needs, builds the release game and plays it, in a window when
# a display is there, else the headless demo. One line per step; everything the steps print
# goes to build/run.log, whose last lines are shown when a step fails.
#
#   scripts/run.sh [game options...]     (JOBS=N sets the build's parallel jobs)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/release
log=build/run.log
mkdir -p build
: > "$log"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

fail() {
  echo "run: $1 failed; the last lines of $log:" >&2
  tail -n 25 "$log" | sed 's/^/  | /' >&2
  exit 1
}
step() {
  local what=$1
  shift
  echo "run: $what"
  "$@" >> "$log" 2>&1 || fail "$what"
}

POGWARD_BOOTSTRAP_LOG="$log" bash scripts/bootstrap.sh run || fail "installing the packages"
step "configuring the release build" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DPOGWARD_SANITIZE=OFF -DPOGWARD_TESTS=OFF -DPOGWARD_BENCH=OFF
step "building the game ($jobs jobs; the first build takes a few minutes)" \
  cmake --build "$build" -j "$jobs" --target pogward
bin=$build/pogward

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: starting the game (drag sideways to steer; Escape pauses)"
  exec "$bin" "$@"
fi

echo "run: no display found, playing the headless demo (autoplayer, 60 simulated seconds)"
# The demo plays in a folder of its own, so it never touches the player's saved progress
# (a --data-dir given to make run through ARGS comes later and wins).
summary=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$summary" "$data"' EXIT
"$bin" --headless --autoplay perfect --seconds 60 --data-dir "$data" --summary "$summary" "$@" \
  >> "$log" 2>&1
status=$?
[ $status -eq 0 ] || fail "the demo (exit status $status)"
# One line per run from the summary's run list.
sed -n 's/.*"mode": "\([^"]*\)", "level": \([0-9-]*\), "score": \([0-9-]*\).*"ending": "\([^"]*\)".*/run:   \1 level \2: score \3, \4/p' \
  "$summary"
echo "run: to see the game, run it with a display (make run in a desktop session), or take" \
  "a picture: $bin --offscreen --autoplay perfect --screenshot shot.png --screenshot-at 5"

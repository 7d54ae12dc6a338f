#!/usr/bin/env bash
# Starts the game: in a window when a display is there, else the headless demo.
set -euo pipefail
bin=$1; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "run: no display found, playing the headless demo (autoplayer, 60 simulated seconds)"
# The demo plays in a folder of its own, so it never touches the player's saved progress
# (a --data-dir given to make run through ARGS comes later and wins).
summary=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$summary" "$data"' EXIT
"$bin" --headless --autoplay perfect --seconds 60 --data-dir "$data" --summary "$summary" "$@" 2>/dev/null
status=$?
echo "run: the runs it played, and what is stored now:"
cat "$summary"
exit $status

#!/usr/bin/env bash
# Starts the game: in a window when a display is there, else the headless demo.
set -euo pipefail
bin=$1; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "run: no display found, playing the headless demo (autoplayer, 60 simulated seconds)"
exec "$bin" --headless --autoplay perfect --seconds 60 "$@"

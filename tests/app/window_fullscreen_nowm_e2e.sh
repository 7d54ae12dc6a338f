#!/usr/bin/env bash
# F11 under Xvfb with no window manager: nobody carries the switch out, the window stays
# 540x960, and the game must lay its interface out for that size, not for the screen's.
# Skips (exit 77) when Xvfb, xdotool or python3 is missing.
set -u
bin=$1
for t in Xvfb xdotool python3; do command -v $t >/dev/null || { echo "no $t"; exit 77; }; done
work=$(mktemp -d)
trap 'kill $gpid $xpid 2>/dev/null; rm -rf "$work"' EXIT
gpid=""

Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --window 540x960 --seconds 9 \
    --ui-tree "$work/tree.json@7" >"$work/log" 2>&1 &
gpid=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name Pogward 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window never appeared"; cat "$work/log"; exit 1; }
sleep 3  # the title is up
xdotool key --window "$win" F11
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/ *Geometry: //p')
wait $gpid
status=$?
gpid=""
[ $status -eq 0 ] || { echo "game exited with $status"; tail -20 "$work/log"; exit 1; }
grep -q "full screen on" "$work/log" || { echo "the game did not see F11"; cat "$work/log"; exit 1; }
[ "$geometry" = "540x960" ] || { echo "a window manager resized the window to $geometry"; exit 1; }
python3 - "$work/tree.json" <<'PY' || exit 1
import json, sys
tree = json.load(open(sys.argv[1]))
size = (tree["window"]["w"], tree["window"]["h"])
if size != (540, 960):
    sys.exit(f"laid out for {size[0]}x{size[1]}, but the window is 540x960")
menu = [e for e in tree["elements"] if e["path"] == "CanvasMenu"][0]["rect"]
if (menu["w"], menu["h"]) != (540, 960):
    sys.exit(f"the menu canvas is {menu['w']}x{menu['h']}")
PY
echo ok

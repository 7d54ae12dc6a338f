#!/usr/bin/env bash
# End to end through the real input path: the game in a real window under Xvfb, driven by
# xdotool mouse drags (press, move, release), must start a run and bounce at least once.
# Skips (exit 77) when Xvfb or xdotool is missing.
set -u
bin=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool"; exit 77; }
work=$(mktemp -d)
trap 'kill $xpid $gpid 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a free display itself (several test runs may share the machine).
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
disp=:$(head -n1 "$work/display")
for _ in $(seq 100); do xdotool -v >/dev/null 2>&1 && DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --seed 3 --runs 1 --seconds 25 \
    --summary "$work/summary.json" >"$work/log" 2>&1 &
gpid=$!
win=""
for _ in $(seq 100); do
  win=$(DISPLAY=$disp xdotool search --name Pogward 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window never appeared"; cat "$work/log"; exit 1; }

# Drag back and forth until the run has ended (the game exits after one run).
for i in $(seq 60); do
  kill -0 $gpid 2>/dev/null || break
  DISPLAY=$disp xdotool mousemove --window "$win" 270 600 mousedown 1 \
      mousemove --window "$win" $((250 + (i % 3) * 20)) 610 mouseup 1 2>/dev/null
  sleep 0.4
done
wait $gpid
status=$?
[ $status -eq 0 ] || { echo "game exited with $status"; tail -20 "$work/log"; exit 1; }
grep -q '"bounces": [1-9]' "$work/summary.json" || { echo "no bounce in the run"; cat "$work/summary.json"; exit 1; }
echo "ok: $(grep -o '"ending": "[a-z_]*"' "$work/summary.json" | head -1)"

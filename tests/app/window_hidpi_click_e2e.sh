#!/usr/bin/env bash
# A real window under Xvfb on a dense screen (--dpi 320: two pixels a point) at 1080x1920: the
# game writes where it drew its mode button (--ui-tree), xdotool clicks that spot with the real
# mouse, and the press must reach the button (the stored mode flips to race).
# Skips (exit 77) when Xvfb or xdotool is missing.
set -u
bin=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool"; exit 77; }
work=$(mktemp -d)
trap 'kill $xpid $gpid 2>/dev/null; rm -rf "$work"' EXIT

for n in $(seq 141 190); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }; done
Xvfb "$disp" -screen 0 1200x2000x24 -dpi 192 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --seed 3 --window 1080x1920 --dpi 320 \
    --seconds 12 --ui-tree "$work/tree.json@3" >"$work/log" 2>&1 &
gpid=$!
for _ in $(seq 150); do [ -s "$work/tree.json" ] && break; sleep 0.1; done
[ -s "$work/tree.json" ] || { echo "no interface tree"; tail -20 "$work/log"; exit 1; }
line=$(grep '"name": "ButtonSwitchMode"' "$work/tree.json" | head -n1)
[ -n "$line" ] || { echo "no mode button in the tree"; exit 1; }
num() { echo "$line" | sed -E "s/.*\"rect\": \{[^}]*\"$1\": (-?[0-9.]+).*/\1/"; }
x=$(num x); y=$(num y); w=$(num w); h=$(num h)
cx=$(awk -v a="$x" -v b="$w" 'BEGIN { printf "%d", a + b / 2 }')
cy=$(awk -v a="$y" -v b="$h" 'BEGIN { printf "%d", a + b / 2 }')
win=$(DISPLAY=$disp xdotool search --name Pogward 2>/dev/null | head -n1)
[ -n "$win" ] || { echo "the window never appeared"; exit 1; }
DISPLAY=$disp xdotool mousemove --window "$win" "$cx" "$cy" click 1
wait $gpid
status=$?
[ $status -eq 0 ] || { echo "game exited with $status"; tail -20 "$work/log"; exit 1; }
mode=$("$bin" --print-prefs --data-dir "$work/data" | awk -F'\t' '$1 == "IS_RACE_MODE" { print $3 }')
[ "$mode" = 1 ] || { echo "the click at ($cx, $cy) did not press the mode button (IS_RACE_MODE=$mode)"; tail -20 "$work/log"; exit 1; }
echo "ok: the mode button drawn at ($cx, $cy) took the real click"

#!/usr/bin/env bash
# A real window under Xvfb on a dense screen (--dpi 320: two pixels a point) at 1080x1920:
# xdotool clicks with the real mouse where the game draws its mode button at that size (its
# interface tree), and the press must reach the button (the stored mode flips to race).
# Skips (exit 77) when Xvfb or xdotool is missing.
set -u
bin=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb/xdotool"; exit 77; }
work=$(mktemp -d)
gpid=""
trap 'kill $xpid $gpid 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a free display itself (several test runs may share the machine).
Xvfb -displayfd 3 -screen 0 1200x2000x24 -dpi 192 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
disp=:$(head -n1 "$work/display")
for _ in $(seq 100); do DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Where the mode button is drawn at this size: the offscreen run lays out the same interface on
# the fixed clock, so its tree is ready at 4 s whatever the machine's load.
"$bin" --offscreen --data-dir "$work/probe" --window 1080x1920 --dpi 320 --seconds 4.2 \
    --ui-tree "$work/tree.json@4" >"$work/probe.log" 2>&1 || { echo "probe run failed"; tail -5 "$work/probe.log"; exit 1; }
line=$(grep '"name": "ButtonSwitchMode"' "$work/tree.json" | head -n1)
[ -n "$line" ] || { echo "no mode button in the tree"; exit 1; }
num() { echo "$line" | sed -E "s/.*\"rect\": \{[^}]*\"$1\": (-?[0-9.]+).*/\1/"; }
x=$(num x); y=$(num y); w=$(num w); h=$(num h)
cx=$(awk -v a="$x" -v b="$w" 'BEGIN { printf "%d", a + b / 2 }')
cy=$(awk -v a="$y" -v b="$h" 'BEGIN { printf "%d", a + b / 2 }')

DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --seed 3 --window 1080x1920 --dpi 320 \
    --seconds 60 --ui-tree "$work/live5.json@5" --ui-tree "$work/live8.json@8" \
    --ui-tree "$work/live12.json@12" >"$work/log" 2>&1 &
gpid=$!
# The title is up by 5 s on an idle machine; a loaded one takes more of the clock to load
# (the pools are built a piece a frame, and slow frames step the clock further). The window
# run writes its own trees at 5, 8 and 12 s, and the click goes in once one of them, read
# whole (it ends with its closing brace), shows the button pressable with the cover gone.
whole() { [ "$(tail -c 2 "$1" 2>/dev/null | tr -d '\n')" = "}" ]; }
pressable() {
  local f
  for f in "$work"/live5.json "$work"/live8.json "$work"/live12.json; do
    whole "$f" || continue
    grep '"name": "ButtonSwitchMode"' "$f" | grep -q '"interactable": true' &&
      grep '"name": "CoverImage"' "$f" | grep -q '"active": false' && return 0
  done
  return 1
}
for _ in $(seq 900); do pressable && break; whole "$work/live12.json" && break; sleep 0.1; done
pressable || { echo "the mode button is not pressable by 12 s"; tail -20 "$work/log"; exit 1; }
win=$(DISPLAY=$disp xdotool search --name Pogward 2>/dev/null | head -n1)
[ -n "$win" ] || { echo "the window never appeared"; exit 1; }
DISPLAY=$disp xdotool mousemove --window "$win" "$cx" "$cy" click 1
# The mode is stored at once; the game is stopped once it is.
mode() { "$bin" --print-prefs --data-dir "$work/data" 2>/dev/null | awk -F'\t' '$1 == "IS_RACE_MODE" { print $3 }'; }
for _ in $(seq 100); do [ "$(mode)" = 1 ] && break; sleep 0.1; done
# Every tree asked for is written before the stop (a missing one would fail the run).
for _ in $(seq 900); do whole "$work/live12.json" && break; sleep 0.1; done
kill -TERM $gpid  # the game saves and ends on a termination request
wait $gpid
status=$?
# Saved and stopped: 128 + SIGTERM, as a shell reports a run it ended.
[ $status -eq 143 ] || { echo "game exited with $status"; tail -20 "$work/log"; exit 1; }
mode=$(mode)
[ "$mode" = 1 ] || { echo "the click at ($cx, $cy) did not press the mode button (IS_RACE_MODE=$mode)"; tail -20 "$work/log"; exit 1; }
echo "ok: the mode button drawn at ($cx, $cy) took the real click"

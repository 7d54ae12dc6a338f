#!/usr/bin/env bash
# F11 back and forth in a real window under Xvfb with a small window manager: full screen
# fills the screen, leaving it gives the window back at its own size and place, the picture
# drawn afterwards is the whole window (not black, not the full-screen frame), and the game
# remembers the windowed size. Skips (exit 77) when Xvfb, xdotool or evilwm is missing.
set -u
bin=$1
for t in Xvfb xdotool evilwm python3; do command -v $t >/dev/null || { echo "no $t"; exit 77; }; done
work=$(mktemp -d)
trap 'kill $gpid $wpid $xpid 2>/dev/null; rm -rf "$work"' EXIT
gpid="" wpid=""

Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
evilwm -fn fixed >/dev/null 2>&1 &
wpid=$!

SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --window 540x960 --seconds 20 \
    --screenshot "$work/after.png" --screenshot-at 18 >"$work/log" 2>&1 &
gpid=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name Pogward 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window never appeared"; cat "$work/log"; exit 1; }
geometry() { xdotool getwindowgeometry "$win" | tr -d ' ' | sed -n 's/^\(Position\|Geometry\)://p' | tr '\n' ' ' | sed 's/(screen:[0-9]*)//'; }
# Waits until the geometry is what was asked, or gives what it is.
wait_for() {
  local g
  for _ in $(seq 50); do g=$(geometry); [ "$g" = "$1" ] && { echo "$g"; return 0; }; sleep 0.1; done
  echo "$g"; return 1
}

# The title is up once the start road is laid (reported to the analytics).
for _ in $(seq 300); do grep -q OnGameStart "$work/data/analytics.jsonl" 2>/dev/null && break; sleep 0.1; done
grep -q OnGameStart "$work/data/analytics.jsonl" 2>/dev/null || { echo "the title never came up"; tail -20 "$work/log"; exit 1; }
before=$(geometry)
case "$before" in *" 540x960 ") ;; *) echo "the window opened as '$before'"; exit 1 ;; esac
xdotool key --window "$win" F11
full=$(wait_for "0,0 1280x1100 ") || { echo "full screen gave '$full'"; tail "$work/log"; exit 1; }
# The game has taken the change before the second key.
for _ in $(seq 100); do grep -q "full screen on" "$work/log" && break; sleep 0.1; done
xdotool key --window "$win" F11
back=$(wait_for "$before") || { echo "leaving full screen gave '$back', not '$before'"; exit 1; }

wait $gpid
status=$?
gpid=""
[ $status -eq 0 ] || { echo "game exited with $status"; tail -20 "$work/log"; exit 1; }
grep -q "full screen on" "$work/log" && grep -q "full screen off" "$work/log" ||
  { echo "the game did not see F11 twice"; cat "$work/log"; exit 1; }
[ "$(cat "$work/data/window")" = "540x960 windowed" ] ||
  { echo "remembered '$(cat "$work/data/window")'"; exit 1; }
# The picture after: the window's size, and a real frame (many colours, not one).
python3 - "$work/after.png" <<'PY' || exit 1
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
w, h = struct.unpack(">II", data[16:24])
idat, pos = b"", 8
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
if (w, h) != (540, 960):
    sys.exit(f"the picture after F11 twice is {w}x{h}, not 540x960")
bpp = {2: 3, 6: 4}[data[25]]  # RGB or RGBA, 8 bits
stride = w * bpp
prev, colours = bytearray(stride), set()
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 16 == 0:
        colours.update(bytes(line[x:x + 3]) for x in range(0, stride, bpp * 4))
    prev = line
# The title over the sky has hundreds of colours; a black or one-colour frame has one.
if len(colours) < 50:
    sys.exit(f"the picture after F11 twice has only {len(colours)} colours")
PY
echo "ok: $before -> $full -> $back"

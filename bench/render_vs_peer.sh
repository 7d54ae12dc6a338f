#!/usr/bin/env bash
# The game's rendered frame against a reference scene drawn by the same software driver, side
# by side: the median render time of an offscreen autoplayed run (--stats) and the frame time
# of glmark2-es2's "build" scene, at the same size and the same rasteriser thread count.
# glmark2-es2 (Debian) is a benchmark-only peer; without it the script says so and stops.
#   bench/render_vs_peer.sh GAME_BINARY [WxH ...]     (default sizes 540x960 1080x1920)
set -euo pipefail
game=${1:?usage: $0 GAME_BINARY [WxH ...]}
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
command -v glmark2-es2 > /dev/null || { echo "glmark2-es2 is not installed (apt-get install glmark2-es2-x11)" >&2; exit 2; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed (apt-get install xvfb)" >&2; exit 2; }
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
seconds=${SECONDS_PLAYED:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "LP_NUM_THREADS=$LP_NUM_THREADS load: $(cut -d' ' -f1-3 /proc/loadavg)"
for size in "${sizes[@]}"; do
  w=${size%x*} h=${size#*x}
  mkdir -p "$work/data"
  "$game" --data-dir "$work/data" --offscreen --window "$size" --seed 2 --autoplay perfect \
    --seconds "$seconds" --stats "$work/stats.json" > /dev/null 2>&1
  ours=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['render']['median_ms'])" "$work/stats.json")
  peer=$(xvfb-run -a -s "-screen 0 $((w > h ? w : h))x$((w > h ? w : h))x24" \
    glmark2-es2 --off-screen -s "$size" -b build:duration=5 2>&1 |
    sed -n 's/.*FrameTime: \([0-9.]*\) ms.*/\1/p')
  ratio=$(python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$ours" "$peer")
  echo "$size: game render median ${ours} ms, glmark2-es2 build ${peer} ms, ratio ${ratio}x"
  rm -rf "$work/data"
done

#!/usr/bin/env bash
# --record then --replay: the same summary and road log, byte for byte, for every autoplayer
# on three seeds, a challenge and a race with bots; a foreign, damaged, truncated or other
# version's replay exits 2 with one line; a replay leaves the data folder alone.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAILED: $*"; fail=1; }

# roundtrip NAME ARGS...: records a headless run, replays it, compares the outputs. The
# cases run side by side; each writes what failed to its own file.
roundtrip() {
  local name=$1; shift
  local d="$work/$name"
  mkdir -p "$d"
  nope() { echo "FAILED: $*" >> "$d/failed"; }
  if ! "$bin" --headless --data-dir "$d/data" "$@" --record "$d/run.replay" \
       --summary "$d/a.json" --road-log "$d/a.csv" 2>"$d/rec.err"; then
    nope "$name: the recorded run failed: $(tail -1 "$d/rec.err")"; return
  fi
  if ! "$bin" --headless --replay "$d/run.replay" --summary "$d/b.json" --road-log "$d/b.csv" \
       2>"$d/play.err"; then
    nope "$name: the replay failed: $(tail -1 "$d/play.err")"; return
  fi
  cmp -s "$d/a.json" "$d/b.json" || nope "$name: summaries differ: $(diff "$d/a.json" "$d/b.json" | head -8)"
  cmp -s "$d/a.csv" "$d/b.csv" || nope "$name: road logs differ"
  grep -q '"runs": \[$' "$d/a.json" || nope "$name: no run ended, nothing was compared"
}

for seed in 1 7 42; do
  for mode in center perfect random; do
    roundtrip "s$seed-$mode" --seed "$seed" --autoplay "$mode" --runs 2 &
  done
done
roundtrip challenge --seed 3 --autoplay perfect --runs 1 --challenge 4 --camera invert &
roundtrip race --seed 5 --autoplay center --runs 1 --set-pref IS_RACE_MODE=int:1 &
roundtrip continue --seed 9 --autoplay random --runs 1 --continue decline --ads on --video skip &
wait
for f in "$work"/*/failed; do
  [ -f "$f" ] || continue
  cat "$f"
  fail=1
done

# The game keeps its last run and each level's best as replays; the last one, watched again,
# ends as the session did.
kept="$work/s7-random/data/replays"
[ -f "$kept/best-endless-1.replay" ] || bad "no best replay kept for level 1: $(ls "$kept")"
"$bin" --headless --replay "$kept/last.replay" --summary "$work/kept.json" 2>/dev/null ||
  bad "the kept last run did not replay"
cmp -s "$work/s7-random/a.json" "$work/kept.json" || bad "the kept last run replays differently"

# The ghost of the best run changes nothing of the runs: the same summary and road with it on,
# but for the stored switch. The switch in the settings row is stored at once.
grep -q "^ghost " "$kept/best-endless-1.replay" || bad "the best replay keeps no ball path"
for g in 0 1; do
  cp -r "$work/s7-random/data" "$work/ghost$g"
  "$bin" --headless --data-dir "$work/ghost$g" --seed 8 --autoplay perfect --runs 2 \
    --set-pref ENDLESS_LEVEL=int:1 --set-pref ButtonGhost=int:$g \
    --summary "$work/ghost$g.json" --road-log "$work/ghost$g.csv" 2>/dev/null || bad "ghost $g run failed"
done
cmp -s "$work/ghost0.csv" "$work/ghost1.csv" || bad "the ghost changed the road"
diff <(grep -v ButtonGhost "$work/ghost0.json") <(grep -v ButtonGhost "$work/ghost1.json") >/dev/null ||
  bad "the ghost changed the runs or what was stored"
"$bin" --headless --data-dir "$work/switch" --seconds 7 --click ButtonSettings@4.5 \
  --click ButtonGhost@5.5 >/dev/null 2>&1 || bad "the switch run failed"
"$bin" --print-prefs --data-dir "$work/switch" | grep -q "^ButtonGhost	int	1$" ||
  bad "pressing ButtonGhost did not store it on"

# The replay keeps out of the player's folder: no --data-dir, and the default one untouched.
home="$work/home"
mkdir -p "$home"
XDG_DATA_HOME="$home" "$bin" --headless --replay "$work/s7-random/run.replay" >/dev/null 2>&1 ||
  bad "a replay with an empty home failed"
[ -z "$(ls -A "$home")" ] || bad "a replay wrote into the data folder: $(ls -A "$home")"

# Offscreen, a replay ends on its own with the recorded summary.
if "$bin" --offscreen --replay "$work/s1-perfect/run.replay" --summary "$work/off.json" \
     >/dev/null 2>"$work/off.err"; then
  cmp -s "$work/s1-perfect/a.json" "$work/off.json" || bad "the offscreen replay's summary differs"
elif ! grep -q "offscreen rendering is not available" "$work/off.err"; then
  bad "the offscreen replay failed: $(tail -1 "$work/off.err")"
fi

# A kept replay, shown, skips unseen to a moment before its run and marks itself; a picture
# taken on the way does not cut it short.
start=$(awk '$1 == "watch" { print $3 }' "$kept/last.replay")
at=$(awk -v s="$start" 'BEGIN { print s + 1 }')
if "$bin" --offscreen --replay "$kept/last.replay" --summary "$work/shown.json" \
     --ui-tree "$work/tree.json@$at" --screenshot "$work/shown.png" --screenshot-at "$at" \
     >/dev/null 2>"$work/shown.err"; then
  cmp -s "$work/s7-random/a.json" "$work/shown.json" || bad "the shown kept replay ended differently"
  grep -q '"name": "ReplayLabel", "path": "[^"]*", "text": "Replay"' "$work/tree.json" ||
    bad "no Replay mark in the shown replay"
  [ -s "$work/shown.png" ] || bad "no picture of the shown replay"
elif ! grep -q "offscreen rendering is not available" "$work/shown.err"; then
  bad "the shown kept replay failed: $(tail -1 "$work/shown.err")"
fi

# refused NAME PATTERN: the replay of $work/case exits 2 with one line matching PATTERN.
refused() {
  "$bin" --headless --replay "$work/case" >"$work/out" 2>&1
  local rc=$?
  [ "$rc" -eq 2 ] || bad "$1: exit $rc, not 2"
  [ "$(wc -l <"$work/out")" -eq 1 ] || bad "$1: not one line: $(cat "$work/out")"
  grep -qE -- "$2" "$work/out" || bad "$1: '$(cat "$work/out")' does not match '$2'"
}
good="$work/s42-center/run.replay"
printf 'hello\n' >"$work/case"; refused foreign "not a replay file"
: >"$work/case"; refused empty "not a replay file"
head -c 300 "$good" >"$work/case"; refused truncated "damaged replay: .*truncated"
sed '5s/.$/9/' "$good" >"$work/case"; refused damaged "damaged replay: .*checksum"
sed '1s/ 1$/ 7/' "$good" >"$work/case"; refused "other format" "format 7; this game reads format 1"
rm -f "$work/case"; refused missing "cannot be read"
mkdir -p "$work/case"; refused folder "cannot read .*folder"
rmdir "$work/case"
# Another game version, with a checksum that fits.
python3 - "$good" "$work/case" <<'PY'
import sys, zlib
lines = open(sys.argv[1]).read().split('\n')
lines[1] = 'game 0.0.1'
body = '\n'.join(lines[:-2]) + '\n'
frames = lines[-2].split(' ')[1]
open(sys.argv[2], 'w').write(body + 'end %s %08x\n' % (frames, zlib.crc32(body.encode()) & 0xffffffff))
PY
refused "other game version" "recorded by pogward 0.0.1; this is pogward"

# What the replay decides cannot be given beside it.
"$bin" --headless --replay "$good" --seed 3 >"$work/out" 2>&1
[ $? -eq 2 ] && grep -q -- "--seed cannot go with --replay" "$work/out" || bad "--seed beside --replay was not refused"

exit $fail

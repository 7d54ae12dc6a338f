#!/usr/bin/env bash
# The data folder and the output files with odd things in their place, and stopping the game
# with a signal: nothing hangs, nothing is written outside the data folder, two games never
# share one folder, and a stop saves before the game exits.
set -u
bin=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if ! "$@"; then echo "FAILED: $name"; fail=1; fi
}
has() { grep -qF -- "$2" "$1"; }
one_line() { test "$(grep -c . "$1")" -eq 1; }
# run CMD...: stdout and stderr into $work/out; sets $rc. Nothing may hang: 60 s at most.
run() { timeout -k 5 60 "$@" >"$work/out" 2>&1; rc=$?; }
play=(--headless --runs 1 --autoplay random)
echo theirs >"$work/outside"

# A lock file that cannot be made excludes no one: the game refuses the folder.
for kind in folder link; do
  d=$work/lock-$kind
  mkdir -p "$d"
  if [ $kind = folder ]; then mkdir "$d/lock"; else ln -s "$work/outside" "$d/lock"; fi
  run "$bin" "${play[@]}" --data-dir "$d"
  check "lock $kind: exit 2" test "$rc" -eq 2
  check "lock $kind: one line" one_line "$work/out"
  check "lock $kind: says why" has "$work/out" "pogward: cannot lock the data folder $d: $d/lock: "
  check "lock $kind: nothing stored" test ! -e "$d/prefs"
  run "$bin" --data-dir "$d" --print-prefs --set-pref _DIAMOND=int:5
  check "lock $kind: --set-pref exits 2" test "$rc" -eq 2
done

# FIFOs at the log and the analytics file: each is turned off with a warning; the run plays.
d=$work/fifo-logs
mkdir -p "$d"
mkfifo "$d/pogward.log" "$d/analytics.jsonl"
run "$bin" "${play[@]}" --data-dir "$d"
check "FIFO logs: the run plays" test "$rc" -eq 0
check "FIFO log: warned" has "$work/out" "pogward: cannot open the log file $d/pogward.log: not a regular file (a FIFO); logging to stderr only"
check "FIFO analytics: warned" has "$work/out" "analytics disabled: cannot open $d/analytics.jsonl: not a regular file (a FIFO)"
check "FIFO logs: left alone" test -p "$d/pogward.log" -a -p "$d/analytics.jsonl"

# Links there are not followed out of the folder.
d=$work/link-logs
mkdir -p "$d"
ln -s "$work/outside" "$d/pogward.log"
ln -s "$work/outside" "$d/analytics.jsonl"
run "$bin" "${play[@]}" --data-dir "$d"
check "linked logs: the run plays" test "$rc" -eq 0
check "linked logs: nothing written outside" test "$(cat "$work/outside")" = theirs
check "linked log: warned" has "$work/out" "$d/pogward.log: it is a symbolic link"

# FIFOs as the files the command line names: one line naming the file and the reason.
mkfifo "$work/fifo.out"
for opt in --summary --road-log --ui-tree; do
  arg=$work/fifo.out
  [ $opt = --ui-tree ] && arg=$arg@1
  run "$bin" "${play[@]}" --data-dir "$work/data" $opt "$arg"
  check "$opt FIFO: exit 2" test "$rc" -eq 2
  check "$opt FIFO: one line" one_line "$work/out"
  check "$opt FIFO: says why" has "$work/out" "pogward: $opt: cannot write $work/fifo.out: not a regular file (a FIFO)"
done

# The window file's temporaries of a killed save are swept at start.
d=$work/sweep
mkdir -p "$d"
dead=$(sh -c 'echo $$')
echo "540x960 windowed" >"$d/window.tmp-$dead-Ab12Cd"
run "$bin" "${play[@]}" --data-dir "$d"
check "window temporaries: swept" test ! -e "$d/window.tmp-$dead-Ab12Cd"

# started OUT PID: the game's output shows it playing (its log may be a FIFO: not read).
started() {
  for _ in $(seq 300); do
    grep -q -- "------- START" "$1" && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# stopped NAME SIGNALS... -- CMD...: CMD plays a second, gets the signals back to back, and
# must end promptly with 128 + the signal that stopped it, its store whole and its summary
# written.
stopped() {
  local name=$1; shift
  local sigs=()
  while [ "$1" != -- ]; do sigs+=("$1"); shift; done
  shift
  local d=$work/stop-$name
  "$@" --data-dir "$d" --summary "$work/stop.json" >"$work/stop.out" 2>&1 &
  local p=$!
  pids+=("$p")
  started "$work/stop.out" "$p"
  sleep 1
  for s in "${sigs[@]}"; do kill -s "$s" "$p"; done
  local waited=0
  while kill -0 "$p" 2>/dev/null && [ $waited -lt 300 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -0 "$p" 2>/dev/null && { echo "FAILED: $name: still running after ${sigs[*]}"; fail=1; kill -9 "$p"; }
  wait "$p"
  local status=$? s ok=1
  # Signals pending together arrive lowest number first: any of them may be the first.
  for s in "${sigs[@]}"; do [ "$status" -eq $((128 + $(kill -l "$s"))) ] && ok=0; done
  check "$name: exit 128 + the signal (got $status)" test $ok -eq 0
  check "$name: the summary is written" has "$work/stop.json" '"stored": {'
  run "$bin" --data-dir "$d" --print-prefs
  check "$name: the store reads back" test "$rc" -eq 0
}
stopped headless TERM -- "$bin" --headless --autoplay random
stopped headless-twice INT TERM -- "$bin" --headless --autoplay random
# A FIFO at the log once blocked the start for good, deaf to SIGTERM.
mkdir -p "$work/stop-fifo" && mkfifo "$work/stop-fifo/pogward.log"
stopped fifo TERM -- "$bin" --headless
if SDL_VIDEODRIVER=offscreen "$bin" --offscreen --data-dir "$work/probe" --seconds 0.1 >/dev/null 2>&1; then
  SDL_VIDEODRIVER=offscreen stopped offscreen TERM -- "$bin" --offscreen --autoplay random
fi
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=:$(head -n1 "$work/display") stopped window TERM INT -- "$bin" --autoplay random --window 500x800
  check "window: its file is written whole" test "$(cat "$work/stop-window/window")" = "500x800 windowed"
fi

# The simulated clock of a headless run dates nothing in the player's own folder; with
# --data-dir it does, so such runs repeat exactly. Ticks: 100 ns since 0001-01-01.
ticks() {  # the stored first start of `pogward ARGS --print-prefs`
  local v
  v=$("$bin" "$@" --print-prefs | awk -F'\t' '$1 == "dateFirstStart" { print $3 }')
  echo $((v + 9223372036854775807 + 1))
}
now_ticks=$(( $(date +%s) * 10000000 + 621355968000000000 ))
simulated=639028224000000000  # 2026-01-01 00:00:00 UTC
day=864000000000
mkdir -p "$work/home"
HOME=$work/home env -u XDG_DATA_HOME "$bin" "${play[@]}" >/dev/null 2>&1
check "default folder: a first start stored" test -f "$work/home/.local/share/pogward/prefs"
t=$(HOME=$work/home env -u XDG_DATA_HOME bash -c "$(declare -f ticks); bin='$bin'; ticks")
check "default folder: dated by the wall clock" test $(( t > now_ticks - day && t < now_ticks + day )) -eq 1
"$bin" "${play[@]}" --data-dir "$work/sim" >/dev/null 2>&1
t=$(ticks --data-dir "$work/sim")
check "--data-dir: dated by the simulated clock" test $(( t >= simulated && t < simulated + day )) -eq 1

exit $fail

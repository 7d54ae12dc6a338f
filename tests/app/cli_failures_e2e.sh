#!/usr/bin/env bash
# The command line when the disk or the files refuse: every failure ends the run with a
# non-zero status and one line that says what went wrong; nothing is reported as stored that
# was not.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if ! "$@"; then echo "FAILED: $name"; fail=1; fi
}
has() { grep -qF -- "$2" "$1"; }
lacks() { ! grep -qF -- "$2" "$1"; }

# full CMD...: CMD on a full disk (the file size limit makes every write to a file fail, even
# as root). Its output, stdout and stderr together, goes through a pipe, which the limit
# spares, into $work/out; sets $rc.
full() {
  local text
  text=$( ( trap '' XFSZ; ulimit -S -f 0; exec "$@" 2>&1 ); echo "exit=$?" )
  rc=${text##*exit=}
  printf '%s\n' "${text%exit=*}" >"$work/out"
}

# A played run says its progress was not saved and exits 1.
# Its summary shows what the disk holds: nothing.
full "$bin" --headless --data-dir "$work/full" --runs 1 --autoplay random --summary /dev/stdout
check "run on a full disk exits 1" test "$rc" -eq 1
check "run on a full disk names the reason" has "$work/out" "pogward: progress could not be saved: "
check "run on a full disk stored nothing" has "$work/out" '"stored": {}'

full "$bin" --data-dir "$work/full2" --print-prefs --set-pref _DIAMOND=int:5
check "--set-pref on a full disk exits 1" test "$rc" -eq 1
check "--set-pref on a full disk says so" has "$work/out" "pogward: --set-pref not stored: "
check "--set-pref on a full disk prints no values" lacks "$work/out" "_DIAMOND	"

# run CMD...: stdout and stderr into $work/out; sets $rc.
run() { "$@" >"$work/out" 2>&1; rc=$?; }
# one_line FILE: it holds exactly one line.
one_line() { test "$(grep -c . "$1")" -eq 1; }

# A damaged store: --print-prefs only looks (nothing moved aside) and fails; a run moves it
# aside and plays from the defaults.
mkdir -p "$work/bad"
printf 'pogward-prefs\t1\ni\tENDLESS_LEVEL\t24\nend\t1\t00000000\n' >"$work/bad/prefs"
run "$bin" --data-dir "$work/bad" --print-prefs
check "--print-prefs on a damaged store exits 1" test "$rc" -eq 1
check "--print-prefs on a damaged store says why" has "$work/out" "pogward: saved progress $work/bad/prefs could not be read: checksum mismatch"
check "--print-prefs leaves a damaged store in place" test -f "$work/bad/prefs" -a ! -e "$work/bad/prefs.corrupt-1"
run "$bin" --headless --data-dir "$work/bad" --runs 1 --autoplay random
check "a run on a damaged store plays" test "$rc" -eq 0
check "a run on a damaged store keeps it aside" test -f "$work/bad/prefs.corrupt-1"

# Output files that cannot be written: told before the run where it can be (exit 2), after
# it otherwise (exit 1), always in one line naming the file and the reason.
play=(--headless --data-dir "$work/data" --runs 1 --autoplay random)
run "$bin" "${play[@]}" --summary "$work/missing/s.json"
check "summary in a missing folder exits 2" test "$rc" -eq 2
check "summary in a missing folder says so" has "$work/out" "pogward: --summary: cannot write $work/missing/s.json: no folder $work/missing"
check "summary in a missing folder: one line" one_line "$work/out"
mkdir "$work/folder"
run "$bin" "${play[@]}" --road-log "$work/folder"
check "road log onto a folder exits 2" test "$rc" -eq 2
check "road log onto a folder says so" has "$work/out" "pogward: --road-log: cannot write $work/folder: it is a folder"
run "$bin" "${play[@]}" --summary /dev/full --road-log /dev/full
check "summary and road log on /dev/full exit 1" test "$rc" -eq 1
for opt in --summary --road-log; do
  check "$opt /dev/full says so" has "$work/out" "pogward: $opt: cannot write /dev/full: No space left on device"
done

# The same for the pictures and measurements of an offscreen run (when there is one here).
run "$bin" --offscreen --data-dir "$work/data" --seconds 0.5 --screenshot /dev/full --stats /dev/full
if ! has "$work/out" "offscreen rendering is not available"; then
  check "offscreen outputs on /dev/full exit 1" test "$rc" -eq 1
  check "--screenshot /dev/full says so" has "$work/out" "pogward: --screenshot: cannot write /dev/full: No space left on device"
  check "--stats /dev/full says so" has "$work/out" "pogward: --stats: cannot write /dev/full: No space left on device"
fi
run "$bin" --offscreen --data-dir "$work/data" --seconds 0.5 --screenshot "$work/missing/a.png"
check "screenshot in a missing folder exits 2" test "$rc" -eq 2
check "screenshot in a missing folder says so" has "$work/out" "pogward: --screenshot: cannot write $work/missing/a.png: no folder"

# Printed text that cannot be written is a failure too, named on stderr.
for opt in --help --version; do
  "$bin" "$opt" >/dev/full 2>"$work/out"; rc=$?
  check "$opt onto /dev/full exits 1" test "$rc" -eq 1
  check "$opt onto /dev/full says so" has "$work/out" "pogward: cannot write to standard output: No space left on device"
done

# Options that cannot work together, or a value forgotten, stop at start in one line (exit 2)
# and leave nothing behind.
refused() {  # refused NAME EXPECTED-LINE ARGS...
  local name=$1 line=$2; shift 2
  (cd "$work/cwd" && timeout 60 "$bin" "$@" >"$work/out" 2>&1); rc=$?
  check "$name exits 2" test "$rc" -eq 2
  check "$name says so" has "$work/out" "pogward: $line"
  check "$name: one line" one_line "$work/out"
}
mkdir -p "$work/cwd"
refused "--headless --stats" "--stats needs a window or --offscreen" \
  --headless --data-dir "$work/data" --seconds 0.5 --stats "$work/stats.json"
check "--headless --stats writes no file" test ! -e "$work/stats.json"
refused "--runs with nothing that plays" "--runs 1: nothing plays in a headless run" \
  --headless --data-dir "$work/data" --runs 1
# (After the usage errors comes the usage text; the first line names the error.)
for args in "--data-dir --headless" "--lang --headless" "--summary --runs 1"; do
  # shellcheck disable=SC2086
  (cd "$work/cwd" && "$bin" $args --seconds 0.5 >"$work/out" 2>&1); rc=$?
  check "$args exits 2" test "$rc" -eq 2
  check "$args names the missing value" has "$work/out" "needs a value, got the option '--"
done
check "no folder is named after an option" test -z "$(ls -A "$work/cwd")"
run "$bin" --headless --data-dir "$work/data" --seconds 0.5 --lang english
check "--lang english exits 2" test "$rc" -eq 2
check "--lang english says why" has "$work/out" "pogward: --lang needs a language code such as en, fr or es, got 'english'"

# A language without a table plays in English and says so once.
run "$bin" --headless --data-dir "$work/data" --seconds 0.5 --lang nl
check "--lang nl plays" test "$rc" -eq 0
check "--lang nl names the fallback" has "$work/out" "pogward: --lang nl: no translation for this language; the texts are in English (translations: de, en, es, fr, it, pl, pt, ru, tr)"
check "--lang nl says so once" test "$(grep -c "no translation for this language" "$work/out")" -eq 1

# Special files: a FIFO at the store's name neither hangs the start nor is read; a folder is
# no input script.
mkdir -p "$work/fifo"
mkfifo "$work/fifo/prefs"
run timeout 60 "$bin" --headless --data-dir "$work/fifo" --runs 1 --autoplay random
check "a FIFO store does not hang the start" test "$rc" -eq 0
check "a FIFO store is moved aside" test -p "$work/fifo/prefs.corrupt-1" -a -f "$work/fifo/prefs"
run timeout 60 "$bin" --headless --data-dir "$work/data" --runs 1 --input "$work/folder"
check "a folder as --input exits 2" test "$rc" -eq 2
check "a folder as --input says so" has "$work/out" "pogward: cannot read $work/folder: it is a folder"

# --print-prefs prints keys and strings escaped as the store file holds them: three fields a
# line whatever they contain.
run "$bin" --data-dir "$work/esc" --print-prefs --set-pref "$(printf 'k\tey=string:a\tb\nc')"
check "--print-prefs escapes" has "$work/out" "k%09ey	string	a%09b%0Ac"
check "--print-prefs: one line" one_line "$work/out"

# Two games on one data folder: the second says which process holds it and exits 2; the
# first plays on and keeps its progress.
mkdir -p "$work/shared"
"$bin" --headless --data-dir "$work/shared" --seconds 100000 >/dev/null 2>&1 &
first=$!
for _ in $(seq 200); do grep -q . "$work/shared/lock" 2>/dev/null && break; sleep 0.05; done
run "$bin" --headless --data-dir "$work/shared" --runs 1 --autoplay random
check "a second game on a folder exits 2" test "$rc" -eq 2
check "a second game names the holder" has "$work/out" "pogward: the data folder $work/shared is in use by process $first"
run "$bin" --data-dir "$work/shared" --print-prefs --set-pref _DIAMOND=int:1
check "--set-pref on a held folder exits 2" test "$rc" -eq 2
run "$bin" --data-dir "$work/shared" --print-prefs
check "--print-prefs only looks, so it may" test "$rc" -eq 0
kill "$first"; wait "$first" 2>/dev/null
run "$bin" --data-dir "$work/shared" --print-prefs --set-pref _DIAMOND=int:1
check "the folder is free once the first game ends" test "$rc" -eq 0

exit $fail

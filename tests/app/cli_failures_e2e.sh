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

exit $fail

#!/usr/bin/env bash
# The command line end to end: version, refused options, the interface automation and the
# runs that end by themselves. Usage: cli_e2e.sh <pogward binary> <expected version>
set -u
bin=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$bin" --version) || fail "--version exited $?"
[ "$out" = "pogward $version" ] || fail "--version printed '$out'"

# Bad values: one line, the usage, status 2.
for args in "--flag NO_SUCH_FLAG=on" "--flag FORCE_FEVER=maybe" "--click ButtonA" "--ui-tree t.json"; do
  # shellcheck disable=SC2086
  "$bin" $args >"$work/out" 2>"$work/err"
  rc=$?
  [ $rc -eq 2 ] || fail "$args exited $rc"
  head -n1 "$work/err" | grep -q "^pogward: " || fail "$args: no message: $(head -n1 "$work/err")"
done
"$bin" --flag NO_SUCH_FLAG=on 2>&1 | head -n1 | grep -q "FORCE_HARD_V2" || fail "the flag names are not listed"
"$bin" --headless --seconds 1 --ui-tree /nonexistent-dir/t.json@1 2>"$work/err"
[ $? -eq 2 ] || fail "an unwritable tree file did not exit 2"
grep -q "cannot write /nonexistent-dir/t.json: No such file" "$work/err" || fail "tree error: $(cat "$work/err")"

# A click through the real routing, and the tree written afterwards.
# A click still due when the run ends is named at exit; the run itself succeeds.
# (The first-start cover takes every touch until about 4 s.)
"$bin" --headless --data-dir "$work/d" --seconds 5.5 --click ButtonSwitchMode@4.5 --click Nowhere@4.7 \
  --click Later@9 --ui-tree "$work/tree.json@5" >"$work/out" 2>"$work/err" || fail "click run exited $?"
grep -q "click: no interface element 'Nowhere' at 4.70 s; click skipped" "$work/err" || fail "no warning for a missing element"
grep -q "^pogward: click: 'Later' at 9.00 s never ran: the game ended at 5.50 s$" "$work/err" ||
  fail "no warning for a click past the end"
grep -q '"name": "ButtonSwitchMode"' "$work/tree.json" || fail "the tree lacks ButtonSwitchMode"
"$bin" --print-prefs --data-dir "$work/d" | grep -q "^IS_RACE_MODE	int	1$" || fail "the click did not switch the mode"

# The daily gift: a due date long past makes it ready; the plain claim pays the first gift and
# the next one falls due eight hours later.
TZ=UTC "$bin" --headless --data-dir "$work/gift" --seconds 12 --flag FORCE_ACTIVATE_DAILY_GIFT=on \
  --set-pref "SavedDate=string:2000-01-01 00:00:00" --click ButtonDailyGift@4.5 \
  --click ButtonDailyGiftClaim@5.5 >"$work/out" 2>"$work/err" || fail "gift run exited $?"
"$bin" --print-prefs --data-dir "$work/gift" >"$work/prefs"
grep -q "^_DIAMOND	int	30$" "$work/prefs" || fail "the gift did not pay 30 diamonds"
grep -q "^ButtonDailyGift_NumOfClick	int	1$" "$work/prefs" || fail "the gift was not counted"
# --print-prefs escapes strings as the store does (a space is %20).
due=$(sed -n "s/^SavedDate	string	//p" "$work/prefs" | sed "s/%20/ /g")
ahead=$(( $(TZ=UTC date -d "$due" +%s) - $(date +%s) ))
[ "$ahead" -gt $((8 * 3600 - 120)) ] && [ "$ahead" -le $((8 * 3600)) ] ||
  fail "the next gift is not due in about eight hours: '$due'"

# The wheel of fortune: a full bar at level 3 opens the wheel, a spin lands on one of its eight
# prizes (8, 16, ... 64) and the claim pays it; the opening is in the analytics.
"$bin" --headless --data-dir "$work/wheel" --seconds 18 --flag FORCE_ACTIVATE_WHEEL_OF_FORTUNE=on \
  --set-pref Progression_Level=int:3 --set-pref _Cumulated_Score=int:1600 \
  --click ButtonWheelOfFortune@6 --click ButtonWheelSpin@7 --click ButtonWheelClaim@13 \
  >"$work/out" 2>"$work/err" || fail "wheel run exited $?"
"$bin" --print-prefs --data-dir "$work/wheel" >"$work/prefs"
won=$(sed -n 's/^_DIAMOND	int	//p' "$work/prefs")
[ -n "$won" ] && [ $((won % 8)) -eq 0 ] && [ "$won" -ge 8 ] && [ "$won" -le 64 ] ||
  fail "the wheel did not pay one of its prizes: '$won'"
grep -q '"OnWheelOfFortune", "values": {"count": 0, "level": 3' "$work/wheel/analytics.jsonl" ||
  fail "the wheel's opening is not in the analytics"

# A run with nothing that ends it says how to stop it (and stops on SIGTERM).
timeout -s TERM 3 "$bin" --headless --data-dir "$work/d" >"$work/out" 2>"$work/err"
grep -q "nothing ends this run" "$work/err" || fail "no stop hint: $(head -n3 "$work/err")"

# A screenshot run without --seconds or --runs ends once the picture is written.
if SDL_VIDEODRIVER=offscreen timeout 120 "$bin" --offscreen --data-dir "$work/d" \
    --screenshot "$work/shot.png" --screenshot-at 1 >"$work/out" 2>"$work/err"; then
  [ -s "$work/shot.png" ] || fail "no picture"
else
  rc=$?
  grep -q "offscreen rendering is not available" "$work/err" && exit 0
  fail "the screenshot run exited $rc (124: it never ended)"
fi
echo ok

#!/bin/sh
# The publisher pieces placed in the game, headless: every tracked button reports its name
# when it starts and again when pressed, and the consent button is there only when the kit
# reports a consent regime.
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "analytics buttons e2e: $*"; exit 1; }

"$bin" --headless --data-dir "$work/on" --seconds 7 --consent required \
  --click ButtonShop@5 --click ButtonCloseShop@5.5 --click ButtonSettings@6 \
  --click ButtonGDPR@6.6 --ui-tree "$work/on.json@6.8" >"$work/out" 2>"$work/err" ||
  fail "consent run exited $?"
log="$work/on/analytics.jsonl"
for b in ButtonShop ButtonSwitchMode ButtonOpenChallenge ButtonSettings ButtonUpgrade \
  ButtonShowRewardedVideo ButtonNoThanks; do
  grep -q "\"buttonName\": \"$b\"" "$log" || fail "no event names $b"
done
shop=$(grep -c '"buttonName": "ButtonShop"' "$log")
[ "$shop" -eq 2 ] || fail "ButtonShop reported $shop times, not at start and at its press"
grep -q "click: 'ButtonGDPR' pressed" "$work/err" ||
  fail "the consent button could not be pressed: $(grep ButtonGDPR "$work/err")"

"$bin" --headless --data-dir "$work/off" --seconds 5 --ui-tree "$work/off.json@4.5" \
  >"$work/out" 2>"$work/err" || fail "run without consent exited $?"
grep -q '"ButtonGDPR"' "$work/off.json" && fail "a consent button without a consent regime"
grep -q '"buttonName": "ButtonShop"' "$work/off/analytics.jsonl" || fail "no start report"
echo "ok: tracked buttons report, the consent button follows the kit"

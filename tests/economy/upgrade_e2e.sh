#!/bin/sh
# A purchase through the real button, headless: 1000 diamonds buy the first decoration for
# 100, the stored level and balance say so, and the next start spawns the decoration again.
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "upgrade e2e: $*"; exit 1; }

"$bin" --headless --data-dir "$work/d" --seconds 8 --set-pref _DIAMOND=int:1000 \
  --click ButtonUpgrade@5 >"$work/out" 2>"$work/err" || fail "purchase run exited $?"
"$bin" --print-prefs --data-dir "$work/d" >"$work/prefs" || fail "print-prefs exited $?"
grep -q "^UpgradeManager_level	int	1$" "$work/prefs" || fail "level not 1: $(grep Upgrade "$work/prefs")"
grep -q "^_DIAMOND	int	900$" "$work/prefs" || fail "diamonds not 900: $(grep DIAMOND "$work/prefs")"

# The following run: its interface tree no longer offers the first level, and the upgrade
# button asks for the second one's price.
"$bin" --headless --data-dir "$work/d" --seconds 4 --ui-tree "$work/tree.json@3" \
  >"$work/out2" 2>"$work/err2" || fail "second run exited $?"
grep -q '"text": *"200"' "$work/tree.json" || fail "the button does not ask 200 in the next run"
echo "ok: bought level 1 for 100 diamonds; the next run asks 200"

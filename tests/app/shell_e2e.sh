#!/usr/bin/env bash
# The shell end to end: night mode switched on through the settings grid holds for the next
# run and darkens it; the language follows --lang, else the desktop's locale.
# Usage: shell_e2e.sh <pogward binary>
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The gear opens the grid, the moon switches night mode on, and the choice is stored (both
# once the first-start cover, which takes every touch, has gone at about 4 s).
"$bin" --headless --data-dir "$work/night" --seconds 6.5 \
  --click ButtonSettings@4.5 --click ButtonNightMode@5.5 >"$work/out" 2>"$work/err" || fail "night run exited $?"
"$bin" --print-prefs --data-dir "$work/night" | grep -q "^NightModeEnabled	int	1$" ||
  fail "night mode was not stored: $(grep -i click "$work/err")"

# The next run is darker than a day run: at most 60% of its mean luminance.
if command -v python3 >/dev/null; then
  for mode in night day; do
    SDL_VIDEODRIVER=offscreen timeout 120 "$bin" --offscreen --data-dir "$work/$mode" \
      --screenshot "$work/$mode.png" --screenshot-at 5 >"$work/out" 2>"$work/err" ||
      { [ $mode = night ] && grep -q "offscreen rendering is not available" "$work/err" && break; fail "$mode shot exited $?"; }
  done
  if [ -f "$work/day.png" ]; then
    python3 "$here/../tools/mean_luminance.py" "$work/day.png" "$work/night.png" >"$work/lum" ||
      fail "luminance: $(cat "$work/lum")"
    ratio=$(awk '/^ratio/ {print $2}' "$work/lum")
    awk -v r="$ratio" 'BEGIN { exit !(r <= 0.6) }' || fail "the night picture is not dark enough: $(cat "$work/lum")"
  fi
else
  echo "python3 missing: the luminance comparison is skipped"
fi

# Languages: --lang first, else the locale variables, else English.
texts() {  # extra environment and arguments; prints the interface texts at 2.5 s
  env "$@" --headless --data-dir "$work/lang$RANDOM" --seconds 3 --ui-tree "$work/t.json@2.5" \
    >/dev/null 2>&1 || fail "language run exited $?"
  cat "$work/t.json"
}
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8 "$bin" | grep -q "Touche pour jouer" ||
  fail "LANG=fr_FR.UTF-8 did not give French"
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8 "$bin" --lang es | grep -q "Toca para jugar" ||
  fail "--lang es did not win over the locale"
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C "$bin" | grep -q "Tap to start" || fail "no English by default"
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=nl_NL.UTF-8 "$bin" | grep -q "Tap to start" ||
  fail "a language without a table did not fall back to English"
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 "$bin" | grep -q "Коснись, чтобы начать" ||
  fail "LANG=ru_RU.UTF-8 did not give Russian"
texts LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C "$bin" --lang pt-BR | grep -q "Toque para jogar" ||
  fail "--lang pt-BR did not give Brazilian Portuguese"
echo "ok"

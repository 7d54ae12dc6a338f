#!/usr/bin/env bash
# Installs the game into a temporary prefix, plays the installed binary headless from another
# directory and validates the desktop entry and the metainfo (install); or packs a .deb from
# the same tree and looks inside it (package). The two run as separate tests, side by side.
# Usage: install_e2e.sh BUILD_DIR install|package
set -euo pipefail
build=$1
part=${2:-install}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

if [ "$part" = package ]; then
  # The package, built from the same tree.
  (cd "$build" && cpack -G DEB -B "$work/pkg" > "$work/cpack.log" 2>&1) || { tail -20 "$work/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$work"/pkg/*.deb | head -1)
  [ -n "$deb" ] || fail "no .deb produced"
  info=$(dpkg-deb --info "$deb")
  echo "$info" | grep -q "Package: pogward" || fail "the .deb has no package name"
  echo "$info" | grep -q "Depends:.*libsdl2" || fail "the .deb does not depend on SDL2: $info"
  contents=$(dpkg-deb --contents "$deb")
  echo "$contents" | grep -q "usr/bin/pogward" || fail "the .deb lacks the binary"
  echo "install test: packed $(basename "$deb")"
  exit 0
fi

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || fail "cmake --install failed"
bin=$work/prefix/bin/pogward
share=$work/prefix/share
for f in "$bin" "$share/pogward/translations/en.tsv" "$share/applications/net.pogward.Pogward.desktop" \
         "$share/metainfo/net.pogward.Pogward.metainfo.xml" "$share/man/man6/pogward.6" \
         "$share/icons/hicolor/scalable/apps/net.pogward.Pogward.svg"; do
  [ -e "$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/net.pogward.Pogward.png
  [ -s "$png" ] || fail "missing icon $png"
done

# The installed game finds its own data from wherever it is started.
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && "$bin" --headless --autoplay perfect --runs 1 --data-dir "$work/data" \
  --summary "$work/summary.json" 2> "$work/stderr.log") || fail "installed game failed: $(tail -3 "$work/stderr.log")"
grep -q '"runs"' "$work/summary.json" || fail "no summary from the installed game"
if grep -q "no English table" "$work/stderr.log" "$work/data/pogward.log" 2>/dev/null; then
  fail "the installed game did not find its translations"
fi
"$bin" --version | grep -q '^pogward [0-9]' || fail "--version does not print the version"

desktop-file-validate "$share/applications/net.pogward.Pogward.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net --explain "$share/metainfo/net.pogward.Pogward.metainfo.xml" \
  > "$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "metainfo invalid"; }
echo "install test: installed, played and validated"

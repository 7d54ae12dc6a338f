#!/usr/bin/env bash
# Checks the include structure the build cannot see, since the game folders form one library:
# - src/platform/ (the runtime) includes no game folder;
# - no game folder includes scenes/ or app/ (they put the game together);
# - core/ includes no other game folder.
# Prints each wrong include and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
game='core|gameplay|level|scoring|race|challenges|economy|shell|publisher|scenes|app'
bad=0
check() {  # FOLDERS... -- FORBIDDEN-REGEX WHY
  local folders=() f
  while [ "$1" != -- ]; do folders+=("$1"); shift; done
  shift
  local forbidden=$1 why=$2
  for f in "${folders[@]}"; do
    while IFS= read -r hit; do
      echo "check-layers: $hit: $why" >&2
      bad=1
    done < <(grep -rnE "^#include \"($forbidden)/" "$f" --include='*.h' --include='*.cpp' || true)
  done
}
check platform -- "$game" "the runtime includes no game folder"
check core gameplay level scoring race challenges economy shell publisher -- 'scenes|app' \
  "only scenes/ and app/ put the game together"
check core -- 'gameplay|level|scoring|race|challenges|economy|shell|publisher' \
  "core/ is the game's base and includes no other game folder"
[ $bad = 0 ] && echo "check-layers: the includes keep their layers"
exit $bad

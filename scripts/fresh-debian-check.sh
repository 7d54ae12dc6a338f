#!/usr/bin/env bash
# The release check: a minimal Debian 12 made from nothing, the committed tree copied into it,
# then `make run` (which must install nothing but what playing needs) and `make test` there.
# Packages already on this machine cannot hide a missing install step that way.
#
#   sudo scripts/fresh-debian-check.sh [FOLDER]     (default: a new folder under /var/tmp)
#
# Needs root (debootstrap, chroot, mounts), about 8 GB of disk and the network to Debian's
# mirror and the npm registry; it takes 15 to 30 minutes. KEEP=1 keeps the folder afterwards.
# The whole log is FOLDER.log; the last lines say how long it took and how many tests passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mirror=${MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "fresh-debian-check: needs root (debootstrap and chroot)" >&2; exit 2; }
git -C "$root" diff --quiet HEAD || echo "fresh-debian-check: note: uncommitted changes are not checked"

dir=${1:-$(mktemp -d /var/tmp/pogward-fresh.XXXXXX)}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
log=$dir.log
: > "$log"
say() { echo "fresh-debian-check: $*" | tee -a "$log"; }

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R -l "${mounted[i]}" 2>/dev/null || true; done
  if [ "${KEEP:-0}" != 1 ]; then
    # Never remove a tree that still has something of the host mounted inside it.
    if findmnt -rn -o TARGET | grep -q "^$dir/"; then
      say "left $dir in place: something is still mounted inside it"
    else
      rm -rf "$dir"
    fi
  fi
}
trap cleanup EXIT
bind() {  # bind FROM TO-inside-the-chroot [mount options...]
  mkdir -p "$dir$2"
  mount "${@:3}" "$1" "$dir$2"
  mounted+=("$dir$2")
}

if ! command -v debootstrap > /dev/null; then
  say "installing debootstrap on this machine"
  apt-get install -y -qq debootstrap >> "$log" 2>&1
fi

start=$(date +%s)
say "making a minimal Debian 12 in $dir (log: $log)"
debootstrap --variant=minbase --include=git,make,ca-certificates bookworm "$dir" "$mirror" >> "$log" 2>&1
cat > "$dir/etc/apt/sources.list" << EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
# This machine's own certificate authorities (a proxy's, for instance), or npm cannot reach
# its registry from inside.
if compgen -G "/usr/local/share/ca-certificates/*" > /dev/null; then
  cp -r /usr/local/share/ca-certificates/. "$dir/usr/local/share/ca-certificates/"
fi
cp /etc/resolv.conf "$dir/etc/resolv.conf"
bind proc /proc -t proc
bind sysfs /sys -t sysfs
bind /dev /dev --rbind --make-rslave   # with /dev/pts and /dev/shm (Chromium needs it)
chroot "$dir" update-ca-certificates >> "$log" 2>&1

# The committed tree of this checkout, copied from its own repository (nothing fetched).
say "copying the committed tree ($(git -C "$root" rev-parse --short HEAD))"
mkdir -p "$dir/root/pogward"
git -C "$root" archive --format=tar HEAD | tar -x -C "$dir/root/pogward"

inside() {
  chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
    bash -c "cd /root/pogward && $1"
}

say "make run"
inside "make run" > "$dir.run.log" 2>&1 || { cat "$dir.run.log" >> "$log"; say "make run FAILED"; tail -30 "$dir.run.log"; exit 1; }
cat "$dir.run.log" >> "$log"
lines=$(grep -c '^run:\|^bootstrap:' "$dir.run.log" || true)
say "make run printed $lines lines before and after the demo"
for p in chromium emscripten nodejs xvfb; do
  if chroot "$dir" dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    say "make run installed $p, which only the tests need"
    exit 1
  fi
done

say "make test"
if ! inside "make test" >> "$log" 2>&1; then
  say "make test FAILED after $(( ($(date +%s) - start) / 60 )) min; the last lines:"
  tail -40 "$log"
  exit 1
fi
summary=$(grep -E "tests passed, [0-9]+ tests failed out of" "$log" | tail -1)
fuzz=$(grep -c "^fuzz .*no fault" "$log" || true)
say "passed in $(( ($(date +%s) - start) / 60 )) min: $summary; $fuzz fuzz targets without a fault"

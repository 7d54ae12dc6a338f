#!/usr/bin/env bash
# Installs the Debian packages Pogward needs. Safe to run again: it only asks apt for what is
# missing, and refreshes the package lists at most once.
#
#   scripts/bootstrap.sh run    what building and playing need (make run, install, package)
#   scripts/bootstrap.sh test   that and what the tests, benchmarks, fuzzers and web build add
#
# POGWARD_BOOTSTRAP_LOG=FILE sends apt's and npm's output to FILE instead of the terminal.
set -euo pipefail
kind=${1:-test}

run_packages=(
  build-essential cmake pkg-config      # compiler and build system
  libsdl2-dev                           # window, input, audio device
  libx11-dev                            # the window's real size under X (full screen, no WM)
  libgles-dev libegl-dev                # OpenGL ES 3.0 rendering
  libegl-mesa0 libgl1-mesa-dri          # software rendering (llvmpipe) when there is no GPU
  libstb-dev                            # font rasterising (stb_truetype) and PNG writing
  libfontconfig-dev                     # finding installed fonts
  fonts-dejavu-core fonts-comfortaa fonts-font-awesome   # text, display (Latin, Cyrillic), icons
)
test_packages=(
  libgtest-dev libgmock-dev             # unit tests
  libbenchmark-dev                      # benchmarks
  libtweeny-dev libboost-dev            # peers the benchmarks compare with (never linked by the game)
  glmark2-es2-x11                       # glmark2-es2: the reference scene of bench/render_vs_peer.sh
  clang-format                          # code formatting
  clang libclang-rt-14-dev              # fuzz targets (libFuzzer and the sanitizer runtimes)
  xvfb xdotool                          # end-to-end window runs without a display
  evilwm                                # a window manager for the full-screen end-to-end test
  emscripten                            # the web build (WebAssembly, WebGL 2)
  fonttools brotli librsvg2-bin         # the web build's font subsets, compressed files, PNG icons
  chromium nodejs npm                   # the web build's end-to-end test (headless browser)
  desktop-file-utils appstream          # validating the installed desktop entry and metainfo
  file                                  # the .deb packaging in the install test
)

case $kind in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "bootstrap: unknown kind '$kind' (run or test)" >&2; exit 2 ;;
esac

log=${POGWARD_BOOTSTRAP_LOG:-/dev/stdout}
say() { echo "bootstrap: $*"; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  installed "$p" && continue
  # Another build of Node.js may bring npm with it instead of Debian's own package.
  [ "$p" = npm ] && command -v npm > /dev/null && continue
  missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  say "installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >> "$log" 2>&1; then
    say "apt could not install the packages${POGWARD_BOOTSTRAP_LOG:+ (see $POGWARD_BOOTSTRAP_LOG)}" >&2
    exit 1
  fi
fi

# The browser driver for the web test, pinned by tests/web/package-lock.json; installed again
# only when the lock file changed.
if [ "$kind" = test ]; then
  dir="$(cd "$(dirname "$0")/../tests/web" && pwd)"
  if ! { [ -f "$dir/node_modules/.package-lock.json" ] && cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock"; }; then
    say "npm ci in $dir"
    if ! (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) >> "$log" 2>&1; then
      say "npm ci failed${POGWARD_BOOTSTRAP_LOG:+ (see $POGWARD_BOOTSTRAP_LOG)}" >&2
      exit 1
    fi
    cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock"
  fi
fi

if [ ${#missing[@]} -eq 0 ]; then
  say "all ${#packages[@]} packages for $kind already installed"
else
  say "done"
fi

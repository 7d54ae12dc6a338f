#!/usr/bin/env bash
# Installs the Debian packages Pogward needs to build, test and play. Safe to run again:
# it only asks apt for what is missing, and refreshes the package lists at most once.
set -euo pipefail

packages=(
  build-essential cmake pkg-config      # compiler and build system
  libgtest-dev libgmock-dev             # unit tests
  libbenchmark-dev                      # benchmarks
  libtweeny-dev libboost-dev            # peers the benchmarks compare with (never linked by the game)
  libsdl2-dev                           # window, input, audio device
  libgles-dev libegl-dev                # OpenGL ES 3.0 rendering
  libegl-mesa0 libgl1-mesa-dri          # software rendering (llvmpipe) when there is no GPU
  libstb-dev                            # font rasterising (stb_truetype) and PNG writing
  libfontconfig-dev                     # finding installed fonts
  fonts-dejavu-core fonts-comfortaa fonts-font-awesome   # text, display and icon faces
  clang-format                          # code formatting
  clang                                 # fuzz targets (libFuzzer comes with it)
  xvfb xdotool                          # end-to-end window runs without a display
  evilwm                                # a window manager for the full-screen end-to-end test
  emscripten                            # the web build (WebAssembly, WebGL 2)
  chromium nodejs                       # the web build's end-to-end test (headless browser)
  desktop-file-utils appstream          # validating the installed desktop entry and metainfo
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# npm may come with nodejs (other builds of it) or as its own package.
command -v npm > /dev/null || missing+=(npm)

# The browser driver for the web test, pinned by tests/web/package-lock.json; installed again
# only when the lock file changed.
npm_packages() {
  local dir="$(dirname "$0")/../tests/web"
  [ -f "$dir/node_modules/.package-lock.json" ] && cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock" && return 0
  echo "bootstrap: npm ci in $dir"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) && cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock"
}

if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  echo "bootstrap: all ${#packages[@]} packages already installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages
echo "bootstrap: done"

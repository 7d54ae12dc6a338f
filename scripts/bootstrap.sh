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
  desktop-file-utils appstream          # validating the installed desktop entry and metainfo
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "bootstrap: all ${#packages[@]} packages already installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "bootstrap: done"

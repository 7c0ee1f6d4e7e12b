#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need,
# only those that are missing, so that repeated runs cost nothing.
set -euo pipefail

# What building and running the game needs (the test and benchmark programs are configured
# with it); `install-deps.sh test` adds the sanitizer compiler and the X tools that the tests
# drive the game with.
packages=(
    build-essential cmake pkg-config clang-format python3
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-x11-0 libxcb1-dev
    libgtest-dev libbenchmark-dev
    fonts-paratype fonts-urw-base35 console-data wbrazilian zlib1g-dev
)
if [ "${1:-}" = test ]; then
    packages+=(clang libclang-rt-14-dev llvm xvfb xdotool openbox x11-utils x11-apps)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need,
# only those that are missing, so that repeated runs cost nothing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    clang libclang-rt-14-dev llvm
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-x11-0 libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-paratype fonts-urw-base35 console-data wbrazilian zlib1g-dev
    xvfb xdotool openbox x11-utils x11-apps python3
)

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

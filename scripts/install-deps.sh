#!/usr/bin/env bash
# Installs what building, running and testing the program need on Debian 12,
# skipping the download when every package is already there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev
    fonts-arphic-gkai00mp fonts-arphic-gbsn00lp fonts-noto-cjk fonts-symbola
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(
        xvfb xauth openbox x11-utils imagemagick xdotool wmctrl xclip
        clang libclang-rt-14-dev libbenchmark-dev
    )
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages of the named groups that this machine lacks.
set -euo pipefail

declare -A groups=(
    [play]="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpixman-1-dev
            libchipmunk-dev libpugixml-dev libcli11-dev nlohmann-json3-dev fonts-quicksand"
    [test]="libgtest-dev libgmock-dev libbenchmark-dev libx11-dev python3 xvfb xauth xdotool openbox imagemagick"
    [bench]="xvfb xdotool openbox imagemagick"
    [lint]="git clang-format clang-tidy"
    [art]="python3 librsvg2-bin optipng lame mpg123 fonts-quicksand"
)

missing=()
for group in "$@"; do
    for package in ${groups[$group]}; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
done
((${#missing[@]} > 0)) || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian; going on in the hope that it has what these packages hold: ${missing[*]}" >&2
    exit 0
fi

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2

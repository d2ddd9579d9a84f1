#!/usr/bin/env bash
# Installs the Debian packages of the named groups that this machine lacks.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

declare -A groups=(
    [play]="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpixman-1-dev
            libchipmunk-dev libpugixml-dev libcli11-dev nlohmann-json3-dev fonts-quicksand"
    [test]="libgtest-dev libgmock-dev libbenchmark-dev libx11-dev python3 xvfb xauth xdotool openbox imagemagick x11-apps
            libgl1-mesa-dri libglx-mesa0"
    [bench]="xvfb xdotool openbox imagemagick libgl1-mesa-dri libglx-mesa0"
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
# apt and dpkg report every file they unpack; that goes to the log, which is shown whole only if something fails.
mkdir -p build
log=build/install.log
echo "Installing ${#missing[@]} packages (log: $log): ${missing[*]}" >&2
if ! { "${as_root[@]}" apt-get update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed; apt's whole output is above and in $log" >&2
    exit 1
fi

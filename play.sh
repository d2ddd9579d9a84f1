#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and starts the game with the arguments given.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    scripts/install-packages.sh play
    if [[ ! -f build/release/build.ninja ]]; then
        echo "Configuring build/release (log: build/release/configure.log)"
        mkdir -p build/release
        cmake --preset release >build/release/configure.log || { cat build/release/configure.log; exit 1; }
    fi
    echo "Building build/release"
    cmake --build --preset release --target brackenfold brackenfold-drive -- --quiet
) >&2
exec "$root/build/release/brackenfold" "$@"

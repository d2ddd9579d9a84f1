#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and starts the game with the arguments given.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    scripts/install-packages.sh play
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target brackenfold brackenfold-drive
) >&2
exec "$root/build/release/brackenfold" "$@"

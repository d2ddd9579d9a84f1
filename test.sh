#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest, such as -R Journey.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

scripts/install-packages.sh play test
cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"

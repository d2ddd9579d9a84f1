#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest, such as -R Journey.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

scripts/install-packages.sh play test
# CMake's report of what it found goes to a log, shown only if configuring fails; its warnings and errors still show.
echo "Configuring build/release (log: build/release/configure.log)"
mkdir -p build/release
cmake --preset release >build/release/configure.log || { cat build/release/configure.log; exit 1; }
# Quiet leaves out ninja's line for each step but keeps what the compiler says.
echo "Building build/release"
cmake --build --preset release -- --quiet
ctest --preset release --parallel "$(nproc)" "$@"

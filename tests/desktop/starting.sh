#!/usr/bin/env bash
# The installed program finds its assets from anywhere, and a program that cannot start says why in one line.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect() { # exit status, the one line of output, command
    local wanted=$1 pattern=$2 status=0
    shift 2
    "$@" >output 2>&1 || status=$?
    if [[ $status != "$wanted" || $(wc -l <output) != 1 ]] || ! grep -q "$pattern" output; then
        echo "$*: wanted status $wanted and one line with '$pattern', got status $status and:"
        cat output
        exit 1
    fi
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
game=prefix/bin/brackenfold
expect 0 '^Brackenfold [0-9]' $game --version
expect 1 'cannot open a display' timeout 10 $game --save-dir save

# A request to terminate is a request to quit.
expect 0 'playing without sound' env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=missing XDG_DATA_HOME="$work/data" \
    timeout --preserve-status 2 $game
grep -q FeatherCNT=500 data/brackenfold/progress.txt

rm -r prefix/share
expect 1 'no assets folder' $game --save-dir save

# Nothing but the answer may reach the driver's output.
expect 0 '^{"screen":"Level_1"' "$build/brackenfold-drive" <<<$'open Level_1\nstate'

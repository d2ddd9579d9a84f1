#!/usr/bin/env bash
# Plays the real program with real mouse and key events, from the splash to a won level 1.
set -euo pipefail
if [[ -z ${BRACKENFOLD_OWN_DISPLAY-} ]]; then
    BRACKENFOLD_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "$1"
    exit 1
}

# Closing and minimising need a window manager.
HOME=$work XDG_CONFIG_HOME=$work openbox --startup "touch $work/managed" 2>/dev/null &
timeout 20 bash -c "until [[ -e $work/managed ]]; do sleep 0.1; done"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --save-dir "$work" --ads none &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brackenfold$')

# At three quarters of the canvas, so that the mapping of the mouse is tested too.
xdotool windowsize --sync "$window" 768 576
point_at() { xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(((768 - $2) * 3 / 4)); }
click() { point_at "$1" "$2" && xdotool click 1; }
is_saved() { grep -qx "$1" "$work/progress.txt"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

sleep 5.5
click 512 384 # the main menu
sleep 2
for wait in 1.3 1.3 1.7 2.1 2.5 2.9 1.3 1.7 2.1 2.5; do
    click 150 600 # level 1
    sleep $wait
    point_at 512 384
    xdotool mousedown 1 sleep 2.5 mouseup 1
    sleep 2
    if is_saved isSelectedLevel=2; then break; fi
    xdotool key Escape
    sleep 1.5
done
is_saved isSelectedLevel=2 || fail "level 1 was never won"

xdotool windowminimize --sync "$window"
sleep 0.5
before=$(cpu_ticks)
sleep 2
(($(cpu_ticks) - before <= 4)) || fail "the game keeps working while it is minimised"
xdotool windowactivate --sync "$window"
sleep 1

# Escape leaves the result, so a click where its coin button was pays nothing.
xdotool key Escape
sleep 1.5
click 647 315
sleep 0.5
is_saved FeatherCNT=500 || fail "Escape did not leave the result"

xdotool key alt+F4
timeout 10 tail --pid=$game -f /dev/null || fail "closing the window did not end the game"
wait $game

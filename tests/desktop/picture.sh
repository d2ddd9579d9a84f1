#!/usr/bin/env bash
# The real window shows exactly what the driver draws, painted in parts, and again after it was resized and restored.
set -euo pipefail
if [[ -z ${BRACKENFOLD_OWN_DISPLAY-} ]]; then
    BRACKENFOLD_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' "$0" "$@"
fi
game=$1
drive=$2

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/played" "$work/driven"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/played" --ads none &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brackenfold$')
sleep 7
xdotool mousemove --window "$window" 512 384 click 1 # from the main menu to the level select, which then rests
sleep 3
import -window "$window" "$work/shown.png"
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 900
sleep 1
xdotool windowsize --sync "$window" 1024 768
sleep 1
import -window "$window" "$work/restored.png"

printf 'open LevelScreen\nstep 120\nshot %s\n' "$work/drawn.png" | "$drive" --save-dir "$work/driven" --ads none
for picture in shown restored; do
    differing=$(compare -metric AE "$work/$picture.png" "$work/drawn.png" null: 2>&1 || true)
    [[ $differing == 0 ]] || {
        echo "the window $picture differs from the drawn picture in $differing pixels"
        exit 1
    }
done

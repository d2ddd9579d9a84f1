#!/usr/bin/env bash
# The real window shows exactly what the driver draws, painted in parts, each way a frame can reach the screen: as first
# shown, after another window covered part of it and went away, and after it was made smaller and larger and restored.
# It shows nothing again at rest, and sixty frames a second while things move.
#
#     picture.sh WAY GAME DRIVER COUNTER
#
# WAY is "window pixels" (a 24-bit display), "software" (a 16-bit display, whose pixels the frame cannot be copied
# into) or "opengl" (through Mesa, as SDL_RENDER_DRIVER asks). COUNTER is the library that counts the frames shown.
set -euo pipefail
way=$1
case $way in
"window pixels" | opengl) depth=24 ;;
software) depth=16 ;;
*) echo "no such way: $way" >&2 && exit 2 ;;
esac
if [[ -z ${BRACKENFOLD_OWN_DISPLAY-} ]]; then
    # No window manager and no backing store: what a covered window loses, only the game can paint again.
    BRACKENFOLD_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x900x$depth -bs" "$0" "$@"
fi
game=$2
drive=$3
counter=$4
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/played" "$work/driven"
failures=0
fail() {
    echo "$way: $1"
    exit 1
}
# Each picture is checked, so that one fault shows which of them it spoils.
mismatch() {
    echo "$way: $1"
    failures=$((failures + 1))
}

[[ $way == opengl ]] && export SDL_RENDER_DRIVER=opengl
LD_PRELOAD=$counter BRACKENFOLD_PRESENTS_FILE=$work/presents SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$game" --save-dir "$work/played" --ads none &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brackenfold$')
presents() { od -An -tu8 -N8 "$work/presents" | tr -d ' '; }
# Points are the game's, from the bottom left of its 1024x768 canvas.
click() { xdotool mousemove --window "$window" "$1" $((768 - $2)) click 1; }

printf 'open LevelScreen\nstep 120\nshot %s\n' "$work/drawn.png" | "$drive" --save-dir "$work/driven" --ads none
convert "$work/drawn.png" -depth 8 "rgb:$work/drawn.rgb"
# The window's own pixels, in as many bits of each colour as the display keeps.
expect_drawn() {
    xwd -silent -id "$window" >"$work/shown.xwd"
    local differing
    differing=$(python3 "$here/differingPixels.py" "$work/shown.xwd" "$work/drawn.rgb")
    [[ $differing == 0 ]] || mismatch "the window $1 differs from the drawn picture in $differing pixels"
}

sleep 7
click 512 384 # from the main menu to the level select, which then rests
sleep 3
expect_drawn "as first shown"
shown_way=$(tail -c +9 "$work/presents" | tr -d '\0')
[[ $shown_way == "$way" ]] || fail "frames reached the screen through $shown_way"
before=$(presents)
sleep 2
(($(presents) == before)) || fail "the level select at rest was shown $(($(presents) - before)) times in 2 s"

# Without a window manager, the cover lies where it is put: over the middle of the game's window.
display -geometry +300+200 -size 500x400 xc:red &
cover=$!
timeout 10 xdotool search --sync --onlyvisible --name '^ImageMagick' >/dev/null
sleep 1
kill $cover
wait $cover 2>/dev/null || true
sleep 1
expect_drawn "after it was covered"

for size in "640 480" "1280 900"; do
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" $size
    sleep 1
    xdotool windowsize --sync "$window" 1024 768
    sleep 1
    expect_drawn "after it was resized to ${size/ /x} and back"
done

# Level 1's hurdle moves in every frame: vsync must neither halve the frames shown nor add any.
click 150 600
sleep 2
before=$(presents)
sleep 3
shown=$(($(presents) - before))
((shown >= 170 && shown <= 184)) || fail "level 1 was shown $shown times in 3 s, not 180"
((failures == 0))

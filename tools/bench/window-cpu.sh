#!/usr/bin/env bash
# What the game costs the CPU in a real window, as a new player's machine without a graphics card runs it: each named
# place is opened with real mouse events, and the game's CPU time over a span is set against that of a bare program
# that only shows whole still frames in the same kind of window (brackenfold-present-only). The two run by turns in one
# virtual display, as the speed of a shared machine drifts, and only medians and their ratio are reported.
#
#     tools/bench/window-cpu.sh [place...]          all places when none is named; --list names them
#
# GAME      the game to measure (build/release/brackenfold)
# ROUNDS    runs of each place, and of the bare program beside it (3)
# SPAN      seconds measured in each run (10)
# SETTLE    seconds to wait in a place before measuring, for lockouts and opening animations (3)
# SHOTS     a folder to keep a picture of each place in, taken as its measuring ends
#
# SDL_AUDIODRIVER is dummy unless set, so that the music is still mixed as it would be for a player. SDL_RENDER_DRIVER,
# such as opengl, sends the frames of both programs through that renderer instead of into the window's own pixels.
set -euo pipefail

root=$(cd "$(dirname "$(realpath "$0")")/../.." && pwd)
built=$root/build/release
game=$(realpath "${GAME:-$built/brackenfold}")
presenter=$built/brackenfold-present-only
counter=$built/libbrackenfold-present-counter.so
rounds=${ROUNDS:-3}
span=${SPAN:-10}
settle=${SETTLE:-3}
shots=${SHOTS-}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

all_places=(main levels settings shop level1 skip failed level17 level30 level43 level50)
if [[ ${1-} == --list ]]; then
    printf '%s\n' "${all_places[@]}"
    exit 0
fi
places=("${@:-${all_places[@]}}")
for place in "${places[@]}"; do
    [[ " ${all_places[*]} " == *" $place "* ]] || {
        echo "no such place: $place (--list names them)" >&2
        exit 2
    }
done
for program in "$game" "$presenter"; do
    [[ -x $program ]] || {
        echo "$program is not built" >&2
        exit 1
    }
done
"$root/scripts/install-packages.sh" bench
[[ -z $shots ]] || mkdir -p "$shots"

work=$(mktemp -d)
cleanup() {
    local pid
    for pid in $(jobs -p); do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# One display, with a window manager as a player has.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
timeout 10 bash -c "until [[ -s $work/display ]]; do sleep 0.1; done"
DISPLAY=:$(<"$work/display")
export DISPLAY
HOME=$work XDG_CONFIG_HOME=$work openbox --startup "touch $work/managed" >/dev/null 2>&1 &
timeout 10 bash -c "until [[ -e $work/managed ]]; do sleep 0.1; done"

clock_ticks=$(getconf CLK_TCK)
pid=''
window=''

# Starts a program with the frame counter, and waits for its window.
start() {
    : >"$work/presents"
    LD_PRELOAD=$counter BRACKENFOLD_PRESENTS_FILE=$work/presents "$@" >>"$work/output.log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
}

stop() {
    kill "$pid" 2>/dev/null || true
    timeout 5 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Points are the game's design points: from the bottom left of its 1024x768 canvas, which fills the window.
point_at() { xdotool mousemove --window "$window" "$1" $((768 - $2)); }
click() { point_at "$1" "$2" && xdotool click 1; }
hold() { point_at "$1" "$2" && xdotool mousedown 1 sleep "$3" mouseup 1; }
# Drags the level select's grid up by so many points, and lets it come to rest where the drag left it.
drag_up() {
    local y
    point_at 227 180
    xdotool mousedown 1
    for ((y = 180; y <= 180 + $1; y += 20)); do point_at 227 "$y" && sleep 0.02; done
    sleep 0.6
    xdotool mouseup 1
    sleep 1
}

ticks() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$pid/stat"; }
presents() { od -An -tu8 -N8 "$work/presents" | tr -d ' '; }
# How the frames reached the screen: "window pixels", or the name of the renderer.
way() { tail -c +9 "$work/presents" | tr -d '\0'; }

# Prints the CPU seconds and the frames shown over the span.
measure() {
    local ticks0 frames0 start end
    ticks0=$(ticks)
    frames0=$(presents)
    start=$(date +%s.%N)
    sleep "$span"
    kill -0 "$pid" 2>/dev/null || {
        echo "the program under measure ended early:" >&2
        tail -5 "$work/output.log" >&2
        exit 1
    }
    end=$(date +%s.%N)
    # Scaled to the span, for the few milliseconds that sleep oversleeps.
    awk -v t="$(($(ticks) - ticks0))" -v hz="$clock_ticks" -v f="$(($(presents) - frames0))" -v s="$span" \
        -v w="$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')" 'BEGIN {printf "%.3f %.0f\n", t / hz * s / w, f * s / w}'
}

shoot() { [[ -z $shots ]] || import -window "$window" "$shots/$1.png"; }

save=''
# A fresh save, or one with every level open.
fresh_save() { save=$(mktemp -d "$work/save.XXXX"); }
open_save() {
    fresh_save
    printf 'FeatherCNT=500\nFirstTimeLaunchWG=true\nisSelectedLevel=50\n' >"$save/progress.txt"
}

# Starts the game on the save, and waits out the splash.
launch() {
    start "$game" --save-dir "$save" --ads none
    sleep 5.5
}

# Each leaves the game in its place. The splash lasts 4 seconds, and each screen locks input for one.
go_main() { fresh_save && launch; }
go_levels() {
    go_main
    click 512 384
    sleep 2
}
go_settings() {
    go_main
    click 49 720
    sleep 1
}
go_shop() {
    go_main
    click 49 647
    sleep 1
}
# Taps a level's box, the grid having scrolled up by so many points. Boxes are six to a row, 155 points apart and rows
# 150 apart, and the first row is at 600 before the grid scrolls.
click_level() { click $((150 + (($1 - 1) % 6) * 155)) $((600 - (($1 - 1) / 6) * 150 + $2)); }
open_level() {
    if (($1 == 1)); then fresh_save; else open_save; fi
    launch
    click 512 384
    sleep 2
    case $1 in
    30) drag_up 400 && click_level 30 400 ;;
    43 | 50) drag_up 500 && drag_up 500 && click_level "$1" 850 ;;
    *) click_level "$1" 0 ;;
    esac
    sleep 2
}
go_level1() { open_level 1; }
go_level17() { open_level 17; }
go_level30() { open_level 30; }
go_level43() { open_level 43; }
go_level50() { open_level 50; }
go_skip() {
    go_level1
    click 950 730
    sleep 1
}
# Holding from the start runs the wren into level 1's hurdle, unless the hurdle happens to let it by to the feather.
go_failed() {
    local attempt
    for ((attempt = 1; attempt <= 5; ++attempt)); do
        go_level1
        hold 512 384 4
        sleep 2
        grep -qx isSelectedLevel=2 "$save/progress.txt" || return 0
        stop
    done
    echo "level 1 was won each time instead of lost" >&2
    exit 1
}

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A game_cpu game_frames bare_cpu bare_frames
for ((round = 1; round <= rounds; ++round)); do
    for place in "${places[@]}"; do
        "go_$place"
        sleep "$settle"
        figures=$(measure)
        read -r cpu frames <<<"$figures"
        game_way=$(way)
        shoot "$place-$round"
        stop
        game_cpu[$place]+=" $cpu"
        game_frames[$place]+=" $frames"

        start "$presenter"
        sleep "$settle"
        figures=$(measure)
        read -r bare bare_shown <<<"$figures"
        bare_way=$(way)
        stop
        [[ $game_way == "$bare_way" ]] || {
            echo "the game showed its frames through $game_way, the bare program through $bare_way" >&2
            exit 1
        }
        bare_cpu[$place]+=" $bare"
        bare_frames[$place]+=" $bare_shown"
        printf 'round %d %-9s game %6.2f s %4d frames   bare %6.2f s %4d frames\n' \
            "$round" "$place" "$cpu" "$frames" "$bare" "$bare_shown" >&2
    done
done

echo "CPU seconds over $span s in a 1024x768 window, median of $rounds; bare: a program that only shows still frames"
echo "frames reached the screen through: $game_way"
printf '%-9s %9s %9s %7s %12s %12s\n' place game bare ratio game_frames bare_frames
for place in "${places[@]}"; do
    # shellcheck disable=SC2086 # the lists are words
    g=$(median ${game_cpu[$place]}) b=$(median ${bare_cpu[$place]})
    # shellcheck disable=SC2086
    printf '%-9s %9.2f %9.2f %6.2fx %12.0f %12.0f\n' "$place" "$g" "$b" "$(awk -v g="$g" -v b="$b" 'BEGIN {print g / b}')" \
        "$(median ${game_frames[$place]})" "$(median ${bare_frames[$place]})"
done

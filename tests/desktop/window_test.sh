#!/usr/bin/env bash
# A new player's first minutes in a real window. A twin without a window is given the same clicks, and
# after each one the test waits until the window shows the twin's picture.
source "$(dirname "$0")/harness.sh"

coproc twin { "$build/playtest"; }

tell_twin() {
    echo "$*" >&"${twin[1]}"
    read -r answer <&"${twin[0]}"
    [[ $answer == '{"ok":true'* ]] || fail "the twin answered '$*' with $answer"
}

# picture_is WIDTH HEIGHT: where the picture should be from now on, in the middle of the screen.
picture_is() {
    width=$1 height=$2 left=$(((screen_width - $1) / 2)) top=$(((screen_height - $2) / 2))
}

# Both pictures are made coarse, and a few cells may differ: a walking farmer, a caret.
coarse=(-scale '120x80!' -depth 8)
most_different=100

matches_twin() {
    import -silent -window root -crop "${width}x$height+$left+$top" ppm:- | convert - "${coarse[@]}" seen.ppm
    local different
    different=$(compare -metric AE -fuzz 12% seen.ppm wanted.ppm null: 2>&1) || true
    [[ $different =~ ^[0-9]+$ ]] && ((different <= most_different))
}

shows() {
    echo "Waiting for $1 at ${width}x$height"
    tell_twin shot wanted.png
    convert wanted.png "${coarse[@]}" wanted.ppm
    eventually matches_twin
}

# click X Y WHAT-FOLLOWS, on the 600 x 400 layer
click() {
    xdotool mousemove $((left + (2 * $1 + 1) * width / 1200)) $((top + (2 * $2 + 1) * height / 800)) click 1
    tell_twin click "$1" "$2"
    [[ -z ${3:-} ]] || shows "$3"
}

has_height() {
    [[ $(xdotool getwindowgeometry "$window") == *x$height ]]
}

holds() {
    grep -qs "$2" "$saves/$1"
}

screen_width=1440 screen_height=840
start_display ${screen_width}x$screen_height
start_game "$build/furrow"
picture_is 600 400
tell_twin step 90
click 5 5 "the title"

click 300 120 "four empty slots"
click 160 140 "the name entry"
xdotool type 'Zoq' && xdotool key BackSpace && xdotool type 'e "Bell"' && xdotool key Return
tell_twin dialog yes 'Zoe "B'
shows "the choice of boy or girl"
click 300 250 "the new game"
eventually holds KJ1.ini 'Zoe .*B"'
eventually holds KJ1.ini Girl

click 225 30 "Copy chosen"
click 160 140 "the source chosen"
click 430 310 "the question"
click 220 262 "the copy"
eventually cmp -s "$saves/KJ1.ini" "$saves/KJ4.ini"

click 375 30 "Erase chosen"
click 160 140 "the question"
click 220 262 "the slot erased"
eventually test ! -e "$saves/KJ1.ini"
holds KJ4.ini Girl || fail "the copy went with the original"

click 525 30 "the title"
click 555 30 "the window modes"

# Each row: the mode, its button and its picture. The clicks fall just outside and just inside the corners of
# Back and Start, so that a mapping which is a few pixels out leads to another page.
while read -r mode x y picture_width picture_height; do
    click "$x" "$y"
    eventually holds System.ini "Option *= *$mode"
    picture_is "$picture_width" "$picture_height"
    eventually has_height
    click 5 5 "mode $mode"
    click 411 343 "the title"
    click 183 97
    click 189 92
    click 555 30 "the window modes"
done <<'END'
0 180 80 480 320
2 420 80 960 640
3 420 160 1200 800
4 180 240 1260 840
1 180 160 600 400
5 420 240 1440 840
END

stop_game
start_game "$build/furrow"
tell_twin choose Back
shows "the title in the stored mode"

xdotool key F4
picture_is 600 400
shows "the title after F4"
eventually holds System.ini "Option *= *1"
stop_game

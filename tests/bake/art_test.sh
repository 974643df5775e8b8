#!/bin/bash
# art_test.sh BAKE-ART: a sound set of sources bakes, and each fault in them stops with its file and line.
set -u
bake=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir sound
printf '%s\n' 'GIMP Palette' '0 64 0 moss0' '0 128 0 moss1' > sound/colours.gpl

cat > sound/things.art <<'END'
key g=#40a040
picture tuft 16 16
    grid 0 0
    |gg
    rect 2 2 4 4 #204020
sprite tuft
terrain grass
    fill tuft
END
{
    echo "map = '''"
    for _ in {1..10}; do echo ...............; done
    echo "'''"
    echo 'things = [{ kind = "warp", sprite = "tuft", at = [1, 1], rm = "rm_farm", px = 32, py = 32 }]'
    echo 'legend = { "." = "grass" }'
} > sound/room.toml

"$bake" out sound && [ -s out/sprites/tuft.png ] && [ -s out/rooms/room.txt ] || exit 1

status=0
# FILE, the sed command that spoils it, and the line to be blamed.
expect_fault() {
    rm -rf faulty && cp -r sound faulty && sed -i "$2" "faulty/$1"
    message=$("$bake" out faulty 2>&1)
    if [ $? -ne 1 ] || [[ $message != *"$1:$3: "* ]]; then
        echo "after $2, expected a stop at $1:$3 but got: $message"
        status=1
    fi
}

expect_fault colours.gpl 's/moss1/moss2/' 3
expect_fault things.art 's/|gg/|gx/' 3
expect_fault things.art 's/rect/wreck/' 5
expect_fault things.art 's/2 2 4 4/2 2 4\/0 4/' 5
expect_fault things.art 's/#204020/mauve/' 5
expect_fault things.art 's/rect.*/put tuft 0 0/' 5
expect_fault things.art 's/sprite tuft/sprite tuft turf/' 6
expect_fault room.toml '4s/.$//' 4
expect_fault room.toml '5s/^./?/' 5
expect_fault room.toml 's/"tuft"/"turf"/' 13
expect_fault room.toml 's/, py = 32//' 13
expect_fault room.toml 's/legend =/legend/' 14
if [[ $("$bake" out sound sound/colours.gpl 2>&1) != *"colours.gpl:2: "* ]]; then
    echo "a palette given twice was not refused"
    status=1
fi
exit $status

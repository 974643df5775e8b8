#!/usr/bin/env bash
# An installed game runs wherever it is moved, and bad surroundings get one clear line.
source "$(dirname "$0")/harness.sh"

# refuses WORDS: the game prints a single line that has those words, and fails.
refuses() {
    local status=0
    timeout 60 "$game" 2>said || status=$?
    [[ $status == 1 && $(wc -l <said) == 1 && $(<said) == *"$1"* ]] ||
        fail "wanted one line with '$1', but got status $status and: $(<said)"
}

has_picture() {
    (($(import -silent -window root -format %k info:) > $1))
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv installed moved
game=$work/moved/bin/furrow
for file in applications/furrow.desktop icons/hicolor/32x32/apps/furrow.png \
    doc/furrow/licences/{Dosis,TimGM6mb}.txt; do
    [[ -s moved/share/$file ]] || fail "$file is not installed"
done

refuses "no display"

# With no sound device it goes on past the title's music: F4 is heard only there.
start_display 800x600
SDL_AUDIODRIVER=none start_game "$game"
eventually has_picture 8
f4_is_heard() {
    xdotool mousemove 400 300 key F4
    [[ -s $saves/System.ini ]]
}
eventually f4_is_heard
stop_game

for part in sprites/spr_choice.png fonts/Dosis-Bold.otf rooms/rm_farm.txt; do
    mv "moved/share/furrow/$part" aside
    refuses "$part"
    mv aside "moved/share/furrow/$part"
done
rm -r moved/share/furrow
refuses "data is missing"

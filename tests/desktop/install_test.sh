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
for file in moved/share/{doc/furrow/licences/{Dosis,TimGM6mb}.txt,man/man6/furrow.6} \
    moved/share/metainfo/*.metainfo.xml; do
    [[ -s $file ]] || fail "$file is not installed"
done

# A launcher picks the icon drawn for the size it shows, so each must be a picture of just that size,
# under the name that the desktop entry gives.
icon_name=$(sed -n 's/^Icon=//p' moved/share/applications/furrow.desktop)
for size in 16 24 32 48 64 128 256; do
    icon=moved/share/icons/hicolor/${size}x$size/apps/$icon_name.png
    [[ -s $icon && $(identify -format '%m %wx%h' "$icon") == "PNG ${size}x$size" ]] ||
        fail "there is no $size-pixel icon"
done

desktop-file-validate moved/share/applications/furrow.desktop >said 2>&1 && [[ ! -s said ]] ||
    fail "the desktop entry has faults: $(<said)"
# The tree's check also finds the desktop entry that the metainfo launches. Its notes are only advice.
appstreamcli validate-tree --no-net moved >said 2>&1 || fail "the metainfo does not pass: $(<said)"
man --warnings -l moved/share/man/man6/furrow.6 2>said >/dev/null || fail "man cannot show the manual page"
[[ ! -s said ]] || fail "the manual page has faults: $(<said)"
[[ $(lexgrog moved/share/man/man6/furrow.6) == *'"furrow - '* ]] || fail "whatis cannot read the manual page"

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

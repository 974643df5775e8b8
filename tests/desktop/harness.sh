# Shared by the tests that run the real game. Their first argument is the build folder.
set -euo pipefail

build=$(realpath "${1:?give the build folder}")
work=$(mktemp -d)
game_pid='' display_pid=''
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export LC_ALL=C.UTF-8 MAGICK_THREAD_LIMIT=1
# Xlib and D-Bus keep memory to the very end. The tests without a display look for leaks.
export ASAN_OPTIONS=detect_leaks=0
saves=$XDG_DATA_HOME/furrow
cd "$work"

clean_up() {
    kill $game_pid $display_pid 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: the patience is for a busy machine, and costs an idle one nothing.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [[ -z $game_pid ]] || kill -0 "$game_pid" || fail "the game ended while waiting for: $*"
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.05
    done
}

# start_display WIDTHxHEIGHT
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>display 2>/dev/null &
    display_pid=$!
    eventually test -s display
    export DISPLAY=":$(<display)"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Furrow & Ledger$' 2>/dev/null)
}

# start_game EXECUTABLE
start_game() {
    "$1" &
    game_pid=$!
    eventually find_window
}

stop_game() {
    kill "$game_pid"
    wait "$game_pid" || fail "the game did not end cleanly"
    game_pid=''
}

# shellcheck shell=bash
# Sourced by the tests that play the real program. Each gets a home of its own, no sound device and the X display,
# and the game that it started as $pid is killed if the test ends early.
set -u
pid=
scratch=$(mktemp -d)
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Asks the game to quit, as the desktop does, and expects it to end well. A test that sends the game's errors to
# $scratch/errors has them in the message.
quit_game() {
    local code=0
    kill -TERM "$pid"
    wait "$pid" || code=$?
    pid=
    ((code == 0)) || fail "the game ended with code $code$([ -s "$scratch/errors" ] && echo ": $(<"$scratch/errors")")"
}

#!/bin/bash
# Installs the game, moves it and plays it from elsewhere. Run it under a virtual display.
# usage: install_test.sh CMAKE BUILD_FOLDER shipped|development
# shellcheck source=tests/play/real_program.sh
source "$(dirname "$0")/real_program.sh"
cmake=$1 build=$2 kind=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
# As long as a player's may be, which the boxes must fit on the screen.
prefix="$scratch/moved here, to a folder with a rather long name/and into another one, as a player might"
game=$prefix/bin/tolvane shared=$prefix/share/games/tolvane
# The prefix's own, as with `--prefix ~/.local`, where the saves are beside what is installed.
export XDG_DATA_HOME=$prefix/share
saves=$XDG_DATA_HOME/tolvane

# The game that strace started as $pid is killed with it if the test ends early.
trap '[ -z "$pid" ] || { pkill -KILL -P "$pid"; kill -KILL "$pid"; }; rm -rf "$scratch"' EXIT
# Runs a command with each of its calls on a file noted in $scratch/trace. The sanitizers' leak check cannot run under
# a tracer; the game's other runs have it.
traced=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -f -qq --seccomp-bpf -e trace=%file -o "$scratch/trace")

# expect_own_data WHEN: the traced game named no file of the build or the source tree, nor an older install's in the
# folder of the saves, but read its data from where it was installed.
expect_own_data() {
    local folder foreign
    for folder in "$build" "$source" "$(realpath "$build")" "$(realpath "$source")" "$saves/baked" "$saves/data"; do
        foreign=$(grep -F -m 3 -e "\"$folder/" -e "\"$folder\"" "$scratch/trace")
        [ -z "$foreign" ] || fail "$1 the installed game looked in $folder: $foreign"
    done
    grep -qF "\"$shared/" "$scratch/trace" || fail "$1 the installed game read nothing of its own data"
}

# expect_missed FILE [logged]: without that installed file or folder the game must fail and name it, in the shipped
# build's log too, not turn to the build's, and a signal ends its box. The development build keeps no log, and shows
# no box for what it has only logged.
expect_missed() {
    local file=$shared/$1 log=$XDG_STATE_HOME/tolvane/tolvane.log said
    mv "$file" "$scratch/taken" || fail "$1 is not installed"
    if [[ $kind == shipped || $# == 1 ]]; then
        rm -rf "$XDG_STATE_HOME"
        expect_box "$file" "${traced[@]}" "$game"
        [[ $kind == development ]] || grep -qF "$file" "$log" || fail "without $1 the log said: $(cat "$log" 2>&1)"
        expect_own_data "Without $1"
        expect_signal_ends_box "$game"
    else
        said=$(timeout 60 "${traced[@]}" "$game" 2>&1)
        [[ $? == 1 && $said == *"$file"* ]] || fail "without $1 the game said: $said"
        expect_own_data "Without $1"
    fi
    mv "$scratch/taken" "$file"
}

# play_traced WHEN: starts the installed game, lets it start and asks it to quit, which saves. Only a game that has
# started saves when it quits. Nothing tells when it has, so a busy machine gets longer.
saved() { [ -s "$saves/fds_0" ] && ! cmp -s "$saves/fds_0" "$scratch/before"; }
play_traced() {
    local patience
    cp "$saves/fds_0" "$scratch/before" 2>/dev/null || : >"$scratch/before"
    for patience in 2 6 20; do
        "${traced[@]}" "$game" 2>"$scratch/errors" &
        pid=$!
        timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "$1 no window opened"
        sleep $patience
        # strace itself does not take the signal, and ends as the game does.
        kill -TERM "$(pgrep -P "$pid")"
        wait_for_game
        ((code == 0)) || fail "$1 the game ended with code $code: $(<"$scratch/errors")"
        saved && break
    done
    saved || fail "$1 the installed game never saved: $(<"$scratch/errors")"
    expect_own_data "$1"
}

"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null || fail "the installation failed"
mkdir -p "$(dirname "$prefix")"
mv "$scratch/first" "$prefix"
cd / || exit

[ ! -e "$saves" ] || fail "the installation put $(find "$saves" | wc -l) files into the folder of the saves"
[ -z "$(find "$prefix" -type l)" ] || fail "links were installed"
[ -n "$(find "$shared" -name '*.ogg')" ] || fail "no sound was installed"
entry=$(echo "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg" ] || fail "there is no icon"
notification_icon=$shared/baked/art/notification.png
[ "$(head -c 4 "$notification_icon" 2>/dev/null | tail -c 3)" == PNG ] || fail "there is no notification icon"

expect_missed data/world/world.yaml logged
expect_missed baked/art/index.txt
expect_missed data
expect_missed baked

rm -rf "$saves"
play_traced "Without a folder of saves"

# An older install put its data into the folder of the saves. A saved game beside it loads as before, and what is
# there is no longer read.
rm -rf "$saves"
drive=$build/bin/tolvane-drive
printf 'tap SawMill1\ntap Exploit\nquit\n' | "$drive" --home "$saves" >/dev/null || fail "the driver saved no game"
cp -r "$shared/baked" "$shared/data" "$saves"
play_traced "Beside an older install's data"
state=$(echo "state locations/SawMill1/level" | "$drive" --home "$saves")
[[ $state == *'"errors":[],"locations/SawMill1/level":1}' ]] ||
    fail "beside an older install's data the game lost its save: $state"

#!/bin/bash
# Installs the game, moves it and plays it from elsewhere. Run it under a virtual display.
# usage: install_test.sh CMAKE BUILD_FOLDER shipped|development
# shellcheck source=tests/play/real_program.sh
source "$(dirname "$0")/real_program.sh"
cmake=$1 build=$2 kind=$3
# As long as a player's may be, which the boxes must fit on the screen.
prefix="$scratch/moved here, to a folder with a rather long name/and into another one, as a player might"
game=$prefix/bin/tolvane

# expect_missed FILE [logged]: without that installed file the game must fail and name it, in the shipped build's log
# too, not turn to the source tree's, and a signal ends its box. The development build keeps no log, and shows no box
# for what it has only logged.
expect_missed() {
    local file=$prefix/share/tolvane/$1 log=$XDG_STATE_HOME/tolvane/tolvane.log said
    mv "$file" "$scratch/taken" || fail "$1 is not installed"
    if [[ $kind == shipped || $# == 1 ]]; then
        rm -rf "$XDG_STATE_HOME"
        expect_box "$file" "$game"
        [[ $kind == development ]] || grep -qF "$file" "$log" || fail "without $1 the log said: $(cat "$log" 2>&1)"
        expect_signal_ends_box "$game"
    else
        said=$(timeout 60 "$game" 2>&1)
        [[ $? == 1 && $said == *"$file"* ]] || fail "without $1 the game said: $said"
    fi
    mv "$scratch/taken" "$file"
}

"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null || fail "the installation failed"
mkdir -p "$(dirname "$prefix")"
mv "$scratch/first" "$prefix"
cd / || exit

[ -z "$(find "$prefix" -type l)" ] || fail "links were installed"
[ -n "$(find "$prefix" -name '*.ogg')" ] || fail "no sound was installed"
entry=$(echo "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg" ] || fail "there is no icon"
notification_icon=$prefix/share/tolvane/baked/art/notification.png
[ "$(head -c 4 "$notification_icon" 2>/dev/null | tail -c 3)" == PNG ] || fail "there is no notification icon"

expect_missed data/world/world.yaml logged
expect_missed baked/art/index.txt

# Only a game that has started saves when it quits. Nothing tells when it has, so a busy machine gets longer.
for patience in 2 6 20; do
    "$game" 2>"$scratch/errors" &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "no window opened"
    sleep $patience
    quit_game
    [ -s "$XDG_DATA_HOME/tolvane/fds_0" ] && exit 0
done
fail "the installed game never saved: $(<"$scratch/errors")"

#!/bin/bash
# Minimises the real program while its forge is at work, moves its clock on, and expects both of its notifications on
# the desktop, with the game's notification icon. Run it through with_notification_daemon.sh.
# usage: reminders_test.sh TOLVANE TOLVANE_DRIVE
# shellcheck source=tests/play/real_program.sh
source "$(dirname "$0")/real_program.sh"
game=$1 drive=$2

# was_shown TERM: whether the daemon has shown the term's Chinese text, which is the last column.
was_shown() {
    local text
    text=$(sed -n "s|^$1,.*,||p" "$(dirname "$0")"/../../data/localization/*.csv)
    grep -qF "${text:?no such term}" "$NOTIFICATION_DAEMON_LOG"
}

# Puts the game's clock that many seconds after the moment of the save.
set_clock() {
    printf '%+d\n' $((saved_at + $1 - $(date +%s))) >"$scratch/next" && mv "$scratch/next" "$scratch/clock"
}

# The taps fail, and do no harm, when the player has left the forge running.
mkdir "$scratch/save"
saved_at=$(printf '%s\n' "play area 1" "goto Blacksmith" "tap Blacksmith" "tap Forge" "tap Forge:1" "state clock" quit |
    "$drive" --home "$scratch/save" | sed -n 's/.*"clock":\([0-9]*\).*/\1/p')
[ -n "$saved_at" ] || fail "the driver made no save"

# Nothing tells when the game has loaded, so a busy machine gets longer.
for patience in 3 10 30; do
    rm -rf "$XDG_DATA_HOME" && mkdir "$XDG_DATA_HOME" && cp -r "$scratch/save" "$XDG_DATA_HOME/tolvane"
    : >"$NOTIFICATION_DAEMON_LOG"
    set_clock 1
    LD_PRELOAD='/usr/$LIB/faketime/libfaketimeMT.so.1' FAKETIME_TIMESTAMP_FILE=$scratch/clock FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$game" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Tolvane) || fail "no window opened"
    sleep $patience
    xdotool windowunmap --sync "$window"
    sleep $patience
    [ -s "$NOTIFICATION_DAEMON_LOG" ] && fail "a notification came early: $(cat "$NOTIFICATION_DAEMON_LOG")"

    # Far enough for those that were put off until the morning.
    set_clock $((48 * 3600))
    sleep $patience
    quit_game
    grep -F '<font' "$NOTIFICATION_DAEMON_LOG" && fail "a notification shows markup"
    was_shown Notifications/Idle && was_shown Blacksmith/Messages/FinishedForging || continue

    # Each names the baked notification icon by its whole path, since the daemon does not start from the game's folder.
    icons=$(sed -n "s/^[[:space:]]*icon: '\(.*\)'$/\1/p" "$NOTIFICATION_DAEMON_LOG" | sort -u)
    [[ $icons == /*/art/notification.png ]] || fail "the notifications named the icon '$icons'"
    [ "$(head -c 4 "$icons" | tail -c 3)" == PNG ] || fail "the notification icon $icons is not a PNG"
    exit 0
done
fail "the daemon showed: $(cat "$NOTIFICATION_DAEMON_LOG")"

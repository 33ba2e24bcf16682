#!/bin/bash
# Plays the real program with a real mouse. Run it under a virtual display of 540x1170.
# usage: desktop_test.sh TOLVANE TOLVANE_DRIVE shipped|development
# shellcheck source=tests/play/real_program.sh
source "$(dirname "$0")/real_program.sh"
game=$1 drive=$2 build=$3
log=$XDG_STATE_HOME/tolvane/tolvane.log

# expect_refusal WORDS COMMAND...: the command must fail with one line that has those words.
expect_refusal() {
    local words=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "'$*' succeeded"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

# middle_of CONTROL COMMAND...: where the control is in a new game after those commands.
middle_of() {
    local control=$1 x y width height
    shift
    IFS=, read -r x y width height < <(printf '%s\n' "$@" ui | "$drive" --home "$(mktemp -d -p "$scratch")" |
        sed -n "s/.*{\"name\":\"$control\",\"rect\":\[\([-0-9,]*\)\].*/\1/p")
    [ -n "$x" ] && echo $((x + width / 2)) $((y + height / 2))
}

# Starts the saw mill of a new game by two clicks, that many seconds apart, and asks the game to quit.
play() {
    local patience=$1 point
    rm -rf "$XDG_DATA_HOME" "$XDG_STATE_HOME"
    "$game" &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "no window opened"
    expect_box "already running" "$game"
    for point in "$saw_mill" "$exploit"; do
        sleep "$patience"
        xdotool mousemove $point click 1
    done
    sleep "$patience"
    quit_game
}

# line_ink PICTURE LINE: of the columns with ink on that line of the text in a picture of the game's own box, how many,
# and the percentage of them in which the ink spans 11 pixels or more. The text lies under a margin of 24 pixels, in
# letters of 16 on lines of 20.8. A Chinese character fills its square, so that most of its columns cross most of it;
# most of a Latin letter is half as high.
line_ink() {
    convert "$1" -crop "x21+0+$((24 + $2 * 208 / 10))" +repage -colorspace gray -threshold 50% -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 && /#000000/ {
                if (!($1 in top) || $2 < top[$1]) top[$1] = $2
                if ($2 > bottom[$1]) bottom[$1] = $2
            }
            END {
                for (x in top) { inked++; if (bottom[x] - top[x] >= 10) tall++ }
                print inked + 0, inked ? int(100 * tall / inked) : 0
            }'
}

# expect_drawn_box COMMAND...: the command must show its box with the fonts of the game's texts, not as the desktop's
# plain box, whose fonts turn the Chinese into other letters: its first line in Chinese and its second in English, both
# with letters along most of their length. Sets $drawn_lines to the lines of its text, from the height of the box at
# its full size: three margins of 24 pixels and a button of 34 around them.
drawn_lines=
expect_drawn_box() {
    local box height chinese=(0 0) english=(0 0)
    "$@" 2>/dev/null &
    pid=$!
    box=$(first_box $pid)
    [ -n "$box" ] || fail "'$*' showed no box"
    [[ $(xprop -id "$box" WM_CLASS) == *'"error-box", "error-box"' ]] || fail "'$*' showed the desktop's plain box"
    # The box may not have been drawn yet.
    for _ in {1..50}; do
        import -window "$box" "$scratch/box.png" 2>/dev/null && [ -n "$(margins "$scratch/box.png")" ] && break
        sleep 0.1
    done
    read -r -a chinese < <(line_ink "$scratch/box.png" 0)
    read -r -a english < <(line_ink "$scratch/box.png" 1)
    ((chinese[0] >= 200 && chinese[1] >= 45)) ||
        fail "'$*' showed a box whose first line is not Chinese: letters in ${chinese[0]} columns, ${chinese[1]}% tall"
    ((english[0] >= 200 && english[1] <= 30)) ||
        fail "'$*' showed a box whose second line is not English: letters in ${english[0]} columns, ${english[1]}% tall"
    height=$(xwininfo -id "$box" | sed -n 's/^ *Height: //p')
    drawn_lines=$(((height - 106 + 10) * 10 / 208))
    xdotool key --window "$box" Return
    wait_for_game
    ((code == 1)) || fail "'$*' ended with code $code once its box was closed"
}

# expect_plain_box LINES COMMAND...: the command must show the desktop's plain box with only what its fonts can draw:
# that many lines of light letters above its button, which has some of its own.
expect_plain_box() {
    local lines=$1 box bands=0
    shift
    "$@" 2>/dev/null &
    pid=$!
    box=$(first_box $pid)
    [ -n "$box" ] || fail "'$*' showed no box"
    [[ $(xprop -id "$box" WM_CLASS) != *error-box* ]] || fail "'$*' showed its own box without the fonts for it"
    for _ in {1..50}; do
        bands=$(import -window "$box" png:- 2>/dev/null | convert png:- -colorspace gray -threshold 75% -scale '1x!' \
            -threshold 0 -depth 8 txt:- 2>/dev/null | awk 'NR > 1 { ink = /#FFFFFF/; bands += ink && !last; last = ink }
            END { print bands + 0 }')
        ((bands > 1)) && break
        sleep 0.1
    done
    ((bands - 1 == lines)) || fail "'$*' showed $((bands - 1)) lines in the desktop's plain box, not $lines"
    xdotool key --window "$box" Return
    wait_for_game
    ((code == 1)) || fail "'$*' ended with code $code once its box was closed"
}

expect_refusal "no display" env -u DISPLAY "$game"
touch "$scratch/not a folder"
echo '<fontconfig/>' >"$scratch/no fonts.conf"
expect_box "Something is in the way at $scratch/not a folder" env XDG_DATA_HOME="$scratch/not a folder" "$game"
expect_drawn_box env XDG_DATA_HOME="$scratch/not a folder" "$game"
# A path of thousands of characters is named on a few lines, shortened as the popups shorten it, in a box at its full
# size.
long=$scratch
for folder in {1..60}; do long+=/folder-$folder-of-a-path-that-goes-on-and-on; done
mkdir -p "$long" && touch "$long/not a folder"
expect_box "Something is in the way at $long/not a folder" env XDG_DATA_HOME="$long/not a folder" "$game"
# Fonts without Chinese leave the desktop's plain box, with the lines of the drawn box less its Chinese one.
mkdir "$scratch/latin"
ln -s "$(fc-match -f '%{file}' sans:lang=en)" "$scratch/latin/"
echo "<fontconfig><dir>$scratch/latin</dir></fontconfig>" >"$scratch/latin fonts.conf"
expect_plain_box $((drawn_lines - 1)) \
    env FONTCONFIG_FILE="$scratch/latin fonts.conf" XDG_DATA_HOME="$scratch/not a folder" "$game"
# The development build prints the logged error as well. Without a font the box is the desktop's, which a process of
# its own shows, and that must end with the game.
if [ "$build" == shipped ]; then
    expect_box "No font" env FONTCONFIG_FILE="$scratch/no fonts.conf" "$game"
    expect_signal_ends_box env FONTCONFIG_FILE="$scratch/no fonts.conf" "$game"
fi

# end_told WORDS HOW: starts the game on the folder of saves in $XDG_DATA_HOME, which it cannot use and tells so in its
# popup, and ends it that way: by the window's close, as the desktop's button does, or by a signal. Either way it must
# end with code 1 and say why on standard error and, in the shipped build, in the log.
end_told() {
    local words=$1 how=$2 said=$scratch/errors window
    [ "$build" == shipped ] && said=$log
    rm -rf "$XDG_STATE_HOME"
    "$game" 2>"$scratch/errors" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tolvane$' | head -n 1) || fail "no window opened"
    timeout 60 bash -c 'until grep -qF -- "$1" "$2" 2>/dev/null; do sleep 0.1; done' - "$words" "$said" ||
        fail "the game did not tell that $words"
    if [ "$how" != signal ]; then
        close_window "$window"
    else
        kill -TERM "$pid"
    fi
    wait_for_game
    ((code == 1)) || fail "the game that told that $words ended with code $code on its $how"
    grep -qF -- "$words" "$scratch/errors" || fail "the game ended on its $how saying: $(<"$scratch/errors")"
    [ "$build" == development ] || grep -qF -- "Error: $words" "$log" || fail "the log does not say why: $(<"$log")"
}

mkdir -p "$XDG_DATA_HOME/tolvane"
: >"$XDG_DATA_HOME/tolvane/fds_0"
: >"$XDG_DATA_HOME/tolvane/fds_0.bac"
deep=$scratch/deep
while ((${#deep} < 4080)); do deep+=/a-folder-name-that-never-seems-to-end; done
deep=${deep:0:4079}x
mkdir -p "$deep"
for how in close signal; do
    end_told "Neither your saved game nor its backup could be read. These files have been left as they are: \
$XDG_DATA_HOME/tolvane/fds_0, $XDG_DATA_HOME/tolvane/fds_0.bac" $how
    XDG_DATA_HOME=$deep end_told "The game cannot use its saves in $deep/tolvane: the path is too long" $how
done
rm -rf "$XDG_DATA_HOME" "$deep"

saw_mill=$(middle_of SawMill1) || fail "a new game shows no saw mill"
exploit=$(middle_of Exploit "tap SawMill1") || fail "the saw mill has no button"

# A limit on file sizes fails the save on quitting, and the game says so, where it was once killed without a word. A
# quit before the game has started saves nothing, and ends well.
for patience in 1.5 5 15; do
    rm -rf "$XDG_DATA_HOME"
    prlimit --fsize=16384 "$game" 2>"$scratch/errors" &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "no window opened"
    sleep "$patience"
    kill -TERM "$pid"
    wait_for_game
    ((code == 0)) || break
done
if ((code != 1)) || ! grep -q "File too large" "$scratch/errors"; then
    fail "a save over the limit on file sizes ended the game with code $code: $(<"$scratch/errors")"
fi

# end_overtaken WORDS STEP: starts a game, moves its folder of saves away while it runs and runs that step, then asks
# the game to quit, as the desktop does. It must end with code 1 and say why. A second copy that the step started as
# $second is then asked to quit too, and must end well.
second=
end_overtaken() {
    local words=$1 step=$2 code patience
    for patience in 1.5 5 15; do
        rm -rf "$XDG_DATA_HOME" "$scratch/moved"
        "$game" 2>"$scratch/errors" &
        pid=$!
        timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "no window opened"
        sleep "$patience"
        mv "$XDG_DATA_HOME/tolvane" "$scratch/moved"
        "$step"
        kill -TERM "$pid"
        wait_for_game
        if [ -n "$second" ]; then
            local first=$code
            pid=$second second=
            kill -TERM "$pid"
            wait_for_game
            # One that had yet to begin its loop ends on the signal itself, and is given longer.
            ((code == 143)) && continue
            ((code == 0)) || fail "the second copy ended with code $code"
            code=$first
        fi
        # A quit before the game has started saves nothing, and ends well.
        ((code == 0)) || break
    done
    ((code == 1)) && grep -q "$words" "$scratch/errors" || fail "an overtaken game ended with code $code: $(<"$scratch/errors")"
}

# A backup restored while the game runs survives its quit, down to its backup.
echo quit | "$drive" --home "$scratch/backup" >/dev/null && [ -s "$scratch/backup/fds_0.bac" ] ||
    fail "the driver saved no game"
restore_backup() { cp -a "$scratch/backup" "$XDG_DATA_HOME/tolvane"; }
end_overtaken "The saves in $XDG_DATA_HOME/tolvane were changed while the game ran" restore_backup
for file in fds_0 fds_0.bac preferences.json; do
    cmp -s "$scratch/backup/$file" "$XDG_DATA_HOME/tolvane/$file" || fail "the game wrote over the restored $file"
done

# A second copy started on the path of the renamed folder keeps the first from saving, which says so as it ends.
start_second_copy() {
    "$game" 2>/dev/null &
    second=$!
    timeout 60 bash -c 'until (($(xdotool search --onlyvisible --name Tolvane | wc -l) > 1)); do sleep 0.1; done' ||
        fail "the second copy opened no window"
    # Its window shows before it takes signals as a quit.
    sleep "$patience"
}
end_overtaken "Another copy of the game is running on the saves in $XDG_DATA_HOME/tolvane" start_second_copy

# A game saved once, and another that a copy of it became by one more save.
echo quit | "$drive" --home "$scratch/first" >/dev/null && cp -a "$scratch/first" "$scratch/other" &&
    printf 'wait 6\nquit\n' | "$drive" --home "$scratch/other" >/dev/null || fail "the driver saved no game"
# copy_other_backup FOLDER: copies the other game's backup into that folder of saves, as a player may while the game
# runs, and keeps what the folder then holds in $scratch/put.
copy_other_backup() {
    cp "$scratch/other/fds_0.bac" "$1/"
    rm -rf "$scratch/put"
    cp -a "$1" "$scratch/put"
}

# expect_refused_end FOLDER WORDS HOW: the game of $pid, ended that way while the popup of its refused save shows, must
# end within seconds with code 1, say why on standard error, which is in $scratch/errors, and leave the other game's
# files in that folder as they were.
expect_refused_end() {
    local folder=$1 words=$2 how=$3 file
    timeout 10 tail --pid="$pid" -s 0.1 -f /dev/null || fail "the game was still running 10 s after its $how"
    wait_for_game
    ((code == 1)) || fail "the game that refused to save ended with code $code on its $how"
    grep -qF -- "$words" "$scratch/errors" || fail "the game ended on its $how saying: $(<"$scratch/errors")"
    for file in fds_0 fds_0.bac preferences.json; do
        cmp -s "$scratch/put/$file" "$folder/$file" || fail "the game wrote over the other game's $file on its $how"
    done
}

# end_refused HOW: starts the game, copies the other game's backup into its folder and closes its window: the save is
# refused, and the game stays open with the popup that says why. Ending it then, by closing the window again or by a
# signal, ends it as the popup's button does, and the shipped build's log says why too. `shown`: the save refused is
# the one as the window is hidden, and the player, back at the window, closes it once.
end_refused() {
    local how=$1 said=$scratch/errors saves=$XDG_DATA_HOME/tolvane window patience
    local words="The saves in $saves were changed while the game ran, so this game was not saved over them"
    [ "$build" == shipped ] && said=$log
    # told SECONDS: whether within that time the game ended or told why it did not save.
    told() {
        timeout "$1" bash -c 'until grep -qF -- "$1" "$2" 2>/dev/null || ! kill -0 "$3" 2>/dev/null; do sleep 0.1; done' \
            - "$words" "$said" "$pid"
    }
    for patience in 1.5 5 15; do
        rm -rf "$XDG_DATA_HOME" "$XDG_STATE_HOME"
        mkdir -p "$XDG_DATA_HOME"
        cp -a "$scratch/first" "$saves"
        "$game" 2>"$scratch/errors" &
        pid=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tolvane$' | head -n 1) ||
            fail "no window opened"
        sleep "$patience"
        copy_other_backup "$saves"
        if [ "$how" == shown ]; then
            { xdotool windowunmap "$window" && sleep 1 && xdotool windowmap "$window"; } || fail "could not hide the window"
            told 10 && break
            # A game that has not started saves nothing as it pauses.
            kill -TERM "$pid"
            wait_for_game
            continue
        fi
        close_window "$window"
        told 60 || fail "the game neither ended nor told that $words"
        kill -0 "$pid" 2>/dev/null && break
        # A quit before the game has started saves nothing, and ends well.
        wait_for_game
        ((code == 0)) || fail "the game ended with code $code on its first close: $(<"$scratch/errors")"
    done
    [ -n "$pid" ] || fail "the game never came to save"
    if [ "$how" != signal ]; then
        close_window "$window"
    else
        kill -TERM "$pid"
    fi
    expect_refused_end "$saves" "$words" "$how"
    [ "$build" == development ] || grep -qF -- "$words" "$log" || fail "the log does not say why: $(<"$log")"
}
end_refused close
end_refused signal
end_refused shown

# answered COUNT: waits for that many answers of the driver of $pid in $scratch/answers.
answered() {
    timeout 60 bash -c 'until (($(wc -l <"$1") >= $2)); do kill -0 "$3" 2>/dev/null || exit 1; sleep 0.1; done' \
        - "$scratch/answers" "$1" "$pid" || fail "the driver gave no answer $1: $(<"$scratch/answers")"
}

# end_driven HOW: the same through the driver's commands, ended by the end of its input or by that signal once the
# driver has answered that the game stays open.
end_driven() {
    local how=$1 saves=$scratch/driven
    local words="The saves in $saves were changed while the game ran, so this game was not saved over them"
    rm -rf "$saves" "$scratch/commands"
    cp -a "$scratch/first" "$saves"
    mkfifo "$scratch/commands"
    "$drive" --home "$saves" <"$scratch/commands" >"$scratch/answers" 2>"$scratch/errors" &
    pid=$!
    exec 3>"$scratch/commands"
    echo "wait 1" >&3
    answered 1
    copy_other_backup "$saves"
    echo quit >&3
    answered 2
    [[ $(sed -n 2p "$scratch/answers") == '{"ok":false,'* ]] ||
        fail "the driver's quit was not refused: $(<"$scratch/answers")"
    if [ "$how" == end ]; then
        exec 3>&-
        expect_refused_end "$saves" "$words" "input's end"
    else
        kill -"$how" "$pid"
        expect_refused_end "$saves" "$words" "SIG$how"
        exec 3>&-
    fi
}
for how in end TERM HUP INT; do
    end_driven $how
done

# Nothing tells when the game is ready for a click, so a busy machine gets longer.
for patience in 1.5 5 15; do
    play $patience
    state=$(echo "state locations/SawMill1/level" | "$drive" --home "$XDG_DATA_HOME/tolvane")
    [[ $state == *'"errors":[],"locations/SawMill1/level":1}' ]] && break
done
[[ $state == *'"errors":[],"locations/SawMill1/level":1}' ]] || fail "the save does not show the clicks: $state"

# The shipped game keeps a log of this run and one of the last, and the refused copy left them alone.
if [ "$build" == development ]; then
    [ ! -e "$XDG_STATE_HOME" ] || fail "the development build keeps a log"
    exit 0
fi
[ ! -e "$log.old" ] || fail "the refused copy moved the log aside"
grep -q "Saving, Attempt 1" "$log" || fail "the log does not show the save: $(cat "$log")"
cp "$log" "$scratch/last log"
"$game" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name Tolvane >/dev/null || fail "no window opened"
quit_game
cmp -s "$scratch/last log" "$log.old" || fail "the second run did not keep the first one's log"

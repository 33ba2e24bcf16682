# shellcheck shell=bash
# Sourced by the tests that play the real program. Each gets a home of its own, no sound device and the X display,
# and the game that it started as $pid is killed if the test ends early.
set -u
pid=
scratch=$(mktemp -d)
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits for the game that was asked to quit, and sets $code to how it ended. One still running a minute later fails
# the test, which kills it.
wait_for_game() {
    code=0
    timeout 60 tail --pid="$pid" -s 0.1 -f /dev/null || fail "the game was still running a minute after asked to quit"
    wait "$pid" || code=$?
    pid=
}

# Asks the game to quit, as the desktop does, and expects it to end well. A test that sends the game's errors to
# $scratch/errors has them in the message.
quit_game() {
    kill -TERM "$pid"
    wait_for_game
    ((code == 0)) || fail "the game ended with code $code$([ -s "$scratch/errors" ] && echo ": $(<"$scratch/errors")")"
}

# The game's boxes: windows named Tolvane of the box's class or, for the desktop's plain box, of none.
boxes() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Tolvane": \(("error-box" "error-box")\|()\) .*/\1/p'
}

# close_window WINDOW: asks the window to close, as the button that the desktop puts on it does. A window manager
# would, but one started under a busy test has been seen to keep the library's new window from ever being told that
# it is shown, and xdotool's windowclose destroys the window rather than asking it.
close_window() {
    python3 - "$1" <<'PYTHON' || fail "could not ask window $1 to close"
import ctypes, sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1], 0)
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sys.exit(0 if x.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event)) and x.XFlush(display) else 1)
PYTHON
}

# first_box PID: the first box on the screen, once there is one, or nothing once that process has ended.
first_box() {
    local box
    for _ in {1..300}; do
        box=$(boxes | head -n 1)
        [ -n "$box" ] || ! kill -0 "$1" 2>/dev/null && break
        sleep 0.1
    done
    echo "$box"
}

# width WINDOW: in pixels.
width() {
    xwininfo "$@" | sed -n 's/^ *Width: //p'
}

# margins PICTURE: how far the ink in a picture of the game's own box is from its left, top, right and bottom edges, in
# pixels, once it is drawn; nothing before that, nor while its corners are not yet the parchment's.
margins() {
    local ink ink_width ink_height width height x y corners
    read -r ink width height corners < <(convert "$1" -fuzz 10% \
        -format '%@ %w %h %[hex:p{0,0}]%[hex:p{w-1,0}]%[hex:p{0,h-1}]%[hex:p{w-1,h-1}]' info: 2>/dev/null)
    [ "$corners" == FDF5DCFDF5DCFDF5DCFDF5DC ] || return 1
    IFS='x+' read -r ink_width ink_height x y <<<"$ink"
    ((${ink_width:-0} > 0)) && echo "$x $y $((width - x - ink_width)) $((height - y - ink_height))"
}

# expect_box WORDS COMMAND...: the command must fail with one line that has those words, and show it in a box of its
# own until that is closed. The game's own box, whose window is no larger than the screen, must hold its text whole
# and at about its full size: the box shrinks its text and its margins of 24 pixels alike to fit, so the ink must keep
# nearly all of them on every side. The desktop's plain box must be no wider than the screen.
expect_box() {
    local words=$1 failing box said code=0 side sides=
    shift
    timeout -k 5 60 "$@" 2>"$scratch/said" &
    failing=$!
    box=$(first_box $failing)
    [ -n "$box" ] || fail "'$*' showed no box: $(<"$scratch/said")"
    if [[ $(xprop -id "$box" WM_CLASS) == *'"error-box", "error-box"' ]]; then
        # The box may not have been drawn yet.
        for _ in {1..50}; do
            import -window "$box" "$scratch/box.png" 2>/dev/null && sides=$(margins "$scratch/box.png") && break
            sleep 0.1
        done
        [ -n "$sides" ] || fail "'$*' showed an empty box: $(<"$scratch/said")"
        for side in $sides; do
            ((side >= 22)) || fail "'$*' showed a box whose text does not fit in it, $sides pixels from its edges"
        done
    else
        (($(width -id "$box") <= $(width -root))) || fail "'$*' showed a box wider than the screen: $(<"$scratch/said")"
    fi
    xdotool key --window "$box" Return
    wait $failing || code=$?
    said=$(<"$scratch/said")
    ((code == 1)) || fail "'$*' ended with code $code once its box was closed"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

# expect_signal_ends_box COMMAND...: the command must show a box, and a signal must end it at once, box and all, as at
# a logout.
expect_signal_ends_box() {
    local code=0
    "$@" 2>/dev/null &
    pid=$!
    [ -n "$(first_box $pid)" ] || fail "'$*' showed no box"
    kill -TERM $pid
    for _ in {1..50}; do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "'$*' was still running 5 s after a signal"
    wait $pid || code=$?
    pid=
    ((code == 1 || code == 143)) || fail "'$*' ended with code $code on a signal"
    for _ in {1..50}; do
        [ -z "$(boxes)" ] && return
        sleep 0.1
    done
    fail "'$*' left its box on the screen after a signal"
}

#!/bin/sh
# Sends the nine quiz keys to the program through a real X server, as a keyboard does,
# and checks that each opens the quiz window. Offscreen tests never see what the X
# server and the window manager do to key presses; this does.
# Usage: QuizKeysOnX11.sh LEXICOR GLOSSARY. Exits 77 (skipped) without Xvfb, openbox or
# xdotool.
set -u
program=$1
glossary=$2

for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    echo "  active window: $(xdotool getactivewindow getwindowname 2>&1)"
    kill -0 "$wm_pid" 2>/dev/null || echo "  the window manager has ended"
    [ -s "$work/wm.log" ] && sed 's/^/  openbox: /' "$work/wm.log"
    [ -s "$work/app.log" ] && sed 's/^/  lexicor: /' "$work/app.log"
    exit 1
}

# The server picks a free display and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# The server may name its display a moment before a client can connect to it.
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    [ $i -lt 100 ] || fail "the X server on $DISPLAY does not answer"
    sleep 0.1
    i=$((i + 1))
done

# As on a user's desktop: a window manager, which gives the focus, and the Swedish
# layout where installed. A window mapped while the manager starts may stay unmapped,
# so the program starts once the manager has made its own windows.
command -v setxkbmap >/dev/null 2>&1 && setxkbmap se 2>/dev/null
start_window_manager() {
    openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
    i=0
    while ! xdotool search --classname OPENBOX_FOCUS_CYCLE_POPUP >/dev/null 2>&1; do
        kill -0 "$wm_pid" 2>/dev/null && [ $i -lt 100 ] || return 1
        sleep 0.1
        i=$((i + 1))
    done
}
# On a loaded machine openbox now and then fails to open a display that already
# answers; a later try succeeds.
tries=0
until start_window_manager; do
    tries=$((tries + 1))
    [ $tries -lt 5 ] || fail "openbox did not start"
    sleep 0.5
done
sleep 0.5

# A profile that has run before, so that the language chooser stays away.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
export LANG=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME/Alder Fen Studios/Lexicor" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'lexicor-settings 1\n[Software\\Alder Fen Studios\\Lexicor\\misc]\nautoOpen = binary32:0\n' \
    >"$XDG_CONFIG_HOME/Alder Fen Studios/Lexicor/settings.conf"

"$program" "$glossary" >"$work/app.log" 2>&1 &
app_pid=$!

# Prints the titles of the program's visible windows, one a line.
titles() {
    for window in $(xdotool search --all --onlyvisible --pid "$app_pid" 2>/dev/null); do
        xdotool getwindowname "$window" 2>/dev/null
    done
}
# Waits up to twenty seconds (a loaded machine is slow) for the window titled exactly
# $1 to have the keyboard focus: keys sent before that go elsewhere.
wait_active() {
    i=0
    while [ $i -lt 200 ]; do
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
# Waits up to twenty seconds until no visible window is titled $1.
wait_gone() {
    i=0
    while [ $i -lt 200 ]; do
        titles | grep -qx "$1" || return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
key() { xdotool key --clearmodifiers "$1"; }

main_title="$(basename "$glossary") – Lexicor"
for kind in 1 2 3 4 5 6 7 8 9; do
    wait_active "$main_title" || fail "before alt+$kind the main window has no focus; saw: $(titles)"
    key alt+$kind
    wait_active "Förhör" || fail "alt+$kind opened no quiz window; saw: $(titles)"
    # Cancel asks first; Ja ends the quiz and brings back the main window.
    key Escape
    wait_active "Lexicor" || fail "Escape in quiz $kind asked nothing; saw: $(titles)"
    key alt+j
    wait_gone "Förhör" || fail "quiz $kind did not close; saw: $(titles)"
    echo "alt+$kind opened the quiz window"
done

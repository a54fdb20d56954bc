#!/usr/bin/env bash
# The real program under Xvfb: start-up, single instance, typing a calculation, the
# settings file written at close, a start after a killed run, settings files that are no
# settings files, and a lock that cannot be made.
# Usage: e2e_window.sh HISSAN_BINARY SCREENSHOT_DIR
set -euo pipefail

binary=$1
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; umount "$work/readonly-runtime" 2>/dev/null || true; rm -rf "$work"' EXIT

# The settings file lives beside the executable: run a copy in a folder of our own.
cp "$binary" "$work/hissan"
export XDG_RUNTIME_DIR="$work/runtime"
# The user's own configuration folder is not touched, and a file left there by an earlier run
# does not stand in for the one beside the program.
export XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display itself and writes its number once it accepts connections;
# -noreset keeps it from resetting (and refusing a start) each time its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

fail() { echo "FAIL: $*" >&2; exit 1; }

# A visible window whose title matches $1 (default: the board), within 5 seconds.
wait_window() {
    local name=${1:-筆算計算器『}
    for _ in $(seq 50); do
        wid=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
}

# Presses Enter in the window $1, which has no window manager to give it the focus.
press_enter() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key --window "$1" Return 2>/dev/null || xdotool key Return
}

pixel() { # file x y -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

"$work/hissan" 2>/dev/null &
pid=$!
wid=$(wait_window) || fail "no window"
sleep 0.5
import -window root "$shots/start.png"
# The first start fills most of the screen from its top left; without a window manager
# there is no frame.
[ "$(pixel "$shots/start.png" 210 400)" = "0,128,0" ] || fail "board is not green"

# A second copy leaves at once with status 1.
start=$(date +%s%N)
set +e
"$work/hissan" 2>/dev/null
status=$?
set -e
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 1 ] || fail "second start returned $status"
[ "$elapsed" -lt 1000 ] || fail "second start took $elapsed ms"

# A first start takes three quarters of the screen (1280 x 900), left room for the keypad
# and the face on its right.
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 960 ] && [ "$HEIGHT" -eq 675 ] || fail "first start is ${WIDTH}x${HEIGHT}"
[ $((X + WIDTH)) -le 1000 ] || fail "first start leaves no room on the right (x $X)"

# The rest works on a window of a known place and size.
xdotool windowmove --sync "$wid" 200 200 2>/dev/null || xdotool windowmove "$wid" 200 200
xdotool windowsize --sync "$wid" 1000 600 2>/dev/null || xdotool windowsize "$wid" 1000 600
sleep 0.3
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool type --delay 30 "123"
xdotool key KP_Add
xdotool type --delay 30 "989"
xdotool key Return
sleep 0.5
import -window root "$shots/addition.png"
# The answer "1112" stands in red right of the "=", which the board puts past x = 700.
red=$(convert "$shots/addition.png" -crop 400x120+750+230 -fill black +opaque "rgb(255,0,0)" \
      -fill white -opaque "rgb(255,0,0)" -colorspace gray -format "%[fx:int(mean*w*h)]" info:)
[ "$red" -gt 300 ] || fail "no red answer right of the equals sign ($red)"


# SIGTERM closes the window as Exit does: the settings file is written.
kill -TERM "$pid"
wait "$pid" || true
ini="$work/pim_m30.ini"
[ -f "$ini" ] || fail "no settings file after close"
[ "$(grep -c '^\[' "$ini")" -eq 12 ] || fail "expected 12 sections"
[ "$(grep -c '=' "$ini")" -eq 27 ] || fail "expected 27 keys"

# A run killed outright leaves its lock behind; the next start takes it over.
"$work/hissan" 2>/dev/null &
pid=$!
wait_window >/dev/null || fail "no window on the second run"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
"$work/hissan" 2>/dev/null &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "a stale lock blocked the start (status $?)"; }
wait_window >/dev/null || fail "no window after a killed run"
kill -TERM "$pid"
wait "$pid" || true

# What stands at a path, to compare before and after a run.
state() { stat -c '%F %s' "$1"; [ -f "$1" ] && [ ! -L "$1" ] && md5sum <"$1"; true; }

# Settings files that are no settings files: the board comes up at once with the defaults,
# one message says so, and the close leaves the thing as it was. A device node needs root;
# otherwise a link to /dev/zero stands in for it.
ini="$work/pim_m30.ini"
elsewhere="$work/elsewhere.ini"
printf '[FORMPOS]\r\nLEFT=5\r\n' >"$elsewhere"
before_elsewhere=$(md5sum <"$elsewhere")
for kind in fifo device big link; do
    rm -rf "$ini"
    case $kind in
    fifo) mkfifo "$ini" ;;
    device) mknod "$ini" c 1 5 2>/dev/null || ln -s /dev/zero "$ini" ;;
    big) { printf '[FORMPOS]\r\nLEFT=5\r\n[PADDING]\r\n'; head -c 2097152 /dev/zero | tr '\0' p; } >"$ini" ;;
    link) ln -s "$elsewhere" "$ini" ;;
    esac
    before=$(state "$ini")
    "$work/hissan" 2>/dev/null &
    pid=$!
    wait_window >/dev/null || fail "$kind: no window within 5 seconds"
    box=$(wait_window "^お知らせ$") || fail "$kind: no message about the settings file"
    import -window root "$shots/refused-$kind.png"
    press_enter "$box"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^お知らせ$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    kill -TERM "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$kind: the program did not end at SIGTERM"
    wait "$pid" || true
    [ "$(state "$ini")" = "$before" ] || fail "$kind: the settings path was changed"
    [ "$(md5sum <"$elsewhere")" = "$before_elsewhere" ] || fail "$kind: a file elsewhere was written"
done
rm -rf "$ini"

# A lock that cannot be made is not another copy: the start says why and ends with 1.
lock_refused() { # what: the reason the test gave the program
    local start status box
    start=$(date +%s)
    "$work/hissan" 2>/dev/null &
    pid=$!
    box=$(wait_window "^筆算計算器$") || fail "$1: no message about the lock"
    xdotool search --onlyvisible --name "筆算計算器『" >/dev/null 2>&1 && fail "$1: the board came up"
    import -window root "$shots/lock-$2.png"
    press_enter "$box"
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "$1: ended with $status"
    [ $(($(date +%s) - start)) -lt 20 ] || fail "$1: took too long"
}
mkdir "$XDG_RUNTIME_DIR/PIMOLIN_M3.lock"
lock_refused "a folder at the lock's path" folder
rmdir "$XDG_RUNTIME_DIR/PIMOLIN_M3.lock"
# Only root can make a read-only runtime folder that the runtime folder's owner cannot
# simply make writable again.
if [ "$(id -u)" -eq 0 ]; then
    readonly_runtime="$work/readonly-runtime"
    mkdir "$readonly_runtime"
    if mount -t tmpfs -o ro,size=64k,mode=0700 tmpfs "$readonly_runtime" 2>/dev/null; then
        XDG_RUNTIME_DIR="$readonly_runtime" lock_refused "a read-only runtime folder" readonly
        umount "$readonly_runtime"
    fi
fi
echo "e2e window: ok"

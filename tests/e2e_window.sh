#!/usr/bin/env bash
# The real program under Xvfb: start-up, single instance, typing a calculation, the
# settings file written at close, and a start after a killed run.
# Usage: e2e_window.sh HISSAN_BINARY SCREENSHOT_DIR
set -euo pipefail

binary=$1
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# The settings file lives beside the executable: run a copy in a folder of our own.
cp "$binary" "$work/hissan"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_window() {
    for _ in $(seq 100); do
        wid=$(xdotool search --name "筆算計算器" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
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
echo "e2e window: ok"

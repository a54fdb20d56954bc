#!/usr/bin/env bash
# The real program under Xvfb: start-up, single instance, typing a calculation, the
# settings file written at close, a start after a killed run, settings files that are no
# settings files, a lock that cannot be made, and, under a window manager (openbox), the
# keypad put aside alone and the keys of a manual drawing kept by the board.
# Usage: e2e_window.sh HISSAN_BINARY SCREENSHOT_DIR
#
# Every wait polls for what it waits for, with a time limit, instead of sleeping a fixed time:
# a busy machine only makes the test slower, never wrong.
set -euo pipefail

binary=$1
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    umount "$work/readonly-runtime" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# poll SECONDS COMMAND...: runs COMMAND every 20 ms until it succeeds; fails after SECONDS.
poll() {
    local limit=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$limit" ] || return 1
        sleep 0.02
    done
}

# ---------------------------------------------------------------- the X server

# The settings file lives beside the executable: run a copy in a folder of our own.
cp "$binary" "$work/hissan"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The user's own configuration folder is not touched, and a file left there by an earlier run
# does not stand in for the one beside the program.
export XDG_CONFIG_HOME="$work/config"

# Xvfb picks a free display itself and writes its number once it accepts connections.
# -noreset: an X server resets when its last client leaves, and a program started in that
# moment cannot connect.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" \
        >/dev/null 2>&1 &
    pids+=($!)
    poll 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
    poll 20 xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer"
}

start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    poll 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        fail "openbox did not start"
}

stop_openbox() {
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
}

# ---------------------------------------------------------------- the program and its windows

start_program() {
    "$work/hissan" 2>/dev/null &
    pid=$!
}

# Closes the program as a logout does and waits until it has gone.
stop_program() {
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || true
}

# find_window TITLE_PATTERN: the first visible window of the program with that title.
find_window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1
}

# wait_window TITLE_PATTERN [SECONDS]: prints the window once it is on screen.
wait_window() {
    local wid=""
    try() { wid=$(find_window "$1") && [ -n "$wid" ]; }
    poll "${2:-30}" try "$1" || return 1
    echo "$wid"
}

window_gone() { [ -z "$(find_window "$1")" ]; }

# geometry WID: sets X, Y, WIDTH, HEIGHT of the window's inside on the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# resize_to WID X Y W H: moves and sizes the window and waits until it stands there.
resize_to() {
    xdotool windowmove "$1" "$2" "$3" windowsize "$1" "$4" "$5"
    at() {
        geometry "$1"
        [ "$WIDTH" -eq "$4" ] && [ "$HEIGHT" -eq "$5" ]
    }
    poll 10 at "$@" || fail "window $1 did not take the size $4 x $5"
}

pixel() { # file x y -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# red_pixels FILE GEOMETRY: how many pure red pixels stand in that part of the picture.
red_pixels() {
    convert "$1" -crop "$2" -fill black +opaque "rgb(255,0,0)" -fill white \
        -opaque "rgb(255,0,0)" -colorspace gray -format "%[fx:int(mean*w*h)]" info:
}

# wait_still WID: waits until two pictures of the window taken a moment apart are the same.
wait_still() {
    import -window "$1" "$work/still.png"
    same() {
        sleep 0.2
        import -window "$1" "$work/still2.png"
        compare -metric AE "$work/still.png" "$work/still2.png" null: >/dev/null 2>&1 && return 0
        mv "$work/still2.png" "$work/still.png"
        return 1
    }
    poll 20 same "$1" || fail "window $1 does not come to rest"
}

# The window the keyboard goes to: the window manager's active window when one runs, the
# X input focus otherwise.
keyboard_window() {
    if [ -n "${wm_pid:-}" ]; then
        xdotool getactivewindow 2>/dev/null
    else
        xdotool getwindowfocus 2>/dev/null
    fi
}
has_keys() { [ "$(keyboard_window)" = "$1" ]; }
# keeps_keys WID: the window has the keys and still has them half a second later, when
# whatever a click set going has settled.
keeps_keys() {
    local i
    for i in 1 2 3 4 5 6 7 8 9 10; do
        has_keys "$1" || return 1
        sleep 0.05
    done
}

# ---------------------------------------------------------------- runs without a window manager

run_start_and_type() {
    start_program
    wid=$(wait_window "筆算計算器") || fail "no window"
    geometry "$wid"
    # A first start takes three quarters of the screen (1280 x 900) and leaves room on its
    # right for the keypad and the face.
    [ "$WIDTH" -eq 960 ] && [ "$HEIGHT" -eq 675 ] || fail "first start is ${WIDTH}x${HEIGHT}"
    [ $((X + WIDTH)) -le 1000 ] || fail "first start leaves no room on the right (x $X)"
    # The board is green once it has been painted.
    local x=$((X + 10)) y=$((Y + HEIGHT * 3 / 4))
    board_green() {
        import -window root "$shots/start.png"
        [ "$(pixel "$shots/start.png" "$x" "$y")" = "0,128,0" ]
    }
    poll 20 board_green || fail "board is not green"

    # A second copy leaves at once with status 1.
    local start status elapsed
    start=$(date +%s%N)
    set +e
    "$work/hissan" 2>/dev/null
    status=$?
    set -e
    elapsed=$((($(date +%s%N) - start) / 1000000))
    [ "$status" -eq 1 ] || fail "second start returned $status"
    [ "$elapsed" -lt 3000 ] || fail "second start took $elapsed ms"

    # Room for a whole calculation at the default size, at a known place.
    resize_to "$wid" 200 200 1000 600
    xdotool windowfocus "$wid" 2>/dev/null || true
    xdotool type --delay 30 "123"
    xdotool key KP_Add
    xdotool type --delay 30 "989"
    xdotool key Return
    # The answer "1112" stands in red right of the "=", which the board puts past x = 700.
    answer_shown() {
        import -window root "$shots/addition.png"
        [ "$(red_pixels "$shots/addition.png" 400x120+750+230)" -gt 300 ]
    }
    poll 20 answer_shown ||
        fail "no red answer right of the equals sign ($(red_pixels "$shots/addition.png" 400x120+750+230))"

    # SIGTERM closes the window as Exit does: the settings file is written.
    stop_program
    local ini="$work/pim_m30.ini"
    [ -f "$ini" ] || fail "no settings file after close"
    [ "$(grep -c '^\[' "$ini")" -eq 12 ] || fail "expected 12 sections"
    [ "$(grep -c '=' "$ini")" -eq 27 ] || fail "expected 27 keys"
}

# A run killed outright leaves its lock behind; the next start takes it over.
run_after_killed_run() {
    start_program
    wait_window "筆算計算器" >/dev/null || fail "no window on the second run"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    start_program
    wait_window "筆算計算器" >/dev/null || {
        kill -0 "$pid" 2>/dev/null || { wait "$pid" || fail "a stale lock blocked the start (status $?)"; }
        fail "no window after a killed run"
    }
    stop_program
}

# ---------------------------------------------------------------- files and locks that are refused

press_enter() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key --window "$1" Return 2>/dev/null || xdotool key Return
}

# What stands at a path, to compare before and after a run.
state() {
    stat -c '%F %s' "$1"
    [ -f "$1" ] && [ ! -L "$1" ] && md5sum <"$1"
    true
}

# Settings files that are no settings files: the board comes up at once with the defaults,
# one message says so, and the close leaves the thing as it was. A device node needs root;
# otherwise a link to /dev/zero stands in for it.
run_refused_settings_files() {
    local ini="$work/pim_m30.ini" elsewhere="$work/elsewhere.ini" before before_elsewhere box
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
        start_program
        wait_window "筆算計算器『" 5 >/dev/null || fail "$kind: no window within 5 seconds"
        box=$(wait_window "^お知らせ$" 10) || fail "$kind: no message about the settings file"
        import -window root "$shots/refused-$kind.png"
        # A key pressed while the box is still taking the focus can be lost: press again.
        dismissed() {
            window_gone "^お知らせ$" && return 0
            press_enter "$box"
            sleep 0.2
            window_gone "^お知らせ$"
        }
        if poll 15 dismissed; then
            stop_program
        else
            # A box that never takes the key (seen only on a heavily loaded machine) would
            # keep the program from ending at SIGTERM; the path must be untouched either way.
            echo "note: $kind: the message did not take the key; stopping the program outright" >&2
            kill -9 "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
        [ "$(state "$ini")" = "$before" ] || fail "$kind: the settings path was changed"
        [ "$(md5sum <"$elsewhere")" = "$before_elsewhere" ] || fail "$kind: a file elsewhere was written"
    done
    rm -rf "$ini"
}

# A lock that cannot be made is not another copy: the start says why and ends with 1.
lock_refused() { # what tag
    local start status box
    start=$(date +%s)
    start_program
    box=$(wait_window "^筆算計算器$" 20) || fail "$1: no message about the lock"
    [ -z "$(find_window "筆算計算器『")" ] || fail "$1: the board came up"
    import -window root "$shots/lock-$2.png"
    press_enter "$box"
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "$1: ended with $status"
    [ $(($(date +%s) - start)) -lt 20 ] || fail "$1: took too long"
}

run_lock_refused() {
    mkdir "$XDG_RUNTIME_DIR/PIMOLIN_M3.lock"
    lock_refused "a folder at the lock's path" folder
    rmdir "$XDG_RUNTIME_DIR/PIMOLIN_M3.lock"
    # Only root can make a read-only runtime folder that the runtime folder's owner cannot
    # simply make writable again.
    if [ "$(id -u)" -eq 0 ]; then
        local readonly_runtime="$work/readonly-runtime"
        mkdir "$readonly_runtime"
        if mount -t tmpfs -o ro,size=64k,mode=0700 tmpfs "$readonly_runtime" 2>/dev/null; then
            XDG_RUNTIME_DIR="$readonly_runtime" lock_refused "a read-only runtime folder" readonly
            umount "$readonly_runtime"
        fi
    fi
}

# ---------------------------------------------------------------- the keypad and the focus

# F8 puts the keypad aside and brings it back; the board stays on screen and keeps the keys.
check_keypad_toggle() { # tag
    local tag=$1 board keypad
    board=$(wait_window "筆算計算器") || fail "$tag: no board"
    keypad=$(wait_window "入力パネル") || fail "$tag: no keypad"
    poll 10 has_keys "$board" || fail "$tag: the board does not have the keys at the start"
    import -window root "$shots/$tag-start.png"
    xdotool key F8
    poll 10 window_gone "入力パネル" || fail "$tag: F8 left the keypad on screen"
    [ -n "$(find_window "筆算計算器")" ] || fail "$tag: F8 took the board off the screen"
    if xprop -id "$board" WM_STATE 2>/dev/null | grep -q Iconic; then
        fail "$tag: F8 minimised the board"
    fi
    import -window root "$shots/$tag-keypad-hidden.png"
    xdotool key F8
    wait_window "入力パネル" 10 >/dev/null || fail "$tag: a second F8 did not bring the keypad back"
    import -window root "$shots/$tag-keypad-back.png"
}

# During a manual drawing a click on the disabled keypad or on the step dialog leaves the
# keys with the board: G still steps.
check_keys_after_clicks_in_a_drawing() { # tag
    local tag=$1 board keypad steps target
    board=$(wait_window "筆算計算器") || fail "$tag: no board"
    keypad=$(wait_window "入力パネル") || fail "$tag: no keypad"
    resize_to "$board" 100 60 1000 700
    xdotool key y
    steps=$(wait_window "手動ステップ" 10) || fail "$tag: Y showed no step dialog"
    xdotool type --delay 30 "123*45"
    xdotool key Return
    local n=0
    for target in "$keypad" "$steps"; do
        n=$((n + 1))
        xdotool mousemove --window "$target" 40 60 click 1
        poll 10 keeps_keys "$board" ||
            fail "$tag: the keys stayed with the clicked window $target ($(keyboard_window))"
        wait_still "$board"
        cp "$work/still.png" "$work/before.png"
        step_with_g "$board" || {
            cp "$work/before.png" "$shots/$tag-failed-before.png"
            cp "$work/after.png" "$shots/$tag-failed-after.png"
            import -window root "$shots/$tag-failed.png"
            fail "$tag: G did not step after a click on window $target ($(keyboard_window) has the keys)"
        }
        import -window root "$shots/$tag-step-$n.png"
    done
    # Esc finishes the drawing and leaves manual stepping.
    xdotool key Escape
    poll 10 window_gone "手動ステップ" || fail "$tag: Esc left the step dialog on screen"
}

# step_with_g BOARD: G changes the board, against $work/before.png. Not every step of a
# drawing shows on the board (some only clear what is clear already), so a second G may be
# needed.
step_with_g() {
    stepped() {
        import -window "$1" "$work/after.png"
        ! compare -metric AE "$work/before.png" "$work/after.png" null: >/dev/null 2>&1
    }
    xdotool key g
    poll 3 stepped "$1" && return 0
    xdotool key g
    poll 10 stepped "$1"
}

run_companions() { # tag
    rm -f "$work/pim_m30.ini"
    start_program
    check_keypad_toggle "$1"
    check_keys_after_clicks_in_a_drawing "$1"
    import -window root "$shots/$1-end.png"
    stop_program
}

# ---------------------------------------------------------------- the runs

start_xvfb
run_start_and_type
run_after_killed_run
run_refused_settings_files
run_lock_refused
run_companions bare
start_openbox
run_companions openbox
stop_openbox
echo "e2e window: ok"

#!/usr/bin/env bash
# Start-up of the board against a bare Qt window that paints one line of text, measured from
# outside in the same runs: each program is started, its first visible window is polled for
# every 2 ms (xdotool search --onlyvisible --pid), and its peak memory (VmHWM) is read from
# /proc when the window is there and again half a second later, just before it is closed.
# The two programs take turns, so that a busy machine slows both alike; the medians are
# printed with their ratio.
#
# Usage: startup_compare.sh HISSAN_BINARY BARE_WINDOW_BINARY [RUNS]
#   Build both optimised first:
#     cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DHISSAN_BENCH=ON
#     ninja -C build-release hissan bench_bare_window
#   With DISPLAY unset the script starts an Xvfb of its own (1600 x 1200, no window manager).
#   The board starts as on a first run: no settings file.
set -euo pipefail

hissan=$(readlink -f "$1")
bare=$(readlink -f "$2")
runs=${3:-11}
[ "$runs" -ge 1 ] || {
    echo "RUNS must be at least 1" >&2
    exit 2
}

work=$(mktemp -d)
pids=()
runtime_in_memory=
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work" "${runtime_in_memory:-}"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" \
        >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 1000); do [ -s "$work/display" ] && break; sleep 0.01; done
    [ -s "$work/display" ] || {
        echo "Xvfb did not start" >&2
        exit 1
    }
    export DISPLAY=":$(head -1 "$work/display")"
fi

# The board keeps its settings beside its executable and one lock per user: a copy in a
# folder of its own, and a runtime folder of its own.
mkdir "$work/hissan"
cp "$hissan" "$work/hissan/hissan"
# A desktop session's runtime folder is in memory (/run/user/UID), where the lock's flush to
# disk costs nothing; one on disk would charge hissan a disk flush no desktop makes it wait for.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /dev/shm/hissan-bench.XXXXXX)
    runtime_in_memory=$XDG_RUNTIME_DIR
else
    XDG_RUNTIME_DIR="$work/runtime"
    mkdir "$XDG_RUNTIME_DIR"
fi
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

now_us() { echo $((${EPOCHREALTIME/./})); }
hwm_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# measure PROGRAM: prints "milliseconds-to-window kib-at-window kib-half-a-second-later".
measure() {
    local start pid ms at_window later
    rm -f "$work/hissan/pim_m30.ini"
    start=$(now_us)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || {
            echo "$1 ended before it showed a window" >&2
            exit 1
        }
        sleep 0.002
    done
    ms=$((($(now_us) - start) / 1000))
    at_window=$(hwm_kib "$pid")
    sleep 0.5
    later=$(hwm_kib "$pid")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $at_window $later"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each first, unmeasured: the disk cache and the font cache are warm for both.
measure "$work/hissan/hissan" >/dev/null
measure "$bare" >/dev/null

: >"$work/hissan.txt"
: >"$work/bare.txt"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        measure "$work/hissan/hissan" >>"$work/hissan.txt"
        measure "$bare" >>"$work/bare.txt"
    else
        measure "$bare" >>"$work/bare.txt"
        measure "$work/hissan/hissan" >>"$work/hissan.txt"
    fi
done

report() { # name file
    local ms at later
    ms=$(cut -d' ' -f1 "$2" | median)
    at=$(cut -d' ' -f2 "$2" | median)
    later=$(cut -d' ' -f3 "$2" | sort -n | tail -1)
    printf '%-7s window after %6.1f ms (median of %d; all: %s)\n' "$1" "$ms" "$runs" \
        "$(cut -d' ' -f1 "$2" | tr '\n' ' ')"
    printf '%-7s peak memory %5.1f MiB at the window (median), %5.1f MiB half a second later (highest)\n' \
        "$1" "$(awk -v k="$at" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$later" 'BEGIN { print k / 1024 }')"
}
report hissan "$work/hissan.txt"
report bare "$work/bare.txt"
printf 'ratio   %.2f (hissan / bare, medians)\n' \
    "$(awk -v h="$(cut -d' ' -f1 "$work/hissan.txt" | median)" \
        -v b="$(cut -d' ' -f1 "$work/bare.txt" | median)" 'BEGIN { print h / b }')"

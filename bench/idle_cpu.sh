#!/bin/sh
# SPDX-License-Identifier: MIT
# CPU the window uses while it sits idle with the banner scrolling, against
# a plain Qt program that scrolls the same strip at the same pace
# (banner_baseline), and the window's peak memory.  Starts the simulated
# meter and the program on a virtual X server (or the desktop), waits for
# start-up to end, then measures the two one after the other.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -eu
BIN=${1:-build}/bin
SECONDS_IDLE=${2:-30}
WORK=$(mktemp -d)
trap 'kill $SIM $APP $BASE 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
BASE=

"$BIN/qx-sim" --version 650 >"$WORK/sim" &
SIM=$!
sleep 0.3
export QUILLSPAN_COM1="$(head -n 1 "$WORK/sim")"
printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=1\n' >"$WORK/settings.ini"
export QUILLSPAN_SETTINGS="$WORK/settings.ini"

if [ -z "${DISPLAY:-}" ]; then
    Xvfb :97 -screen 0 800x700x24 >/dev/null 2>&1 &
    XVFB=$!
    trap 'kill $SIM $APP $BASE $XVFB 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
    export DISPLAY=:97
    sleep 0.5
fi
"$BIN/quillspan" >/dev/null 2>&1 &
APP=$!
sleep 8  # intro, detection and the status read

# Time on a CPU in nanoseconds of process $1, all threads (schedstat is
# exact where the clock ticks of /proc/PID/stat only sample).
oncpu() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
# Share of one core process $1 uses over the idle time.
share() {
    before=$(oncpu "$1")
    sleep "$SECONDS_IDLE"
    after=$(oncpu "$1")
    awk -v b="$before" -v a="$after" -v s="$SECONDS_IDLE" 'BEGIN {printf "%.3f", 100 * (a - b) / 1e9 / s}'
}

window=$(share $APP)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$APP/status")
kill $APP
"$BIN/banner_baseline" >/dev/null 2>&1 &
BASE=$!
sleep 2
plain=$(share $BASE)
awk -v w="$window" -v p="$plain" -v s="$SECONDS_IDLE" -v kb="$peak" 'BEGIN {
    printf "idle with the banner scrolling, %d s: %.2f%% of one core\n", s, w
    printf "plain Qt program scrolling the same strip: %.2f%% of one core (window / plain: %.2f)\n", p, (p > 0 ? w / p : 0)
    printf "peak memory of the window (VmHWM): %.1f MB\n", kb / 1024
}'

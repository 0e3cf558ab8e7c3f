#!/bin/sh
# CPU the window uses while it sits idle with the banner scrolling, and its
# peak memory.  Starts the simulated meter and the program on a virtual X
# server (or the desktop), waits for start-up to end, then measures.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -eu
BIN=${1:-build}/bin
SECONDS_IDLE=${2:-30}
WORK=$(mktemp -d)
trap 'kill $SIM $APP 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM

"$BIN/qx-sim" --version 650 >"$WORK/sim" &
SIM=$!
sleep 0.3
export QUILLSPAN_COM1="$(head -n 1 "$WORK/sim")"
printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=1\n' >"$WORK/settings.ini"
export QUILLSPAN_SETTINGS="$WORK/settings.ini"

if [ -z "${DISPLAY:-}" ]; then
    Xvfb :97 -screen 0 800x700x24 >/dev/null 2>&1 &
    XVFB=$!
    trap 'kill $SIM $APP $XVFB 2>/dev/null || true; rm -rf "$WORK"' EXIT INT TERM
    export DISPLAY=:97
    sleep 0.5
fi
"$BIN/quillspan" >/dev/null 2>&1 &
APP=$!
sleep 8  # intro, detection and the status read

# Time on a CPU in nanoseconds, all threads (schedstat is exact where the
# clock ticks of /proc/PID/stat only sample).
oncpu() { cat /proc/$APP/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
before=$(oncpu)
sleep "$SECONDS_IDLE"
after=$(oncpu)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$APP/status")
awk -v b="$before" -v a="$after" -v s="$SECONDS_IDLE" -v kb="$peak" 'BEGIN {
    printf "idle with the banner scrolling, %d s: %.2f%% of one core\n", s, 100 * (a - b) / 1e9 / s
    printf "peak memory of the window (VmHWM): %.1f MB\n", kb / 1024
}'

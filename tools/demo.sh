#!/bin/sh
# Starts the simulated meter (a panel-mount unit) on a pseudo-terminal and
# the program connected to it as port 1.  Without a desktop it runs on a
# virtual X server.
set -eu
BIN=${1:-build}/bin
LOG=$(mktemp -t qx-sim-demo.XXXXXX)
# The demo keeps its own program settings (port 1 at 9600 baud) and leaves
# the user's alone.
SETTINGS="$LOG.ini"
printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n' >"$SETTINGS"
export QUILLSPAN_SETTINGS="$SETTINGS"

"$BIN/qx-sim" --version 650 --log "$LOG.commands" >"$LOG" &
SIM=$!
trap 'kill $SIM 2>/dev/null; rm -f "$LOG" "$LOG.commands" "$SETTINGS"' EXIT INT TERM
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$LOG" ] && break
    sleep 0.1
done
DEVICE=$(head -n 1 "$LOG")
echo "Simulated meter on $DEVICE (port 1)"
export QUILLSPAN_COM1="$DEVICE"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$BIN/quillspan"
else
    echo "No desktop found: running on a virtual X server (xvfb-run)."
    xvfb-run -a "$BIN/quillspan"
fi

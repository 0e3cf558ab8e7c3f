#!/bin/sh
# Starts the simulated meter (a panel-mount unit) on a pseudo-terminal and
# the program connected to it as port 1.  Without a desktop it runs on a
# virtual X server.
set -eu
BIN=${1:-build}/bin
LOG=$(mktemp -t qx-sim-demo.XXXXXX)

"$BIN/qx-sim" --version 650 --log "$LOG.commands" >"$LOG" &
SIM=$!
trap 'kill $SIM 2>/dev/null; rm -f "$LOG" "$LOG.commands"' EXIT INT TERM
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

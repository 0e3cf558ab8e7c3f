#!/bin/sh
# SPDX-License-Identifier: MIT
# make demo: the simulated meter (a panel-mount unit) on a pseudo-terminal
# and the window connected to it as port 1.
#
#   tools/demo.sh --check     says how to try it instead, with status 1, when
#                             there is no desktop to show the window on
#   tools/demo.sh BUILD_DIR   starts both; closing the window or Ctrl-C ends both
set -eu

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'EOF'
make demo: no desktop to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
  On a desktop:  run make demo in a terminal of the desktop session.
  Over SSH:      connect with ssh -X (the xauth package on this machine), then make demo.
  No screen:     try the command line against the simulated meter instead:
                   tools/install-deps.sh build && cmake -S . -B build
                   cmake --build build --target quillspan-cli quillspan-simulator
                   build/bin/quillspan-simulator &          # prints its port, e.g. /dev/pts/3
                   build/bin/quillspan-cli --port /dev/pts/3 read
EOF
    exit 1
fi
[ "${1:-}" = --check ] && exit 0

BIN=${1:-build}/bin
# Everything the demo makes lives in one folder, removed however it ends.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/qx-sim-demo.XXXXXX")
SIM=""
cleanup() {
    [ -z "$SIM" ] || kill "$SIM" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The demo keeps its own program settings (port 1 at 9600 baud) and window
# state, and leaves the user's alone.
printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n' >"$WORK/Quillspan.ini"
export QUILLSPAN_SETTINGS="$WORK/Quillspan.ini"

"$BIN/quillspan-simulator" --version 650 --log "$WORK/commands" >"$WORK/port" 2>"$WORK/simulator.err" &
SIM=$!
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    [ -s "$WORK/port" ] && break
    sleep 0.1
done
if [ ! -s "$WORK/port" ]; then
    echo "make demo: the simulated meter did not start: $(cat "$WORK/simulator.err")" >&2
    exit 1
fi
DEVICE=$(head -n 1 "$WORK/port")
echo "Simulated meter on $DEVICE (port 1); close the window or press Ctrl-C to end."
export QUILLSPAN_COM1="$DEVICE"
"$BIN/quillspan"

#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a suite on a real X server of its own (Xvfb), where mapping,
# placement, scaling and focus can be seen, unlike on the offscreen
# platform.  Usage: on-xvfb.sh WIDTHxHEIGHT program [arguments...]
set -eu
screen=$1
shift
command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/install-deps.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
# -displayfd lets the server pick a free display and say which one.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
"$@"

#!/bin/sh
# SPDX-License-Identifier: MIT
# make demo ended by Ctrl-C once the window has read the simulated meter:
# the window and the meter end, and nothing of the demo is left in the
# temporary folder.  Runs on an X server of its own (on-xvfb.sh).
#
#   demo_interrupted.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
work=$(mktemp -d)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/tmp"
# A session of its own, as a terminal's foreground group that Ctrl-C
# reaches whole; a job started with & ignores SIGINT until it is reset.
TMPDIR="$work/tmp" env --default-signal=INT setsid sh "$src/tools/demo.sh" "$build" >"$work/demo.out" 2>&1 &
demo=$!
i=0
until grep -qx CK "$work"/tmp/qx-sim-demo.*/commands 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 300 ] || ! kill -0 "$demo" 2>/dev/null; then
        fail "the demo's window did not read the simulated meter: $(cat "$work/demo.out")"
        break
    fi
    sleep 0.1
done
kill -INT "-$demo" 2>/dev/null
wait "$demo"
status=$?
[ "$status" -ne 0 ] || fail "the interrupted demo ended with status 0"
# The simulated meter ends on its signal; under the sanitizers its leak
# check at exit takes a while.
i=0
while kill -0 "-$demo" 2>/dev/null && [ $i -lt 100 ]; do
    i=$((i + 1))
    sleep 0.1
done
if kill -0 "-$demo" 2>/dev/null; then
    fail "the demo's processes are still running 10 s after Ctrl-C: $(ps -o pid,args -g "$demo" 2>/dev/null)"
    kill -KILL "-$demo" 2>/dev/null
fi
left=$(ls -A "$work/tmp" | grep qx-sim-demo)
[ -z "$left" ] || fail "the demo left $left behind"
rm -rf "$work"
exit $failed

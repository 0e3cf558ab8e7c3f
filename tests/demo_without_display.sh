#!/bin/sh
# SPDX-License-Identifier: MIT
# make demo on a machine without a desktop: it says how to try the program
# instead and fails at once, before it installs or builds anything.
#
#   demo_without_display.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The script itself, and make demo (whose build folder must stay unmade).
# The time-out only ends a run that went on to build.
env -u DISPLAY -u WAYLAND_DISPLAY sh "$src/tools/demo.sh" "$work/never" >"$work/script.out" 2>"$work/script.err"
status=$?
[ "$status" -eq 1 ] || fail "tools/demo.sh without a desktop: exit status $status, not 1"
env -u DISPLAY -u WAYLAND_DISPLAY -u MAKEFLAGS -u MAKELEVEL -u MFLAGS \
    timeout 120 make -s -C "$src" demo BUILD="$work/build" >"$work/make.out" 2>"$work/make.err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "make demo without a desktop: exit status $status"
[ ! -e "$work/build" ] || fail "make demo without a desktop configured or built $work/build"
for run in script make; do
    grep -q "no desktop to show the window on" "$work/$run.err" || fail "$run: no word of the missing desktop: $(cat "$work/$run.err")"
    grep -q "quillspan-simulator" "$work/$run.err" || fail "$run: no word of the simulated meter: $(cat "$work/$run.err")"
    ! grep -q "Installing" "$work/$run.out" || fail "$run installed packages"
done
exit $failed

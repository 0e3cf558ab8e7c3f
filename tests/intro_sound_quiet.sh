#!/bin/sh
# SPDX-License-Identifier: MIT
# The window's start where no sound server runs: with the intro sound on it
# says once, in its own words, that the intro plays without sound, and the
# sound back end's own complaint stays off stderr; with the sound off it
# says nothing of sound at all.
#
#   intro_sound_quiet.sh BUILD_DIR
set -u
bin=$1/bin
work=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# No sound server, whatever runs on this machine.
export PULSE_SERVER="unix:$work/no-sound-server" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen LC_ALL=C
unset LANGUAGE
"$bin/quillspan-simulator" --log "$work/commands" >"$work/port" 2>/dev/null &
pids=$!
i=0
until [ -s "$work/port" ]; do
    i=$((i + 1)); [ $i -lt 50 ] || { fail "the simulated meter did not start"; exit 1; }; sleep 0.1
done
port=$(head -n 1 "$work/port")

for no_sound in 0 1; do
    printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=%s\n' $no_sound >"$work/settings.ini"
    : >"$work/commands"
    QUILLSPAN_SETTINGS="$work/settings.ini" "$bin/quillspan" --port "$port" 2>"$work/stderr" >/dev/null &
    window=$!
    pids="$pids $window"
    i=0
    # Started in full once the meter's status has been read (after the intro).
    until grep -qx CK "$work/commands"; do
        i=$((i + 1))
        if [ $i -gt 200 ] || ! kill -0 "$window" 2>/dev/null; then
            fail "NOINTRO=$no_sound: the window did not read the meter: $(cat "$work/stderr")"
            break
        fi
        sleep 0.1
    done
    kill "$window" 2>/dev/null
    wait "$window" 2>/dev/null
    said=$(grep -c "No sound output was found" "$work/stderr")
    if [ $no_sound = 0 ]; then
        [ "$said" = 1 ] || fail "with the intro sound on, the missing sound output was said $said times: $(cat "$work/stderr")"
    else
        [ "$said" = 0 ] || fail "with the intro sound off, the missing sound output was said: $(cat "$work/stderr")"
    fi
    ! grep -qi "pulse\|pa_context\|audio" "$work/stderr" || fail "NOINTRO=$no_sound: the sound back end spoke: $(cat "$work/stderr")"
done
exit $failed

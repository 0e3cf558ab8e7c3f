#!/bin/sh
# SPDX-License-Identifier: MIT
# The installed copy: unpacks the built .deb into a scratch root and checks
# that every file the desktop and the programs name is there, then starts
# the installed programs headless against the installed simulated meter.  A
# file the package lacks fails here.
#
#   tools/test-installed.sh BUILD_DIR
set -eu
build=${1:-build}
deb=$(ls "$build"/quillspan_*.deb)
root=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "installed copy: $*" >&2; exit 1; }

dpkg -x "$deb" "$root"
usr=$root/usr
share=$usr/share

# What the desktop, the software centre and the manual name.
for program in quillspan quillspan-cli quillspan-calibration-password quillspan-simulator; do
    [ -x "$usr/bin/$program" ] || fail "no program $program"
    [ -f "$share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
[ -f "$share/bash-completion/completions/quillspan-cli" ] || fail "no bash completion"
desktop=$share/applications/quillspan.desktop
[ -f "$desktop" ] || fail "no menu entry"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size px icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
grep -q "<launchable type=\"desktop-id\">quillspan.desktop</launchable>" "$metainfo" || fail "metainfo names no menu entry"
# The MIME type of .qsf files, as the desktop's database would learn it.
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "the MIME package does not compile"
grep -qx "50:$type:\*.qsf" "$share/mime/globs2" || fail "*.qsf is not $type"
# Every picture the installed window definitions name.
for ui in "$share"/quillspan/*.ui; do
    for picture in $(sed -n 's:.*<pixmap>\(.*\)</pixmap>.*:\1:p' "$ui"); do
        [ -f "$share/quillspan/$picture" ] || fail "$ui names the missing $picture"
    done
done
[ -f "$share/quillspan/get-ready.wav" ] || fail "no intro sound"
# No installed name holds a space (scripts and packagers trip on them).
spaced=$(find "$root" -name '* *')
[ -z "$spaced" ] || fail "names with a space: $spaced"
# The translations, beside the window definitions that use them.
for ts in "$(dirname "$0")"/../translations/*.ts; do
    qm=$(basename "$ts" .ts).qm
    [ -f "$share/quillspan/$qm" ] || fail "no translation $qm"
done
[ -f "$share/doc/quillspan/copyright" ] || fail "no copyright file"
# The documents' links hold in the installed copy too.
doc=$share/doc/quillspan
sh "$(dirname "$0")/check-doc-links.sh" "$doc" || fail "the installed documents link to missing files"
[ -f "$doc/NEWS" ] || fail "no NEWS"

# --help and --version answer without a desktop.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/quillspan" --version) ||
    fail "quillspan --version failed"
[ "$version" = "quillspan $(dpkg-deb -f "$deb" Version)" ] || fail "quillspan --version says '$version'"

# The installed simulated meter: its help, and the port it prints, read by
# the installed command line (which labels its summary from the installed
# window definition) and then by the window.
"$usr/bin/quillspan-simulator" --help | grep -q "quillspan-cli --port" || fail "quillspan-simulator --help"
"$usr/bin/quillspan-simulator" --log "$root/sim.log" >"$root/sim.out" 2>"$root/sim.err" &
pids="$!"
i=0
while [ ! -s "$root/sim.out" ]; do
    i=$((i + 1)); [ $i -lt 50 ] || fail "the simulated meter did not start: $(cat "$root/sim.err")"; sleep 0.1
done
pty=$(head -n 1 "$root/sim.out")
[ -c "$pty" ] || fail "quillspan-simulator printed '$pty', not a device"
grep -q "quillspan --port $pty" "$root/sim.err" || fail "quillspan-simulator did not say how to try it: $(cat "$root/sim.err")"
"$usr/bin/quillspan-cli" --port "$pty" read -o "$root/meter.qsf" >"$root/cli.out" 2>"$root/cli.err" ||
    fail "quillspan-cli read failed: $(cat "$root/cli.out" "$root/cli.err")"
grep -q "Input Type = Thermocouple" "$root/cli.out" || fail "quillspan-cli printed no summary labelled from the installed window definition"

: >"$root/sim.log"
printf '[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n' >"$root/settings.ini"
QT_QPA_PLATFORM=offscreen QUILLSPAN_SETTINGS="$root/settings.ini" QUILLSPAN_COM1="$pty" \
    "$usr/bin/quillspan" "$root/meter.qsf" >"$root/window.out" 2>&1 &
window=$!
pids="$pids $window"
# After the intro: detection (VR), then the status read (CK).
i=0
while ! grep -qx CK "$root/sim.log"; do
    kill -0 "$window" 2>/dev/null || fail "the window program ended: $(cat "$root/window.out")"
    i=$((i + 1)); [ $i -lt 150 ] || fail "the window program did not read the meter within 15 s"
    sleep 0.1
done
grep -qx VR "$root/sim.log" || fail "the window program did not detect the meter"
sleep 0.5
kill -0 "$window" 2>/dev/null || fail "the window program ended after the read: $(cat "$root/window.out")"
echo "installed copy: files present, programs run, the window read the simulated meter"

#!/bin/sh
# SPDX-License-Identifier: MIT
# The factory calibration password is kept as a hash only: its plain text is
# in no program source (the tests may say it), no built program file and no
# file the programs write.  Usage: no_plain_password.sh SOURCE_DIR BIN_DIR
set -u
src=$1
bin=$2
word=$(printf 'cGxpbnRo' | base64 -d)
status=0
hits=$(cd "$src" && git ls-files 2>/dev/null | grep -v '^tests/' | xargs grep -l -i "$word" 2>/dev/null)
[ -n "$hits" ] && { echo "in sources: $hits"; status=1; }
for f in "$bin"/quillspan "$bin"/quillspan-calibration-password "$bin"/quillspan-simulator "$bin"/ui/*; do
    [ -e "$f" ] || continue
    grep -q -a -i "$word" "$f" && { echo "in built file: $f"; status=1; }
done
tmp=$(mktemp -d)
printf 'n3w\nn3w\n' | "$bin"/quillspan-calibration-password --file "$tmp/cal.ini" 2>/dev/null
grep -r -a -i -q "$word" "$tmp" && { echo "in a written file"; status=1; }
rm -rf "$tmp"
exit $status

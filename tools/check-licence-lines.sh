#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails on a tracked source file without its SPDX licence line, so that a
# distribution's licence check reads every file the same way.
# Usage: check-licence-lines.sh [SOURCE_DIR]
set -eu
cd "${1:-.}"
if git rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
    git ls-files
else
    find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f -print | sed 's|^\./||'
fi | grep -E '(\.(cpp|h|sh|py|cmake|yml|yaml)|(^|/)CMakeLists\.txt|(^|/)Makefile)$' | LC_ALL=C sort >"${TMPDIR:-/tmp}/licence-lines.$$"
missing=0
while IFS= read -r file; do
    [ -f "$file" ] || continue
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$file: no SPDX licence line in its first three lines"
        missing=$((missing + 1))
    fi
done <"${TMPDIR:-/tmp}/licence-lines.$$"
rm -f "${TMPDIR:-/tmp}/licence-lines.$$"
[ "$missing" -eq 0 ] || { echo "$missing file(s) without a licence line" >&2; exit 1; }

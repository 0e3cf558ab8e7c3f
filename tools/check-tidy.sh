#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs clang-tidy 14 with the tree's .clang-tidy over the program's own C++
# files that the build compiles (those of tools/list-sources.sh outside
# tests/, bench/, fuzz/ and tools/ that compile_commands.json names),
# warnings as errors: an ignored result of a
# call whose result must be looked at, or a name out of the tree's style,
# fails.  Usage: check-tidy.sh SOURCE_DIR BUILD_DIR [FILE...]
# With FILEs (paths relative to SOURCE_DIR) only those are checked.
# CLANG_TIDY names the clang-tidy to use, TIDY_JOBS how many run at once.
set -eu

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
shift 2
clang_tidy=${CLANG_TIDY:-clang-tidy-14}
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}

if ! command -v "$clang_tidy" >/dev/null 2>&1; then
    echo "$clang_tidy is missing (tools/install-deps.sh installs clang-tidy)" >&2
    exit 1
fi
found=$("$clang_tidy" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
if [ "$found" != 14 ]; then
    echo "$clang_tidy is version $found; the checks of .clang-tidy are written for clang-tidy 14" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "$build/compile_commands.json is missing: configure the build first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# The program's own folders: each file costs 3 to 4 s of a core (Qt's
# headers), so the suites, benchmarks, fuzz targets and tools, which the
# compiler's own unused-result warning already covers, are left out.
if [ $# -gt 0 ]; then
    printf '%s\n' "$@"
else
    sh "$src/tools/list-sources.sh" "$src" | grep -vE '^(tests|bench|fuzz|tools)/'
fi | grep -E '\.(cpp|cc|cxx)$' >"$work/sources" || true
# Only what the build compiles has the flags to parse it with.
: >"$work/checked"
while IFS= read -r file; do
    if grep -qF "\"file\": \"$src/$file\"" "$build/compile_commands.json"; then
        echo "$src/$file" >>"$work/checked"
    fi
done <"$work/sources"
count=$(wc -l <"$work/checked")
if [ "$count" -eq 0 ]; then
    echo "no file to check" >&2
    exit 1
fi

# One clang-tidy per file, $jobs at a time; each prints only what it finds.
status=0
xargs -P "$jobs" -n 1 "$clang_tidy" -p "$build" --quiet <"$work/checked" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ] || grep -q 'error:' "$work/out"; then
    cat "$work/out"
    grep -v 'warnings* generated' "$work/err" || true
    echo "clang-tidy: $count files checked, findings above" >&2
    exit 1
fi
echo "clang-tidy: $count files checked, nothing found"

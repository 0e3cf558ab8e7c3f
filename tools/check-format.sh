#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when a C++ file is not laid out as .clang-format says, naming the
# lines.  Usage: check-format.sh [SOURCE_DIR]
#
# It reads every C++ file of the tree (tools/list-sources.sh: the files git
# tracks, or every one under the tree when there is no git).  The layout
# is only the same under the clang-format major version .clang-format names
# ("clang-format 14"), so another version fails rather than judging with its
# own rules.  CLANG_FORMAT names the program to run (clang-format if unset).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-.}"
clang_format=${CLANG_FORMAT:-clang-format}

if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "$clang_format is missing (tools/install-deps.sh installs clang-format)" >&2
    exit 1
fi
wanted=$(sed -n 's/.*clang-format \([0-9][0-9]*\).*/\1/p' .clang-format | head -n 1)
if [ -z "$wanted" ]; then
    echo ".clang-format does not say which clang-format it is written for (\"clang-format N\" in a comment)" >&2
    exit 1
fi
found=$("$clang_format" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
if [ "$found" != "$wanted" ]; then
    echo "$clang_format is version ${found:-unknown} ($("$clang_format" --version | head -n 1)), but .clang-format is written for clang-format $wanted, whose layout differs; install clang-format $wanted and point CLANG_FORMAT at it (e.g. CLANG_FORMAT=clang-format-$wanted)" >&2
    exit 1
fi

sources=$(sh "$here/list-sources.sh" .)
if [ -z "$sources" ]; then
    echo "no C++ files found in $(pwd)" >&2
    exit 1
fi
# One argument per line of the list, as it is, whatever the file names hold.
old_ifs=$IFS
IFS='
'
set -f
# shellcheck disable=SC2086
set -- $sources
set +f
IFS=$old_ifs
"$clang_format" --dry-run --Werror "$@"
echo "all $# C++ files follow .clang-format (clang-format $found)"

#!/bin/sh
# Fails when a source file is not laid out as .clang-format says, naming the
# lines.  Usage: check-format.sh [SOURCE_DIR]
set -eu
cd "${1:-.}"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing (tools/install-deps.sh installs it)" >&2
    exit 1
fi
# shellcheck disable=SC2046
clang-format --dry-run --Werror $(find calibration cli comms device editor files gadget shell tools bench fuzz tests \
    \( -name '*.cpp' -o -name '*.h' \) | sort)
echo "every source file follows .clang-format"

#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints every C++ file of the source tree, one path a line, relative to
# the tree and sorted.  Usage: list-sources.sh [SOURCE_DIR]
#
# In a git checkout these are the files git tracks, wherever they sit; in
# an unpacked source tarball, every such file under the tree, build
# folders (build/, build-*/ or any holding a CMakeCache.txt) left out.
# The include check and the layout check read this list, so a new folder
# or a new file ending is never skipped.
set -eu
cd "${1:-.}"

# A git checkout of this very tree: not a tarball unpacked inside some
# other repository, which would list nothing of ours.
top=""
if command -v git >/dev/null 2>&1; then
    top=$(git rev-parse --show-toplevel 2>/dev/null || true)
fi
if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(pwd -P)" ]; then
    git ls-files
else
    find . -type d \( -name .git -o -name build -o -name 'build-*' -o -exec sh -c 'test -e "$1/CMakeCache.txt"' sh {} \; \) -prune \
        -o -type f -print | sed 's|^\./||'
fi | grep -E '\.(cpp|cc|cxx|c\+\+|h|hh|hpp|hxx|h\+\+|ipp|tpp|inl)$' | LC_ALL=C sort |
    # A file deleted but not yet removed from git is no longer source.
    while IFS= read -r file; do
        if [ -f "$file" ]; then printf '%s\n' "$file"; fi
    done

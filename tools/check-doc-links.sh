#!/bin/sh
# SPDX-License-Identifier: MIT
# Every link from one of the documents (README.md, CONTRIBUTING.md and the
# Markdown files under docs/) to a file of ours leads to a file that is
# there.  Web addresses and links within a page are not followed.
#
#   tools/check-doc-links.sh [FOLDER]    the source tree, or an installed doc folder
set -u
top=${1:-.}
failed=0
for md in "$top"/README.md "$top"/CONTRIBUTING.md $(find "$top/docs" -name '*.md' 2>/dev/null); do
    [ -f "$md" ] || continue
    dir=$(dirname "$md")
    for link in $(grep -o '](\([^)#]*\)' "$md" | sed 's/^](//' | sort -u); do
        case $link in
        http://* | https://* | mailto:*) continue ;;
        esac
        if [ ! -e "$dir/$link" ]; then
            echo "$md: the link $link leads nowhere" >&2
            failed=1
        fi
    done
done
exit $failed

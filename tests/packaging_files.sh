#!/bin/bash
# SPDX-License-Identifier: MIT
# The files the desktop and Debian get, checked by their own tools: the
# AppStream metadata, the menu entry, the manual pages (no formatter
# warning), and what the bash completion of quillspan-cli offers.
#
#   packaging_files.sh SOURCE_DIR BUILD_DIR
# Not -e or -u: the completion library is written for neither.
src=$1
build=$2
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

appstreamcli validate --no-net --pedantic "$build"/packaging/*.metainfo.xml >/dev/null ||
    fail "appstreamcli: $(appstreamcli validate --no-net --pedantic "$build"/packaging/*.metainfo.xml)"
desktop-file-validate "$src/packaging/quillspan.desktop" || fail "desktop-file-validate"
# Each manual page at 80 columns: no formatter warning; a header and a footer
# whose parts stand apart (the page's title, then the manual or the date,
# then the title again); brackets opened and closed on the same line; and
# the version the build gives.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
for page in "$src"/packaging/man/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -bx)
    title="$(basename "$page" .1 | tr a-z A-Z)(1)"
    header=$(printf '%s\n' "$text" | head -n 1)
    footer=$(printf '%s\n' "$text" | tail -n 1)
    case $header in
    "$title "*" $title") ;;
    *) fail "$page: the header runs together at 80 columns: $header" ;;
    esac
    case $footer in
    *" $title") ;;
    *) fail "$page: the footer runs together at 80 columns: $footer" ;;
    esac
    printf '%s\n' "$text" | awk -v page="$page" '{ o = gsub(/\[/, "["); c = gsub(/\]/, "]");
        if (o != c) { print "FAIL: " page ": brackets split at 80 columns: " $0; bad = 1 } } END { exit bad }' >&2 ||
        failed=1
    grep -q "^\.TH .* \"Quillspan $version\"" "$page" || fail "$page: its .TH line does not name Quillspan $version"
done
head -n 1 "$src/packaging/changelog" | grep -q "^quillspan ($version) " ||
    fail "packaging/changelog does not begin with version $version"
grep -qx "Quillspan $version" "$src/NEWS" || fail "NEWS has no section for Quillspan $version"

# Completion: the words typed so far (the last one being completed) and
# what must be offered.
source /usr/share/bash-completion/bash_completion
source "$src/packaging/bash-completion/quillspan-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/bench.qsf" "$work/notes.txt" "$work/plant.csv"
mkdir "$work/backups"
offers() {
    local line=$1
    shift
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _quillspan_cli quillspan-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    local got=" ${COMPREPLY[*]} " want
    for want in "$@"; do
        if [[ $want == !* ]]; then
            [[ $got != *" ${want#!} "* ]] || fail "completing '$line' offers ${want#!}: $got"
        else
            [[ $got == *" $want "* ]] || fail "completing '$line' lacks $want: $got"
        fi
    done
}
offers "quillspan-cli " detect read write diff talk defaults
offers "quillspan-cli --port /dev/x w" write '!read'
offers "quillspan-cli --port /dev/x read --" --port= --com --baud --jobs --json --help --version '!--yes'
offers "quillspan-cli --port /dev/x defaults --" --yes
offers "quillspan-cli --port /dev/x read -o $work/" "$work/bench.qsf" "!$work/notes.txt"
offers "quillspan-cli --com 17 write $work/b" "$work/bench.qsf"
offers "quillspan-cli --baud 96" 9600
offers "quillspan-cli --port r" rfc2217:// '!socket://'
offers "quillspan-cli --port " rfc2217:// socket://
offers "quillspan-cli --port /dev/x diff $work/bench.qsf --j" --jobs '!detect'
offers "quillspan-cli f" fleet
offers "quillspan-cli fleet " apply audit backup
offers "quillspan-cli fleet audit $work/" "$work/plant.csv" "!$work/bench.qsf"
offers "quillspan-cli fleet backup $work/plant.csv $work/" "$work/backups" "!$work/plant.csv"
offers "quillspan-cli fleet apply --" --dry-run --jobs '!--port='
offers "quillspan-cli history " verify head key
offers "quillspan-cli history key " create
offers "quillspan-cli history verify --" --key --head --json '!--port='
offers "quillspan-cli d" doctor detect defaults
offers "quillspan-cli doctor --" --help '!--yes'
touch "$work/QS-1.json"
offers "quillspan-cli " reference calibrate record certificate
offers "quillspan-cli --port /dev/x calibrate " tc-low tc-mid voltage-high cold-junction cold-junction-temp=
offers "quillspan-cli --port /dev/x calibrate tc-low --" --password-fd --record '!--password'
offers "quillspan-cli record " start point finish
offers "quillspan-cli record finish $work/" "$work/QS-1.json" "!$work/plant.csv"
offers "quillspan-cli certificate $work/QS-1.json --" --pdf --json
offers "quillspan-cli reference " add list remove
offers "quillspan-cli record start --rule " simple guard-band
exit $failed

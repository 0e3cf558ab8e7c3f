#!/bin/bash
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
for page in "$src"/packaging/man/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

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
offers "quillspan-cli history " verify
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

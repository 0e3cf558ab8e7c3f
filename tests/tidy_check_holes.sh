#!/bin/sh
# SPDX-License-Identifier: MIT
# The clang-tidy check fails on each kind of slip it is there for, and
# passes on the clean files.  Every case copies the tree's C++ files and
# .clang-tidy to a folder of its own, makes one change, and runs
# tools/check-tidy.sh there on the file changed, with the build's flags
# pointed at the copy.
#
# Usage: tidy_check_holes.sh SOURCE_DIR BUILD_DIR
set -eu

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

mkdir "$work/clean" "$work/build"
{
    echo .clang-tidy
    sh "$src/tools/list-sources.sh" "$src"
} >"$work/list"
(cd "$src" && tar -cf - -T "$work/list") | tar -xf - -C "$work/clean"
# The copy's flags: the build's, with the sources in the copy.  The build's
# own folder (generated files) may sit inside the source tree: it stays.
sed -e "s|$build|@BUILD@|g" -e "s|$src|$work/tree|g" -e "s|@BUILD@|$build|g" \
    "$build/compile_commands.json" >"$work/build/compile_commands.json"

# try WHAT FILE EXPECT SHOWN EDIT
#   FILE    the file changed and checked (relative to the tree)
#   EXPECT  pass or fail; a failure must name SHOWN
#   EDIT    shell commands run in the copy first
missed=0
tried=0
try() {
    what=$1 file=$2 expect=$3 shown=$4 edit=$5
    tried=$((tried + 1))
    rm -rf "$work/tree"
    cp -R "$work/clean" "$work/tree"
    (cd "$work/tree" && eval "$edit")
    if sh "$src/tools/check-tidy.sh" "$work/tree" "$work/build" "$file" >"$work/out" 2>&1; then
        got=pass
    else
        got=fail
    fi
    if [ "$got" = "$expect" ] && { [ "$got" = pass ] || grep -qF -- "$shown" "$work/out"; }; then
        echo "ok: ${expect}: $what"
    else
        echo "MISSED: should $expect${shown:+, naming $shown,} but gave $got: $what"
        sed 's/^/    /' "$work/out"
        missed=$((missed + 1))
    fi
}

try 'clean exchange' device/Exchange.cpp pass '' ':'
try 'clean program settings' shell/app/ProgramSettings.cpp pass '' ':'
try "a send's result dropped without a word" device/Exchange.cpp fail 'link.SendCommand(command, value);' \
    'sed -i "s/std::ignore = link.SendCommand/link.SendCommand/" device/Exchange.cpp'
try 'a reply not looked at' device/Exchange.cpp fail 'link.ReadReply();' \
    'sed -i "s/if (!link.ReadReply())/link.ReadReply();\n    if (false)/" device/Exchange.cpp'
try "a settings value's read not looked at" shell/app/ProgramSettings.cpp fail 'ReadStoredValue(name, &stored);' \
    'sed -i "s/if (ReadStoredValue(name, &stored) != StoreResult::Ok)/ReadStoredValue(name, \&stored);\n    if (false)/" shell/app/ProgramSettings.cpp'
try "a .qsf file's save not looked at" files/window/ConfigFiles.cpp fail 'WriteSettingsFile(' \
    'printf "void probe() { files::WriteSettingsFile(\"x.qsf\", {}); }\n" >>files/window/ConfigFiles.cpp'
try "a panel's handle dropped" shell/app/Startup.cpp fail 'LoadPanel(0,' \
    'printf "void probe() { shell::runtime::LoadPanel(0, \"quillspan.ui\", 1); }\n" >>shell/app/Startup.cpp'
try 'a class named out of style' device/Exchange.cpp fail 'exchange_probe' \
    'printf "namespace device { class exchange_probe {}; }\n" >>device/Exchange.cpp'
try 'a private member without its trailing _' comms/SerialLink.cpp fail 'writeFailureReported' \
    'sed -i "s/writeFailureReported_/writeFailureReported/g" comms/SerialLink.h comms/SerialLink.cpp'

echo "$tried cases, $missed missed"
[ "$missed" -eq 0 ]

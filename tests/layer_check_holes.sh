#!/bin/sh
# SPDX-License-Identifier: MIT
# The include check, the platform seams' check and the layout check fail on
# each change that could slip past them, and pass on the clean tree.  Every case copies the tree's
# C++ files and .clang-format to a folder of its own, makes one change, and
# runs one check there: in a new git repository holding the copy (as CI's
# clone has it) or with no git at all (as an unpacked source tarball has it).
#
# Usage: layer_check_holes.sh SOURCE_DIR [CHECKERS_DIR]
# CHECKERS_DIR holds the check-layers.sh, check-seams.sh and check-format.sh
# to try (SOURCE_DIR/tools when not given): point it at older ones to see
# what they let through.  With HOLES_CHECK=layers, seams or format only that
# check's cases run, so the three can run side by side.
set -eu

src=$(cd "$1" && pwd)
checkers=$(cd "${2:-$src/tools}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

mkdir "$work/clean"
{
    echo .clang-format
    sh "$src/tools/list-sources.sh" "$src"
} >"$work/list"
(cd "$src" && tar -cf - -T "$work/list") | tar -xf - -C "$work/clean"

# A clang-format that calls itself another major version and otherwise is
# the real one.
real_clang_format=$(command -v "${CLANG_FORMAT:-clang-format}")
mkdir "$work/other-version"
cat >"$work/other-version/clang-format" <<EOF
#!/bin/sh
if [ "\${1:-}" = --version ]; then
    echo "Ubuntu clang-format version 15.0.7"
    exit 0
fi
exec "$real_clang_format" "\$@"
EOF
chmod +x "$work/other-version/clang-format"

# try WHAT CHECK MODE EXPECT SHOWN EDIT
#   WHAT    the case, in a few words
#   CHECK   layers, seams or format (tools/check-CHECK.sh)
#   MODE    git: the copy is a git repository with every file added;
#           plain: no git; other-version: git, and the clang-format found
#           first on the path says it is version 15
#   EXPECT  pass or fail; a failure must name SHOWN
#   EDIT    shell commands run in the copy first
missed=0
tried=0
try() {
    what=$1 check=$2 mode=$3 expect=$4 shown=$5 edit=$6
    if [ -n "${HOLES_CHECK:-}" ] && [ "$HOLES_CHECK" != "$check" ]; then
        return
    fi
    if [ "$mode" != plain ] && ! command -v git >/dev/null 2>&1; then
        echo "skipped, no git here: check-$check ($mode): $what"
        return
    fi
    tried=$((tried + 1))
    rm -rf "$work/tree"
    cp -R "$work/clean" "$work/tree"
    (cd "$work/tree" && eval "$edit")
    if [ "$mode" != plain ]; then
        (cd "$work/tree" && git init -q && git add -A)
    fi
    path=$PATH
    tool=${CLANG_FORMAT:-clang-format}
    if [ "$mode" = other-version ]; then
        path=$work/other-version:$PATH
        tool=clang-format
    fi
    if PATH=$path CLANG_FORMAT=$tool sh "$checkers/check-$check.sh" "$work/tree" >"$work/out" 2>&1; then
        got=pass
    else
        got=fail
    fi
    if [ "$got" = "$expect" ] && { [ "$got" = pass ] || grep -qF -- "$shown" "$work/out"; }; then
        echo "ok: check-$check ($mode) ${expect}: $what"
    else
        echo "MISSED: check-$check ($mode) should $expect${shown:+, naming $shown,} but gave $got: $what"
        sed 's/^/    /' "$work/out"
        missed=$((missed + 1))
    fi
}

# Junk a build leaves in the tree: upward includes and a layout of its own.
# A build folder is build/, build-*/ or any folder holding a CMakeCache.txt.
build_junk='mkdir -p build/autogen out && touch out/CMakeCache.txt &&
    printf "#include \"shell/app/Startup.h\"\nint  junk( ){return 1;}\n" >build/autogen/moc_Junk.cpp &&
    cp build/autogen/moc_Junk.cpp out/moc_Junk.cpp'
upward_new_folder='mkdir meter && printf "#include \"shell/runtime/Runtime.h\"\n" >meter/Probe.cpp'
badly_laid_out='int  probe( ){return 1;}'

try 'clean tree' layers git pass '' ':'
try 'upward include, <...>' layers git fail device/WriteSequence.cpp 'echo "#include <shell/runtime/Runtime.h>" >>device/WriteSequence.cpp'
try 'upward include, "..."' layers git fail device/WriteSequence.cpp 'echo "#include \"shell/runtime/Runtime.h\"" >>device/WriteSequence.cpp'
try 'upward include from a .hpp file' layers git fail device/Probe.hpp 'echo "#include \"shell/window/StatusLine.h\"" >device/Probe.hpp'
try 'upward include from a new top-level folder' layers git fail meter/Probe.cpp "$upward_new_folder"
try 'a file in a new sub-folder of the core' layers git fail device/codec/Frame.h 'mkdir device/codec && echo "#include \"comms/FrameReader.h\"" >device/codec/Frame.h'
try 'a file at the top of the tree' layers git fail Probe.cc 'echo "int probe();" >Probe.cc'
try 'two core folders in a circle' layers git fail 'comms and device' 'echo "#include \"device/MeterKind.h\"" >>comms/CommandSet.cpp'
try 'two window folders in a circle through <...>' layers git fail 'device/window and editor/window' 'echo "#include <device/window/StatusRead.h>" >>editor/window/Summary.cpp'
try 'clean tree and build folders' layers plain pass '' "$build_junk"
try 'upward include from a new top-level folder' layers plain fail meter/Probe.cpp "$upward_new_folder"

try 'clean tree' seams git pass '' ':'
try 'unistd.h in a plain-file caller' seams git fail files/ChangeHistory.cpp 'echo "#include <unistd.h>" >>files/ChangeHistory.cpp'
try 'sys/stat.h in the form "..."' seams git fail calibration/PasswordStore.cpp 'echo "#  include \"sys/stat.h\"" >>calibration/PasswordStore.cpp'
try 'termios.h in the command line' seams git fail cli/CalibrationPassword.cpp 'echo "#include <termios.h>" >>cli/CalibrationPassword.cpp'
try 'csignal in the command line' seams git fail cli/main.cpp 'echo "#include <csignal>" >>cli/main.cpp'
try 'sys/stat.h in the serial port' seams git fail comms/QtSerialPort.cpp 'echo "#include <sys/stat.h>" >>comms/QtSerialPort.cpp'
try 'fcntl.h in a new top-level folder' seams git fail meter/Probe.cpp 'mkdir meter && echo "#include <fcntl.h>" >meter/Probe.cpp'
try 'a seam renamed, its old name still listed' seams git fail files/PlainFilePosix.cpp 'mv files/PlainFilePosix.cpp files/PlainFileUnix.cpp'
try 'unistd.h in a test, exempt' seams git pass '' 'echo "#include <unistd.h>" >>tests/test_frames.cpp'
try 'clean tree and build folders' seams plain pass '' "$build_junk"' && echo "#include <unistd.h>" >>out/moc_Junk.cpp'
try 'fcntl.h in a new top-level folder' seams plain fail meter/Probe.cpp 'mkdir meter && echo "#include <fcntl.h>" >meter/Probe.cpp'

try 'clean tree' format git pass '' ':'
try 'a .cc file laid out badly' format git fail device/Probe.cc "echo '$badly_laid_out' >device/Probe.cc"
try 'a .hpp file laid out badly' format git fail device/Probe.hpp "echo '$badly_laid_out' >device/Probe.hpp"
try 'a file in a new folder laid out badly' format git fail meter/Probe.cpp "mkdir meter && echo '$badly_laid_out' >meter/Probe.cpp"
try 'clean tree and build folders' format plain pass '' "$build_junk"
try 'a file in a new folder laid out badly' format plain fail meter/Probe.cpp "mkdir meter && echo '$badly_laid_out' >meter/Probe.cpp"
try 'clang-format of another major version' format other-version fail 'version 15' ':'

echo "$tried cases, $missed missed"
[ "$missed" -eq 0 ] && [ "$tried" -gt 0 ] # a misspelt HOLES_CHECK tries nothing

#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when a file of the program includes a header of the POSIX system
# outside the files that stand in for it (CONTRIBUTING.md, "Porting to
# another platform"), so that a port to another system stays a change in
# those files alone.
# Usage: check-seams.sh [SOURCE_DIR]
#
# It reads every C++ file of the tree (tools/list-sources.sh) and both forms
# of #include.  The headers: unistd.h, fcntl.h, signal.h and csignal,
# termios.h, pthread.h, poll.h, dirent.h, pwd.h, grp.h, pty.h, netdb.h and
# any sys/, netinet/ or arpa/ header.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-.}"

# The seams: the POSIX half of each interface.
seams='
files/PlainFilePosix.cpp
cli/ConsolePosix.cpp
cli/InterruptPosix.cpp
comms/DeviceNodePosix.cpp
'
# Not behind a seam, and why.
#   the port doctor: Linux only by design (groups, udev, /proc)
#   TCP_QUICKACK on a device server's socket: its headers inside
#     __has_include, the call inside #ifdef TCP_QUICKACK
linux_only='
comms/PortDoctor.cpp
comms/PortDoctorProcesses.cpp
comms/TcpConnection.cpp
'
# Whole folders that run on Linux only: the tools and simulated meter, the
# tests, benchmarks and fuzz targets.
exempt_folders='tools tests bench fuzz'

sources=$(sh "$here/list-sources.sh" .)
if [ -z "$sources" ]; then
    echo "no C++ files found in $(pwd)" >&2
    exit 1
fi

headers='(unistd|fcntl|signal|termios|pthread|poll|dirent|pwd|grp|pty|netdb)\.h|csignal|(sys|netinet|arpa)/[^">]*'
include="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)[>\"]"
listed=$(printf '%s\n%s\n' "$seams" "$linux_only" | grep -v '^$')
# The files to read: all but the seams, the Linux-only files and the
# exempt folders; one grep reads them all.
exempt_pattern="^($(echo "$exempt_folders" | tr ' ' '|'))/"
candidates=$(printf '%s\n' "$sources" | grep -vxF "$listed" | grep -vE "$exempt_pattern" || true)
read=$(printf '%s\n' "$candidates" | grep -c . || true)
hits=$(printf '%s\n' "$candidates" | grep . | tr '\n' '\0' | xargs -0 grep -nE "$include" /dev/null || true)
found=0
if [ -n "$hits" ]; then
    printf '%s\n' "$hits" | sed "s|^\([^:]*\):\([0-9]*\):[[:space:]]*|\1:\2: a POSIX header outside the seams: |"
    found=$(printf '%s\n' "$hits" | wc -l)
fi
# A file renamed or gone leaves the lists above behind: they name files.
while IFS= read -r file; do
    if ! printf '%s\n' "$sources" | grep -qxF "$file"; then
        echo "$file: named in $(basename "$0") but not in the tree"
        found=$((found + 1))
    fi
done <<EOF
$listed
EOF
echo "$read file(s) read outside the seams and the Linux-only files: $found fault(s)"
if [ "$found" -gt 0 ]; then
    echo "put the call behind files/PlainFile.h, comms/DeviceNode.h, cli/Console.h or cli/Interrupt.h (CONTRIBUTING.md, \"Porting to another platform\")" >&2
    exit 1
fi

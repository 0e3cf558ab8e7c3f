#!/bin/sh
# Installs what building, testing and running Quillspan needs, if missing.
# Safe to run again: it installs nothing that is already there.
set -eu

PACKAGES="g++ cmake make qt6-base-dev libqt6opengl6-dev qt6-serialport-dev qt6-tools-dev \
qt6-multimedia-dev xvfb xauth"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Need root (or sudo) to install:$missing" >&2
    exit 1
fi
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing

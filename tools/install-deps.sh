#!/bin/sh
# Installs what building, testing and running Quillspan needs, if missing.
# Safe to run again: it installs nothing that is already there.
set -eu

PACKAGES="g++ cmake make ser2net qt6-base-dev libqt6opengl6-dev qt6-serialport-dev qt6-tools-dev \
qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n python3 clang-format clang-tidy xvfb xauth locales \
dpkg-dev clang libclang-rt-14-dev fonts-dejavu-core file lintian appstream desktop-file-utils bash-completion man-db \
poppler-utils libsodium-dev ansible-core"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# The tests check that numbers on the wire ignore a decimal-comma locale.
need_locale=""
locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || need_locale=yes

[ -z "$missing" ] && [ -z "$need_locale" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Need root (or sudo) to install:$missing ${need_locale:+(and the de_DE.UTF-8 locale)}" >&2
    exit 1
fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
if [ -n "$need_locale" ]; then
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

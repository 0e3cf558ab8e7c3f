#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages Quillspan needs, if missing.  Safe to run
# again: it installs nothing that is already there.
#
#   tools/install-deps.sh build   what building and running the program needs (make demo)
#   tools/install-deps.sh         that and what the tests, the package check and
#                                 the fuzz run need (make build, make test)
set -eu

# Compiler, Qt 6 with the parts the program uses, libsodium, and Qt's own
# texts (Yes, No, the file dialog) in the user's language.
BUILD_PACKAGES="g++ cmake make qt6-base-dev libqt6opengl6-dev qt6-serialport-dev qt6-tools-dev \
qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libsodium-dev"
# The device server, virtual X servers, the layout and fuzz tools, the
# package's checkers, and what the suites compare against.
TEST_PACKAGES="ser2net python3 clang-format clang-tidy xvfb xauth locales dpkg-dev clang libclang-rt-14-dev \
fonts-dejavu-core file lintian appstream desktop-file-utils bash-completion man-db poppler-utils ansible-core"

case "${1:-all}" in
build) PACKAGES=$BUILD_PACKAGES ;;
all) PACKAGES="$BUILD_PACKAGES $TEST_PACKAGES" ;;
*)
    echo "usage: $0 [build]" >&2
    exit 2
    ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# The tests check that numbers on the wire ignore a decimal-comma locale.
need_locale=""
if [ "${1:-all}" = all ]; then
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || need_locale=yes
fi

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

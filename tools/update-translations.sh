#!/bin/sh
# SPDX-License-Identifier: MIT
# Brings a translation catalogue up to date with the texts the program marks
# for translation: every source folder of the program and its window
# definitions.  Texts already translated keep their translations; texts no
# longer in the program are dropped.
#   update-translations.sh LUPDATE SOURCE_DIR CATALOGUE.ts...
set -eu
lupdate=$1
source_dir=$2
shift 2
cd "$source_dir"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui \
    calibration cli comms device editor files gadget shell texts ui -ts "$@"

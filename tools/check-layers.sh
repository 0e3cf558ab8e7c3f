#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when a C++ file sits in no layer, when an #include points up the
# layers, or when folders include each other in a circle.
# Usage: check-layers.sh [SOURCE_DIR]
#
# It reads every C++ file of the tree (tools/list-sources.sh: the files git
# tracks, or every one under the tree when there is no git), and both forms
# of #include: "..." is looked for beside the including file and then in the
# include folders, <...> in the include folders only, as the compiler does.
# The include folders are the top of the tree, tools/sim and tests.  An
# include that names no file of ours (Qt, the standard library, moc files)
# is not ours to judge.
#
# A file's layer is its folder (CONTRIBUTING.md):
#   runtime  shell/runtime/            Qt only
#   core     the files directly in a subsystem folder (calibration/,
#            comms/, device/, editor/, files/, gadget/, shell/, texts/):
#            the core
#   window   a subsystem's window/ folder: core, runtime and other window/
#   app      shell/app/, the composition root: everything
#   cli      cli/, the command line: core only
#   sim      tools/sim/, the simulated meter: itself
#   tools    the rest of tools/: the core; tools/make-screenshot.cpp draws
#            the whole window, so it may include anything
#   fuzz     fuzz/: the core and the command line
#   tests, bench: anything (the benchmarks measure the window too)
# Any other folder, a sub-folder of the program's folders included, is in
# no layer: give it a row in the table first.
#
# Circles are counted between the folders of the program's layers (runtime,
# core, window, app, cli): once as pairs that include each other directly,
# once as pairs that reach each other through a chain of any length.  Folders
# rather than top-level folders: every subsystem's window/ folder sits above
# every subsystem's core, so top-level folders include each other by design,
# and the core's top-level folders are its folders (it has no sub-folders).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-.}"

sources=$(sh "$here/list-sources.sh" .)
if [ -z "$sources" ]; then
    echo "no C++ files found in $(pwd)" >&2
    exit 1
fi

printf '%s\n' "$sources" | awk '
function tidy(path,    n, parts, out, i, k) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && k > 0) { k--; continue }
        out[++k] = parts[i]
    }
    path = out[1]
    for (i = 2; i <= k; i++) path = path "/" out[i]
    return path
}
function layer(path) {
    if (path ~ /^shell\/runtime\/[^\/]+$/) return "runtime"
    if (path ~ /^shell\/app\/[^\/]+$/) return "app"
    if (path ~ /^(calibration|comms|device|editor|files|gadget|shell)\/window\/[^\/]+$/) return "window"
    if (path ~ /^(calibration|comms|device|editor|files|gadget|shell|texts)\/[^\/]+$/) return "core"
    if (path ~ /^cli\/[^\/]+$/) return "cli"
    if (path ~ /^tools\/sim\//) return "sim"
    if (path == "tools/make-screenshot.cpp") return "screenshot"
    if (path ~ /^tools\//) return "tools"
    if (path ~ /^fuzz\//) return "fuzz"
    if (path ~ /^tests\//) return "tests"
    if (path ~ /^bench\//) return "bench"
    return ""
}
function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
# The file an include names, or "" when it names none of ours.
function resolve(file, quoted, inc,    i, candidate) {
    if (quoted) {
        candidate = tidy(folder(file) "/" inc)
        if (candidate in exists) return candidate
    }
    for (i = 1; i <= nincdirs; i++) {
        candidate = tidy(incdirs[i] "/" inc)
        if (candidate in exists) return candidate
    }
    return ""
}
BEGIN {
    nincdirs = split(". tools/sim tests", incdirs, " ")
    split("runtime:runtime core:core window:core window:runtime window:window " \
          "app:app app:window app:core app:runtime cli:cli cli:core sim:sim " \
          "tools:core tools:tools fuzz:core fuzz:cli fuzz:fuzz", pairs, " ")
    for (i in pairs) allowed[pairs[i]] = 1
    split("tests bench screenshot", free, " ")
    for (i in free) anything[free[i]] = 1
}
{ exists[$0] = 1; files[++nfiles] = $0 }
END {
    for (f = 1; f <= nfiles; f++) {
        file = files[f]; from = layer(file)
        if (from == "") {
            printf "%s is in no layer: its folder has no row in the layer table (CONTRIBUTING.md, tools/check-layers.sh)\n", file
            nolayer++
            continue
        }
        while ((getline line < file) > 0) {
            if (!match(line, /^[ \t]*#[ \t]*include[ \t]*["<][^">]*[">]/)) continue
            line = substr(line, RSTART, RLENGTH)
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
            quoted = substr(line, 1, 1) == "\""
            target = resolve(file, quoted, substr(line, 2, length(line) - 2))
            if (target == "" || target == file) continue
            to = layer(target)
            if (to == "") continue # reported as a file of its own
            if (!(from in anything) && !((from ":" to) in allowed)) {
                printf "%s (%s) includes %s (%s): that points up the layers\n", file, from, target, to
                up++
            }
            if (from ~ /^(runtime|core|window|app|cli)$/ && to ~ /^(runtime|core|window|app|cli)$/) {
                a = folder(file); b = folder(target)
                if (a != b) { reach[a, b] = 1; direct[a, b] = 1; node[a] = 1; node[b] = 1 }
            }
        }
        close(file)
    }
    for (i in node) for (j in node)
        if (i < j && (i, j) in direct && (j, i) in direct) mutual++
    # Which folder reaches which, through any chain of includes.
    for (k in node) for (i in node) if ((i, k) in reach) for (j in node) if ((k, j) in reach) reach[i, j] = 1
    for (i in node) for (j in node)
        if (i < j && (i, j) in reach && (j, i) in reach) {
            printf "folders %s and %s include each other\n", i, j
            circles++
        }
    printf "%d file(s) read: %d in no layer, %d include(s) pointing up; by folder: %d pair(s) including each other directly, %d through a circle of any length\n", \
        nfiles, nolayer + 0, up + 0, mutual + 0, circles + 0
    exit (nolayer + up + circles > 0) ? 1 : 0
}'

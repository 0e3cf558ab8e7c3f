#!/bin/sh
# Fails when an #include points up the layers or when folders include each
# other in a circle.  Usage: check-layers.sh [SOURCE_DIR] [--top]
#
# A file's layer is its folder (CONTRIBUTING.md):
#   runtime  shell/runtime/            knows only Qt
#   core     a subsystem folder's own files (comms/, device/, editor/,
#            calibration/, files/, shell/)
#   window   a subsystem's window/ folder: core, runtime and other window/
#   app      shell/app/, the composition root: everything
#   cli      the command line: core only
# Tests, benchmarks and the screenshot tool (it draws the whole window)
# may include anything; other tools and fuzz targets the core.
#
# Folder circles are counted between folders (the folder a file sits in),
# or between top-level folders with --top: once as pairs of folders that
# include each other directly, once as pairs that reach each other through
# a chain of includes of any length.
set -eu

root=.
granularity=folder
for arg in "$@"; do
    case $arg in
    --top) granularity=top-level-folder ;;
    *) root=$arg ;;
    esac
done
cd "$root"

# One line per include inside the project: "from-file to-file".  An
# include is looked for beside the including file, from the top, and in
# tools/sim (as the compiler does); others (Qt, moc files) are not ours.
sources=$(find calibration cli comms device editor files gadget shell tools bench fuzz tests \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
edges=$(
    # shellcheck disable=SC2086
    grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $sources |
    awk -v list="$sources" '
    function tidy(path,    n, parts, out, i, k) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == ".") continue
            if (parts[i] == ".." && k > 0) { k--; continue }
            out[++k] = parts[i]
        }
        path = out[1]
        for (i = 2; i <= k; i++) path = path "/" out[i]
        return path
    }
    BEGIN { n = split(list, f, /[ \n]+/); for (i = 1; i <= n; i++) exists[f[i]] = 1 }
    {
        file = $0; sub(/:.*/, "", file)
        inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
        dir = file; sub(/\/[^\/]*$/, "", dir)
        if (tidy(dir "/" inc) in exists) target = tidy(dir "/" inc)
        else if (tidy(inc) in exists) target = tidy(inc)
        else if (tidy("tools/sim/" inc) in exists) target = tidy("tools/sim/" inc)
        else next
        print file, target
    }'
)

echo "$edges" | awk -v granularity="$granularity" '
function layer(path) {
    if (path ~ /^shell\/runtime\//) return "runtime"
    if (path ~ /^shell\/app\//) return "app"
    if (path ~ /^(calibration|comms|device|editor|files|gadget|shell)\/window\//) return "window"
    if (path ~ /^(calibration|comms|device|editor|files|gadget|shell)\//) return "core"
    if (path ~ /^cli\//) return "cli"
    if (path ~ /^tools\/sim\//) return "sim"
    if (path ~ /^tools\//) return "tools"
    if (path ~ /^bench\//) return "bench"
    if (path ~ /^fuzz\//) return "fuzz"
    if (path ~ /^tests\//) return "tests"
    return "other"
}
function folder(path,    d) {
    if (granularity == "top-level-folder") { d = path; sub(/\/.*/, "", d); return d }
    d = path; sub(/\/[^\/]*$/, "", d); return d
}
BEGIN {
    split("runtime:runtime core:core window:core window:runtime window:window " \
          "app:app app:window app:core app:runtime cli:cli cli:core " \
          "tools:core tools:tools sim:sim bench:bench bench:core bench:sim " \
          "fuzz:core fuzz:cli", pairs, " ")
    for (i in pairs) allowed[pairs[i]] = 1
}
NF == 2 {
    from = layer($1); to = layer($2)
    if (from != "tests" && from != "bench" && $1 != "tools/make-screenshot.cpp" &&
        !((from ":" to) in allowed)) {
        printf "%s (%s) includes %s (%s): that points up the layers\n", $1, from, $2, to
        bad++
    }
    # Circles among the program'"'"'s folders; tests and tools sit on top.
    if (from ~ /^(runtime|core|window|app|cli)$/) {
        a = folder($1); b = folder($2)
        if (a != b) { reach[a, b] = 1; direct[a, b] = 1; node[a] = 1; node[b] = 1 }
    }
}
END {
    for (i in node) for (j in node)
        if (i < j && (i, j) in direct && (j, i) in direct) mutual++
    # Which folder reaches which, through any chain of includes.
    for (k in node) for (i in node) if ((i, k) in reach) for (j in node) if ((k, j) in reach) reach[i, j] = 1
    for (i in node) for (j in node)
        if (i < j && (i, j) in reach && (j, i) in reach) {
            printf "folders %s and %s include each other\n", i, j
            circles++
        }
    printf "%d include(s) pointing up; by %s: %d pair(s) including each other directly, %d through a circle of any length\n", \
        bad + 0, granularity, mutual + 0, circles + 0
    exit (bad + circles > 0) ? 1 : 0
}'

#!/usr/bin/env bash
# The release check's compiler and linker launcher (scripts/release-check.sh): runs the command it is given,
# passes on what the command prints and its exit status, and keeps the warnings it printed beside the file
# it writes, in <output>.warnings, removing that record when the command prints none. An incremental build
# runs a unit's compiler again only when the unit changed, so the record is what still tells, on every later
# run, that the unit's object was built with a warning; it goes only when the unit is compiled again
# without one.
# Usage: warning-record.sh <compiler or linker command...>   (as CMAKE_CXX_COMPILER_LAUNCHER and
#        CMAKE_CXX_LINKER_LAUNCHER)
#        warning-record.sh --report <build-dir> <outputs-file>
#        prints every record of an output listed in <outputs-file> (one build output a line, relative to
#        the build directory), removes the records of outputs no longer listed, and fails when any is left.
set -uo pipefail

if [ "${1:-}" = "--report" ]; then
    build="$2"
    outputs="$3"
    found=0
    while IFS= read -r -d '' record; do
        output="${record#"$build"/}"
        output="${output%.warnings}"
        if ! grep -qxF -- "$output" "$outputs"; then
            # The unit left the build (a source removed or renamed): its old warnings no longer count.
            rm -f -- "$record"
            continue
        fi
        echo "== $output was built with warnings (as printed when it was last built):" >&2
        cat -- "$record" >&2
        found=1
    done < <(find "$build" -name '*.warnings' -type f -print0 | sort -z)
    exit "$found"
fi

# The file the command writes: "-o <file>" or "-o<file>".
output=""
previous=""
for arg in "$@"; do
    if [ "$previous" = "-o" ]; then
        output="$arg"
    elif [[ "$arg" == -o?* ]]; then
        output="${arg#-o}"
    fi
    previous="$arg"
done

printed=$(mktemp)
trap 'rm -f -- "$printed"' EXIT
"$@" 2>"$printed"
status=$?
cat -- "$printed" >&2
if [ -n "$output" ]; then
    if grep -q "warning:" "$printed"; then
        cp -- "$printed" "$output.warnings.new" && mv -f -- "$output.warnings.new" "$output.warnings"
    else
        rm -f -- "$output.warnings"
    fi
fi
exit "$status"

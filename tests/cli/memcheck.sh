#!/usr/bin/env bash
# memcheck.sh VALGRIND BINARY: runs BINARY under memcheck for both formats, to
# standard output and to a file; fails on any memory error or definite leak.
set -euo pipefail
valgrind=$1
binary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
check() {
    local name=$1; shift
    local log="$work/$name.log"
    if ! "$valgrind" --tool=memcheck --error-exitcode=1 --leak-check=full \
            --errors-for-leak-kinds=definite --log-file="$log" "$@" >"$work/$name.out"; then
        echo "FAIL $name"; cat "$log"; status=1; return
    fi
    if ! grep -q 'ERROR SUMMARY: 0 errors' "$log"; then
        echo "FAIL $name: errors reported"; cat "$log"; status=1; return
    fi
    if grep -q 'definitely lost: [1-9]' "$log"; then
        echo "FAIL $name: memory definitely lost"; cat "$log"; status=1; return
    fi
    echo "ok   $name ($(grep -o 'total heap usage.*' "$log"))"
}

check json_stdout "$binary"
check yaml_stdout "$binary" yaml
check json_file "$binary" json "$work/out.json"
check yaml_file "$binary" yaml "$work/out.yaml"

# the runs must also have produced the document
[[ -s "$work/json_stdout.out" && -s "$work/out.json" && -s "$work/out.yaml" ]] || { echo "FAIL: no output"; status=1; }
cmp -s <(head -c -1 "$work/json_stdout.out") "$work/out.json" || { echo "FAIL: JSON differs under valgrind"; status=1; }
cmp -s <(head -c -1 "$work/yaml_stdout.out") "$work/out.yaml" || { echo "FAIL: YAML differs under valgrind"; status=1; }
exit $status

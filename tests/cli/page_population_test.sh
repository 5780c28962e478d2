#!/usr/bin/env bash
# page_population_test.sh STRACE BINARY: the rendered text's pages are faulted
# in by madvise(MADV_POPULATE_WRITE) when the system allows, and the first
# reservation holds the whole document. A refused call
# (an old kernel, a sandbox) must change nothing; a lack of memory must be the
# one fatal report, with nothing written. strace makes every madvise call fail.
set -euo pipefail
strace=$1
binary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A container may forbid tracing: nothing to judge then.
if ! "$strace" -o /dev/null true 2>/dev/null; then
    echo "skipped: strace cannot trace here"
    exit 77
fi

status=0
fail() { echo "FAIL $*"; status=1; }

for format in json yaml; do
    "$binary" "$format" >"$work/expected.$format"

    # the first reservation holds the whole document: it never has to move
    name="$format, the text is never moved"
    "$strace" -o "$work/trace" -e trace=mremap "$binary" "$format" >/dev/null
    if grep -q 'mremap(' "$work/trace"; then fail "$name: $(grep -c 'mremap(' "$work/trace") mremap calls"
    else echo "ok   $name"; fi
    for error in EINVAL EPERM ENOSYS; do
        name="$format, madvise fails with $error"
        if ! "$strace" -o /dev/null -e trace=madvise -e inject=madvise:error="$error" \
                "$binary" "$format" >"$work/out" 2>"$work/err"; then
            fail "$name: exit status $?"; cat "$work/err"; continue
        fi
        cmp -s "$work/out" "$work/expected.$format" || { fail "$name: not the document"; continue; }
        [[ -s "$work/err" ]] && { fail "$name: wrote to standard error"; cat "$work/err"; continue; }
        echo "ok   $name"
    done

    name="$format, madvise fails with ENOMEM"
    upper=$(tr '[:lower:]' '[:upper:]' <<<"$format")
    set +e
    "$strace" -o /dev/null -e trace=madvise -e inject=madvise:error=ENOMEM \
        "$binary" "$format" "$work/file.$format" >"$work/out" 2>"$work/err"
    code=$?
    set -e
    expected="generate_openapi: Failed to serialize OpenAPI spec to $upper: memory exhausted"
    if [[ $code -ne 101 ]]; then
        fail "$name: exit status $code, expected 101"
    elif [[ "$(cat "$work/err")" != "$expected" ]]; then
        fail "$name: report '$(cat "$work/err")'"
    elif [[ -s "$work/out" || -e "$work/file.$format" ]]; then
        fail "$name: something was written"
    else
        echo "ok   $name"
    fi
done
exit $status

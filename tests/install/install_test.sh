#!/usr/bin/env bash
# install_test.sh BUILD_DIR SOURCE_DIR
#
# `cmake --install` into a scratch prefix gives a bin/generate_openapi that writes the document,
# and a manual page that man finds by name and renders without a single warning. The page's
# examples of the confirmation line and of the fatal report are what the installed binary prints.
set -euo pipefail
build_dir=$1
source_dir=$2

for tool in groff man lexgrog; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool not found: run scripts/install-deps.sh --test"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir -p "$work/run"

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

binary=$prefix/bin/generate_openapi
page=$prefix/share/man/man1/generate_openapi.1
[[ -x $binary ]] || { fail "bin/generate_openapi is not installed"; cat "$work/install.log"; exit 1; }
[[ -f $page ]] || { fail "share/man/man1/generate_openapi.1 is not installed"; cat "$work/install.log"; exit 1; }

# the installed binary writes the document, in both forms
{ cat "$source_dir/docs/openapi.json"; printf '\n'; } >"$work/expected.json"
"$binary" >"$work/stdout.json" || fail "the installed binary failed"
cmp -s "$work/expected.json" "$work/stdout.json" || fail "the installed binary's JSON is not the document"
confirmation=$(cd "$work/run" && "$binary" yaml openapi.yaml) || fail "the installed binary failed to write a file"
cmp -s "$source_dir/docs/openapi.yaml" "$work/run/openapi.yaml" || fail "the installed binary's YAML is not the document"
report=$(cd "$work/run" && "$binary" json missing/openapi.json 2>&1) && status=0 || status=$?
((status == 101)) || fail "a missing folder ended with status $status, not 101"

# groff's own warnings, every kind of them
groff -man -Tutf8 -ww -z "$page" 2>"$work/groff.err" || fail "groff could not render the page"
[[ ! -s "$work/groff.err" ]] && echo "ok   groff renders the page without warnings" \
    || { fail "groff warns about the page:"; cat "$work/groff.err"; }

# man finds the page by name under the prefix, as it would under ~/.local
MANWIDTH=80 man --warnings=all -M "$prefix/share/man" -P cat generate_openapi >"$work/page.txt" 2>"$work/man.err" \
    || fail "man does not find generate_openapi under $prefix/share/man"
[[ ! -s "$work/man.err" ]] && echo "ok   man renders the page without warnings" \
    || { fail "man warns about the page:"; cat "$work/man.err"; }

# whatis and apropos read the NAME line
lexgrog "$page" | grep -q ': "generate_openapi - ' || fail "the NAME section does not parse: $(lexgrog "$page")"

# what the page shows is what the binary does; line breaks in the rendering do not count
flat=$(tr -s ' \n' ' ' <"$work/page.txt")
for line in "generate_openapi [FORMAT [OUTPUT_PATH]]" "$confirmation" "$report" "101"; do
    [[ $flat == *"$line"* ]] || fail "the page does not show: $line"
done

((failures == 0)) && echo "ok   installed binary and page"
exit $((failures > 0))

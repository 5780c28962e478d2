#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION
#
# CPack makes the Debian package from BUILD_DIR's install rules and its built command, into
# WORK_DIR, where the package and lintian's report stay for a reader. The package is checked as
# Debian would: lintian finds no error or warning; its control data are what we declare; the
# files extracted with dpkg-deb give a command that writes the exact document and a manual page
# that man renders without a warning. Nothing is installed on this machine.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$3
version=$4

for tool in cpack lintian dpkg-deb man readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool not found: run scripts/install-deps.sh --test"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; echo "FAIL cpack could not make the package"; exit 1; }
package=$work/generate-openapi_${version}_$(dpkg --print-architecture).deb
[[ -f $package ]] || { cat "$work/cpack.log"; echo "FAIL no $(basename "$package")"; exit 1; }

# errors and warnings fail; what lintian says at the info level is kept in the report
lintian --display-info --pedantic --fail-on error,warning "$package" >"$work/lintian.txt" 2>"$work/lintian.err" \
    && echo "ok   lintian: no error or warning" \
    || { fail "lintian:"; cat "$work/lintian.txt" "$work/lintian.err"; }

field() { dpkg-deb --field "$package" "$1"; }
[[ $(field Package) == generate-openapi ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version), not the project's $version"
[[ $(field Section) == devel && $(field Priority) == optional ]] || fail "Section or Priority is off"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"

dpkg-deb -x "$package" "$scratch/root"
binary=$scratch/root/usr/bin/generate_openapi
page=$scratch/root/usr/share/man/man1/generate_openapi.1.gz
[[ -x $binary ]] || { fail "the package has no usr/bin/generate_openapi"; exit 1; }
[[ -f $page ]] || fail "the package has no usr/share/man/man1/generate_openapi.1.gz"
for doc in copyright changelog.gz; do
    [[ -f $scratch/root/usr/share/doc/generate-openapi/$doc ]] || fail "the package has no usr/share/doc/generate-openapi/$doc"
done

# no Depends is right only for a command that loads no shared library
if [[ -z $(field Depends) ]]; then
    readelf -d "$binary" | grep -q NEEDED && fail "no Depends, but the command needs shared libraries: $(readelf -d "$binary" | grep NEEDED)"
fi

# the extracted command writes the document, in both forms
{ cat "$source_dir/docs/openapi.json"; printf '\n'; } >"$scratch/expected.json"
"$binary" >"$scratch/stdout.json" || fail "the packaged command failed"
cmp -s "$scratch/expected.json" "$scratch/stdout.json" || fail "the packaged command's JSON is not the document"
(cd "$scratch" && "$binary" yaml openapi.yaml >/dev/null) || fail "the packaged command failed to write a file"
cmp -s "$source_dir/docs/openapi.yaml" "$scratch/openapi.yaml" || fail "the packaged command's YAML is not the document"

MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=all -l "$page" >"$scratch/page.txt" 2>"$scratch/man.err" \
    || fail "man could not render the packaged page"
[[ ! -s "$scratch/man.err" ]] && tr -s ' \n' ' ' <"$scratch/page.txt" | grep -q 'NAME generate_openapi - write the ' \
    && echo "ok   man renders the packaged page without warnings" \
    || { fail "man warns about the packaged page, or shows no NAME line:"; cat "$scratch/man.err"; }

((failures == 0)) && echo "ok   $(basename "$package")"
exit $((failures > 0))

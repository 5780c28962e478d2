#!/usr/bin/env bash
# run_output_test.sh SOURCE_DIR GENERATOR
#
# scripts/run.sh writes on standard output what the generator writes and nothing else, even on a
# first run, when installing packages and building print on standard output: apt's progress
# lines in front of the document are what a fresh machine used to get.
#
# The run command and the scripts it calls are copied into a scratch tree, and stand-ins come
# first on PATH: dpkg-query finds no package installed, so apt-get runs; apt-get and cmake chatter
# on standard output, and the stand-in build puts GENERATOR where the run command runs it from.
# Nothing is installed or downloaded, and no build folder of the source tree is touched.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
generator=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin" "$work/caller"
cp "$source_dir"/scripts/*.sh "$work/tree/scripts/"
calls=$work/calls

stand_in() {
    local name=$1 body=$2
    printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n%s\n' "$name" "$calls" "$body" >"$work/bin/$name"
    chmod +x "$work/bin/$name"
}
stand_in dpkg-query 'echo "dpkg-query: no packages found matching $*"; exit 1'
stand_in apt-get 'echo "Reading package lists..."
echo "Selecting previously unselected package nlohmann-json3-dev."
echo "(Reading database ... 5%"
echo "Setting up nlohmann-json3-dev (3.11.2-2) ..."'
stand_in sudo 'exec "$@"'
# a package tool the scripts should not call fails the run rather than touch the machine
for tool in apt dpkg aptitude; do stand_in "$tool" 'echo "unexpected call"; exit 99'; done
stand_in cmake 'echo "-- Configuring done"
echo "[1/2] Building CXX object CMakeFiles/generate_openapi.dir/src/cli/main.cpp.o"
if [[ " $* " == *" --build "* ]]; then
    [[ -n "${BUILD_FAILS:-}" ]] && { echo "main.cpp:1:1: error: the build broke"; exit 1; }
    mkdir -p build/app && ln -sf "'"$generator"'" build/app/generate_openapi
fi'
export PATH="$work/bin:$PATH"

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# check NAME EXPECTED_STDOUT WRITTEN_FILE EXPECTED_FILE ARGS...: runs the command from another
# folder and compares its standard output, and the file it writes there (unless "-"), byte for byte.
check() {
    local name=$1 expected=$2 written=$3 expected_file=$4; shift 4
    rm -f "$calls" "$work/tree/build/app/generate_openapi"
    local status=0 before=$failures
    (cd "$work/caller" && "$work/tree/scripts/run.sh" "$@" >"$work/$name.out" 2>"$work/$name.err") || status=$?
    if ((status != 0)); then
        fail "$name: exit status $status"; cat "$work/$name.err"; return
    fi
    grep -q '^apt-get install' "$calls" || fail "$name: the set-up did not install, the test proves nothing"
    grep -q '^cmake --build' "$calls" || fail "$name: the set-up did not build, the test proves nothing"
    if ! cmp -s "$expected" "$work/$name.out"; then
        fail "$name: standard output is not what the generator writes"
        cmp "$expected" "$work/$name.out" || true
        echo "--- first bytes of standard output:"; head -c 300 "$work/$name.out"; echo
    fi
    if [[ $written != - ]] && ! cmp -s "$expected_file" "$work/caller/$written"; then
        fail "$name: $written is not the document"
    fi
    grep -q 'Selecting previously unselected package' "$work/$name.err" \
        || fail "$name: apt's report is not on standard error"
    ((failures > before)) || echo "ok   $name"
}

{ cat "$source_dir/docs/openapi.json"; printf '\n'; } >"$work/json_stdout"
{ cat "$source_dir/docs/openapi.yaml"; printf '\n'; } >"$work/yaml_stdout"
check json_stdout "$work/json_stdout" - -
check yaml_stdout "$work/yaml_stdout" - - yaml

# the file form: the confirmation line alone, and the file is taken from the caller's folder
printf 'OpenAPI YAML written to out.yaml\n' >"$work/yaml_file"
check yaml_file "$work/yaml_file" out.yaml "$source_dir/docs/openapi.yaml" yaml out.yaml

# a failed build shows its report on standard error and leaves standard output empty
status=0 before=$failures
(cd "$work/caller" && BUILD_FAILS=1 "$work/tree/scripts/run.sh" >"$work/broken.out" 2>"$work/broken.err") || status=$?
((status != 0)) || fail "broken_build: exit status 0"
[[ ! -s "$work/broken.out" ]] || fail "broken_build: standard output is not empty"
grep -q 'error: the build broke' "$work/broken.err" || fail "broken_build: the build's report is not on standard error"
((failures > before)) || echo "ok   broken_build"

exit $((failures > 0))

#!/usr/bin/env bash
# publish-docs.sh [FOLDER]
#
# Builds the generator (Release) and writes the published documents into FOLDER, docs/ by
# default: openapi.json and openapi.yaml in the generator's file form, and index.html, the
# reference page that Redoc (Redocly CLI's build-docs) renders from openapi.json. Commit them.
#
# The page is one file that works opened from the disk with no network: the renderer's script and
# styles and the document are inside it, its download links point at the two files beside it, and
# its telemetry is off. Built twice from the same document, it is the same bytes.
#
# With GENERATE_OPENAPI naming a built generator, nothing is installed or built and that
# generator writes the documents (the test that holds docs/ to the generator does so).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs}")

if [[ -z ${GENERATE_OPENAPI:-} ]]; then
    "$root/scripts/build-app.sh"
    "$root/scripts/install-deps.sh" --docs >&2
    GENERATE_OPENAPI=$root/build/app/generate_openapi
fi
mkdir -p "$out"
"$GENERATE_OPENAPI" json "$out/openapi.json"
"$GENERATE_OPENAPI" yaml "$out/openapi.yaml"

cli=$root/node_modules/@redocly/cli/bin/cli.js
[[ -f $cli ]] || { echo "publish-docs.sh: $cli is missing: run scripts/install-deps.sh --docs" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Redocly's command reports usage and looks for updates unless told not to, and the page it
# builds reports its readers' visits unless the command's telemetry is off. It runs in an empty
# folder, where it finds no configuration file of the caller's.
export REDOCLY_TELEMETRY=off REDOCLY_SUPPRESS_UPDATE_NOTICE=true REDOCLY_SUPPRESS_NOTIFICATIONS=true
options='{"downloadUrls": [{"title": "JSON", "url": "openapi.json"}, {"title": "YAML", "url": "openapi.yaml"}]}'
mkdir "$work/cwd"
if ! (cd "$work/cwd" && node "$cli" build-docs "$out/openapi.json" --inlineBundle --openapi "$options" \
        --output "$work/index.html" >"$work/log" 2>&1); then
    cat "$work/log" >&2
    echo "publish-docs.sh: rendering the reference page failed" >&2
    exit 1
fi

# The sidebar's "API docs by Redocly" shows the renderer's logo, a picture on its CDN; the page
# draws the word itself instead.
logo() {  # logo WIDTH TEXT: an SVG picture of TEXT as a data: URL, written for sed
    printf '%s' "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='$1' height='12'%3E"
    printf '%s' "%3Ctext x='0' y='10' font-family='sans-serif' font-size='11' font-weight='bold'"
    printf '%s' " fill='%235b8def'%3E$2%3C/text%3E%3C/svg%3E"
}
cdn=https://cdn.redoc.ly/redoc
for picture in logo-mini-full.svg logo-mini.svg; do
    [[ $(grep -o "$cdn/$picture" "$work/index.html" | wc -l) == 1 ]] \
        || { echo "publish-docs.sh: the renderer no longer shows $cdn/$picture once: look again at what the page fetches" >&2; exit 1; }
done
sed -i -e "s|$cdn/logo-mini-full.svg|$(logo 50 Redocly)|" -e "s|$cdn/logo-mini.svg|$(logo 9 R)|" "$work/index.html"
mv "$work/index.html" "$out/index.html"
echo "Reference page written to $out/index.html"

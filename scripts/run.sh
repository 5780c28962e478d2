#!/usr/bin/env bash
# Builds the generator (Release) and runs it; arguments go to generate_openapi, and a relative
# OUTPUT_PATH is taken from the caller's working directory. Standard output carries what the
# generator writes and nothing else, even on a first run that installs packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-app.sh"
exec "$root/build/app/generate_openapi" "$@"

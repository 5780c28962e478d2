#!/usr/bin/env bash
# Installs what building needs and builds the generator alone (Release) in build/app.
# Nothing goes to standard output, so that a caller's standard output can carry the document
# alone: set-up reports go to standard error, and the build's only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2
scripts/install-deps.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset app && cmake --build --preset app; } >"$log" 2>&1; then
    cat "$log"
    echo "scripts/build-app.sh: building the generator failed"
    exit 1
fi

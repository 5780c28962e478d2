#!/usr/bin/env bash
# Builds the generator (Release) and runs it; arguments go to generate_openapi.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app >/dev/null
exec build/app/generate_openapi "$@"

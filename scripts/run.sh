#!/usr/bin/env bash
# Builds the generator (Release) and runs it; arguments go to generate_openapi.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target generate_openapi >/dev/null
exec build/release/generate_openapi "$@"

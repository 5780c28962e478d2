#!/usr/bin/env bash
# Builds the generator (Release) and rewrites the published documents docs/openapi.json and
# docs/openapi.yaml with its file form. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target generate_openapi >/dev/null
mkdir -p docs
build/release/generate_openapi json docs/openapi.json
build/release/generate_openapi yaml docs/openapi.yaml

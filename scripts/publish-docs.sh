#!/usr/bin/env bash
# Builds the generator (Release) and rewrites the published documents docs/openapi.json and
# docs/openapi.yaml with its file form. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app >/dev/null
mkdir -p docs
build/app/generate_openapi json docs/openapi.json
build/app/generate_openapi yaml docs/openapi.yaml

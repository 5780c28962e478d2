#!/usr/bin/env bash
# Builds the generator (Release) and rewrites the published documents docs/openapi.json and
# docs/openapi.yaml with its file form. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-app.sh
mkdir -p docs
build/app/generate_openapi json docs/openapi.json
build/app/generate_openapi yaml docs/openapi.yaml

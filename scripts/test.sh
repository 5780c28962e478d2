#!/usr/bin/env bash
# Builds and runs every test: the shipped Release binary under the command-line, memcheck,
# consumer, run-command, install and package tests; then Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer under the unit, document and command-line tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test  # Debian packages, and the npm tools of the consumer checks

cmake --workflow --preset release
cmake --workflow --preset debug

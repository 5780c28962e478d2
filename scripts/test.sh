#!/usr/bin/env bash
# Builds and runs every test: the shipped Release binary under the command-line, memcheck,
# consumer, run-command and install tests; then Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer under the unit, document and command-line tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

# The npm tools of the consumer checks, reinstalled only when the lockfile changed. Nothing is
# downloaded beyond the packages: the browser is Debian's, and install-time analytics are off.
stamp=node_modules/.installed-package-lock.json
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 SCARF_ANALYTICS=false \
        npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
fi

cmake --workflow --preset release
cmake --workflow --preset debug

#!/usr/bin/env bash
# Builds everything and runs every test: Release, then Debug with
# AddressSanitizer and UndefinedBehaviorSanitizer.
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

cmake --preset release
cmake --build --preset release
ctest --preset release

cmake --preset debug
cmake --build --preset debug
ctest --preset debug

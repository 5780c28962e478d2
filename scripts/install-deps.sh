#!/usr/bin/env bash
# install-deps.sh [--docs | --test]
#
# Installs what building needs on a Debian machine; --docs adds Node.js and the npm tools that
# render the reference page (scripts/publish-docs.sh), --test everything testing needs, those
# included. Idempotent: packages already present are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

want_test=0 want_docs=0
case "${1:-}" in
    --test) want_test=1 want_docs=1 ;;
    --docs) want_docs=1 ;;
esac

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

build_packages=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libyaml-dev libunistring-dev)
test_packages=(libgtest-dev libbenchmark-dev valgrind hyperfine python3 python3-yaml
               locales chromium time libjpeg62-turbo-dev groff-base man-db strace
               lintian)

docs_packages=(nodejs npm)

packages=("${build_packages[@]}")
((want_docs)) && packages+=("${docs_packages[@]}")
((want_test)) && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    # nodejs and npm may come from elsewhere than Debian; a working binary is enough
    case "$p" in
        nodejs) command -v node >/dev/null 2>&1 && continue ;;
        npm) command -v npm >/dev/null 2>&1 && continue ;;
    esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((want_test)); then
    # a second locale whose case rules differ from English, for the determinism tests
    if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf8$'; then
        if [[ -f /etc/locale.gen ]] && ! grep -q '^tr_TR.UTF-8 UTF-8' /etc/locale.gen; then
            echo 'tr_TR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        fi
        "${sudo_cmd[@]}" locale-gen >/dev/null
    fi
fi

if ((want_docs)); then
    # The npm tools, reinstalled only when the lockfile changed. Nothing is downloaded beyond the
    # packages: the browser is Debian's, and install-time analytics are off.
    stamp=node_modules/.installed-package-lock.json
    if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 SCARF_ANALYTICS=false NPM_CONFIG_UPDATE_NOTIFIER=false \
            npm ci --no-audit --no-fund --loglevel=error
        cp package-lock.json "$stamp"
    fi
fi

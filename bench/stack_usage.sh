#!/usr/bin/env bash
# The largest stack frames of the generator's own code, as the compiler
# reports them (-fstack-usage) in an optimised build of its own.
#   bench/stack_usage.sh [how many, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/stack-usage
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-fstack-usage \
    -DGENERATE_OPENAPI_TESTS=OFF -DGENERATE_OPENAPI_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target generate_openapi >/dev/null
# file:line:column:function<TAB>bytes<TAB>static|dynamic|bounded
find "$build" -path '*/src/*' -name '*.su' -exec cat {} + | sort -t$'\t' -k2 -n -r | head -n "${1:-10}"

#!/usr/bin/env bash
# Whole-process cost of generate_openapi next to a floor (cat of the finished
# document) and a Python script doing the same rendering, plus the minor page
# faults and the peak memory of each command. The commands take turns, in
# rounds of hyperfine runs, so that a change of load on the machine weighs on
# all of them alike. With --instructions it also counts the
# instructions each command executes (callgrind): a figure that, unlike time,
# other load on the machine does not disturb.
# BASELINE=path/to/an/earlier/generate_openapi adds that binary's two runs
# to the same rounds, so that a change is weighed under the same load.
#   bench/compare.sh [--instructions] [extra hyperfine options]
set -euo pipefail
cd "$(dirname "$0")/.."

count_instructions=0
if [[ "${1:-}" == "--instructions" ]]; then
    count_instructions=1
    shift
fi

python=/usr/bin/python3  # Debian's, with python3-yaml and its libyaml dumper
for tool in hyperfine /usr/bin/time "$python"; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh --test" >&2; exit 1; }
done
"$python" -c 'import yaml; yaml.CSafeDumper' 2>/dev/null \
    || { echo "PyYAML with libyaml missing: run scripts/install-deps.sh --test" >&2; exit 1; }

cmake --preset release >/dev/null
cmake --build --preset release --target generate_openapi >/dev/null
binary=build/release/generate_openapi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# the floor reads the published document, or the current one when that is missing or stale
"$binary" json "$work/openapi.json" >/dev/null
document=docs/openapi.json
cmp -s "$document" "$work/openapi.json" 2>/dev/null || document=$work/openapi.json

names=(json yaml floor python-json python-yaml)
commands=(
    "$binary"
    "$binary yaml"
    "cat $document"
    "$python bench/python_roundtrip.py $document json"
    "$python bench/python_roundtrip.py $document yaml"
)
if [[ -n "${BASELINE:-}" ]]; then
    names+=(baseline-json baseline-yaml)
    commands+=("$BASELINE" "$BASELINE yaml")
fi

# -N runs each command without a shell; standard output goes to /dev/null
rounds=10
named=()
for i in "${!names[@]}"; do named+=(-n "${names[$i]}" "${commands[$i]}"); done
for ((round = 0; round < rounds; round++)); do
    echo "round $((round + 1)) of $rounds" >&2
    hyperfine -N --style none --warmup 3 --runs 12 --export-json "$work/times.$round.json" "$@" "${named[@]}"
done

for i in "${!names[@]}"; do
    # shellcheck disable=SC2086  # the command lines are split on purpose
    /usr/bin/time -v -o "$work/${names[$i]}.rss" ${commands[$i]} >/dev/null
    if ((count_instructions)); then
        # shellcheck disable=SC2086
        valgrind --tool=callgrind --callgrind-out-file=/dev/null ${commands[$i]} 2>&1 >/dev/null \
            | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' >"$work/${names[$i]}.instructions"
    fi
done

"$python" - "$work" "$(wc -c <"$document")" <<'PY'
import glob, json, os, re, statistics, sys
work, size = sys.argv[1], int(sys.argv[2])
results = {}  # command: every run's time, and each round's mean CPU time
for path in sorted(glob.glob(f"{work}/times.*.json")):
    for r in json.load(open(path))["results"]:
        entry = results.setdefault(r["command"], {"times": [], "cpu": []})
        entry["times"] += r["times"]
        entry["cpu"].append(r["user"] + r["system"])
def median(name): return statistics.median(results[name]["times"])
def fastest(name): return min(results[name]["times"])
def cpu(name): return statistics.mean(results[name]["cpu"])
def rss(name):
    text = open(f"{work}/{name}.rss").read()
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
def faults(name):
    text = open(f"{work}/{name}.rss").read()
    return int(re.search(r"Minor \(reclaiming a frame\) page faults: (\d+)", text).group(1))

# Medians are the figures; the fastest run and the CPU time (user + system)
# are less disturbed by other load on the machine.
print(f"\ndocument: {size} bytes of JSON")
print(f"{'command':<12} {'median':>9} {'x floor':>8} {'fastest':>9} {'x floor':>8} {'cpu':>9} {'x floor':>8}"
      f" {'faults':>7} {'peak RSS':>9}")
for name in results:
    print(f"{name:<12} {median(name) * 1e3:>7.2f}ms {median(name) / median('floor'):>8.2f}"
          f" {fastest(name) * 1e3:>7.2f}ms {fastest(name) / fastest('floor'):>8.2f}"
          f" {cpu(name) * 1e3:>7.2f}ms {cpu(name) / cpu('floor'):>8.2f} {faults(name):>7}"
          f" {rss(name) / 1024:>7.1f}MB")

counts = {name: open(f"{work}/{name}.instructions").read().strip()
          for name in results if os.path.exists(f"{work}/{name}.instructions")}
if counts:
    print(f"\n{'command':<12} {'instructions':>14} {'x floor':>8}")
    for name, count in counts.items():
        print(f"{name:<12} {int(count):>14,} {int(count) / int(counts['floor']):>8.2f}")

def check(label, ok): print(f"{'met ' if ok else 'MISS'}  {label}")
print()
def ratio(a, b): return median(a) / median(b)
check(f"JSON within 1x the floor ({ratio('json', 'floor'):.2f}x)", ratio("json", "floor") <= 1)
check(f"YAML within 1.25x the floor ({ratio('yaml', 'floor'):.2f}x)", ratio("yaml", "floor") <= 1.25)
check(f"JSON 20x faster than Python ({ratio('python-json', 'json'):.1f}x)", ratio("python-json", "json") >= 20)
check(f"YAML 20x faster than Python ({ratio('python-yaml', 'yaml'):.1f}x)", ratio("python-yaml", "yaml") >= 20)
for name in ("json", "yaml"):
    check(f"{name} at most 140 minor page faults ({faults(name)})", faults(name) <= 140)
    check(f"{name} peak RSS at most 2 MB ({rss(name) / 1024:.1f} MB)", rss(name) <= 2 * 1024)
PY

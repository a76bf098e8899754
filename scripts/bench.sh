#!/usr/bin/env bash
# Builds the release preset's benchmarks, runs every one and prints one table: benchmark, figure
# (CPU time per iteration) and the target where there is one. Ratios (ours against raw Box2D,
# the recycling list against the plain one) come from the same run.
# Usage: scripts/bench.sh [-jN] (default -j3: the machine is shared).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:--j3}"
cmake --preset release >/dev/null
targets=$(cmake --build --preset release --target help | sed -n 's/^\(quendle_[a-z_]*_benchmark\):.*/\1/p' | sort -u)
# shellcheck disable=SC2086
cmake --build --preset release "$jobs" --target $targets

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for target in $targets; do
  binary=$(find build/release -type f -name "$target" -perm -u+x | head -n 1)
  # A shared machine shifts single runs by several per cent, so each benchmark runs three times
  # and the least time counts. The physics ratio compares two runs of ~0.1 s each: both sides
  # run fifteen times, interleaved.
  repeat=(--benchmark_repetitions=3)
  if [ "$target" = quendle_engine_physics_benchmark ]; then
    repeat=(--benchmark_repetitions=15 --benchmark_enable_random_interleaving=true)
  fi
  # What the code under measurement logs stays out of the table, unless the run fails.
  if ! "$binary" --benchmark_format=json --benchmark_out="$out/$target.json" \
    --benchmark_out_format=json "${repeat[@]}" >/dev/null 2>"$out/$target.log"; then
    cat "$out/$target.log" >&2
    echo "bench.sh: $target failed" >&2
    exit 1
  fi
done

python3 - "$out" <<'PY'
import glob, json, re, sys

# Upper bounds in milliseconds, by benchmark name (a regular expression; a fixed iteration count
# may follow it).
targets = {
    r"BM_GameplayFrameAllBallsInFlightAtX4": 0.25,
    r"BM_EveryFeatureOverAYearOfPlay": 1.0,
    r"BM_BothLogisticModels": 1.0,
    r"BM_RecycledListScreenFrame/10000": 0.2,
    r"BM_RecycledChatListFrame/10000": 0.2,
    r"BM_ProfileSaveOnTheMainThread": 0.1,
}
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

rows, times = [], {}
for path in sorted(glob.glob(sys.argv[1] + "/*.json")):
    for run in json.load(open(path))["benchmarks"]:
        if run.get("run_type") == "aggregate" or "cpu_time" not in run:
            continue
        name = run["name"]
        # CPU time: the machine is shared, and wall time counts the waits for a core. Of repeated
        # runs the least, as the others only add what the machine took away.
        ms = run["cpu_time"] * scale[run.get("time_unit", "ns")]
        times[name] = min(ms, times.get(name, ms))

for name, ms in times.items():
    target = next((t for pattern, t in targets.items() if re.fullmatch(pattern + r"(/iterations:\d+)?", name)), None)
    rows.append((name, f"{ms:.4f} ms", f"<= {target} ms" if target else "",
                 "" if target is None else ("ok" if ms <= target else "OVER")))

for name, ms in list(times.items()):
    if name.startswith("OurComponents/"):
        raw = times.get(name.replace("OurComponents", "RawBox2D", 1))
        if raw:
            ratio = ms / raw
            rows.append((name + " / RawBox2D", f"{ratio:.3f}x", "<= 1.05x",
                         "ok" if ratio <= 1.05 else "OVER"))

plain = times.get("BM_ListScreenFrame/200")
recycled = times.get("BM_RecycledListScreenFrame/200")
if plain and recycled:
    rows.append(("BM_RecycledListScreenFrame/200 / BM_ListScreenFrame/200", f"{recycled / plain:.3f}x", "", ""))

width = max(len(r[0]) for r in rows)
print(f"{'benchmark':<{width}}  {'figure':>14}  {'target':>12}")
for name, figure, target, verdict in rows:
    print(f"{name:<{width}}  {figure:>14}  {target:>12}  {verdict}")
PY

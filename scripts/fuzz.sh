#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target (all of them by default) for SECONDS each
# (default 5), after replaying the target's saved regressions. Prints one line per target with
# its executions and its coverage; a crashing input is kept in build/fuzz/runs/crashes/TARGET/
# and makes the script fail. Each target's corpus grows in build/fuzz/runs/corpus/TARGET/ from
# run to run.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   FUZZ_JOBS=N     runs N targets side by side (default 1)
#   FUZZ_CPUS=LIST  keeps every run on these CPUs (taskset list, such as 0-3)
#   FUZZ_RUNS=N     also stops a target after N executions
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=5
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
# Every target that tests/fuzz/CMakeLists.txt declares.
mapfile -t all_targets < <(sed -n 's/^quendle_fuzz_target(\([a-z0-9_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  if [[ ! " ${all_targets[*]} " =~ " ${target} " ]]; then
    echo "fuzz.sh: unknown target '$target' (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done
# The fuzz preset's compiler and its fuzzer and sanitizer runtimes, installed when missing.
scripts/setup.sh
missing=()
for package in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target quendle_fuzz >/dev/null
bin="$root/build/fuzz/tests/fuzz"
runs="$root/build/fuzz/runs"
mkdir -p "$runs"
rm -rf "$runs/seeds"
"$bin/fuzz_seeds" "$runs/seeds" >/dev/null

# What each target runs with beyond the shared options.
options_of() {
  case "$1" in
    # Their replies arrive on other threads, which libFuzzer's per-input leak check mistakes for
    # leaks and which would make it run a full leak scan after nearly every input.
    backend_reply | auth_reply | evm_rpc_reply) echo "-detect_leaks=0 -dict=$root/tests/fuzz/dict/$1.dict" ;;
    reply_headers) echo "-detect_leaks=0" ;;
    norvo_replies | ostra_replies) echo "-detect_leaks=0 -malloc_limit_mb=64 -dict=$root/tests/fuzz/dict/thrift.dict" ;;
    # A reader may allocate no more than the bytes it was sent allow.
    thrift_codec) echo "-malloc_limit_mb=64 -dict=$root/tests/fuzz/dict/thrift.dict" ;;
    *) [ -f "$root/tests/fuzz/dict/$1.dict" ] && echo "-dict=$root/tests/fuzz/dict/$1.dict" ;;
  esac
}

pin=()
[ -n "${FUZZ_CPUS:-}" ] && pin=(taskset -c "$FUZZ_CPUS")

run_target() {
  local target=$1
  local seeds="$runs/seeds/$target" corpus="$runs/corpus/$target" crashes="$runs/crashes/$target"
  local log="$runs/logs/$target.log"
  mkdir -p "$seeds" "$corpus" "$crashes" "$runs/logs"
  [ -d "tests/fuzz/seeds/$target" ] && cp tests/fuzz/seeds/"$target"/* "$seeds"/
  if [ -f "tests/fuzz/seeds/$target.assets" ]; then
    while read -r asset; do
      [ -n "$asset" ] && cp "$asset" "$seeds/"
    done <"tests/fuzz/seeds/$target.assets"
  fi
  # shellcheck disable=SC2046
  local shared=(-artifact_prefix="$crashes/" -timeout=60 -print_final_stats=1 $(options_of "$target"))
  local limits=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limits+=(-runs="$FUZZ_RUNS")
  : >"$log"
  local status=0
  local regressions=(tests/fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ]; then
    "${pin[@]}" "$bin/fuzz_$target" "${shared[@]}" "${regressions[@]}" >>"$log" 2>&1 || status=$?
  fi
  if [ "$status" -eq 0 ]; then
    "${pin[@]}" "$bin/fuzz_$target" "${shared[@]}" "${limits[@]}" "$corpus" "$seeds" \
      >>"$log" 2>&1 || status=$?
  fi
  local execs cov ft corp
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1 | sed 's/corp: //' || true)
  local verdict="ok"
  if [ "$status" -ne 0 ]; then
    local kept
    kept=$(grep -o "Test unit written to .*" "$log" | tail -1 | sed 's/Test unit written to //' || true)
    verdict="CRASH (exit $status) ${kept:-see $log}"
  fi
  printf '%-16s %11s execs  cov %6s  ft %6s  corpus %-12s %s\n' "$target" "${execs:-0}" "${cov:-0}" \
    "${ft:-0}" "${corp:-0}" "$verdict"
  [ "$status" -eq 0 ]
}

echo "Fuzzing ${#targets[@]} target(s) for $seconds s each; crashing inputs go to $runs/crashes/TARGET/"
failed=0
jobs_at_once=${FUZZ_JOBS:-1}
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs_at_once" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz.sh: a target crashed or broke an invariant; the inputs are kept in $runs/crashes/" >&2
  exit 1
fi

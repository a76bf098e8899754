#!/usr/bin/env bash
# Fails when a co_await expression holds a temporary made by a lambda or a braced list that needs
# destroying (it captures or holds a shared pointer, a string, an ObjectRef...): GCC 12 destroys
# such a temporary twice. Name the value before the co_await instead.
# Usage: scripts/check-co-await.sh [build directory with compile_commands.json, default build/ci]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "No $database: configure first (cmake --preset ci)"; exit 1; }
command -v clang-query >/dev/null || { echo "clang-query is missing: run scripts/setup.sh"; exit 1; }

# A temporary inside the body of a lambda written in a co_await expression is not the routine's.
matcher='cxxBindTemporaryExpr(has(expr(anyOf(lambdaExpr(), initListExpr()))), hasAncestor(coawaitExpr()),
  unless(hasAncestor(lambdaExpr(hasAncestor(coawaitExpr())))))'
query() { clang-query --extra-arg=-w -c "match $matcher" "$@" 2>&1; }
failed() { grep -E '(^|: )(fatal )?error:' <<<"$1" || true; }

# The check must still find its own example of the pattern.
example=$(query engine/routine/RefusedAwaits_test.cpp -- -std=c++20 -I. -DTEMPORARY_IN_CO_AWAIT)
if [ -n "$(failed "$example")" ] || ! grep -q 'binds here' <<<"$example"; then
  echo "The check no longer finds the temporary in engine/routine/RefusedAwaits_test.cpp:"
  echo "$example"
  exit 1
fi

# Every compiled source that awaits, or includes a header that does.
mapfile -t headers < <(git ls-files --cached --others --exclude-standard '*.h' | xargs -r grep -l 'co_await' || true)
pattern='co_await'
for header in "${headers[@]}"; do
  pattern+="|#include \"$header\""
done
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' | xargs -r grep -lE "$pattern" |
  while read -r source; do
    grep -qF "\"file\": \"$PWD/$source\"" "$database" && echo "$source"
  done)
[ ${#sources[@]} -gt 0 ] || { echo "No source with co_await in $database"; exit 1; }

report=$(printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 clang-query --extra-arg=-w -p "$build" -c "match $matcher" 2>&1) || {
  echo "$report"
  exit 1
}
if [ -n "$(failed "$report")" ]; then
  echo "clang-query could not read every source:"
  failed "$report"
  exit 1
fi
found=$(grep -A2 'binds here' <<<"$report" | grep -v -- '^--$' || true)
if [ -n "$found" ]; then
  echo "A co_await expression makes a temporary that GCC 12 destroys twice; name it before the co_await:"
  echo "$found"
  exit 1
fi
echo "Checked ${#sources[@]} sources: no co_await holds a temporary that needs destroying."

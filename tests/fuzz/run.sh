#!/usr/bin/env bash
# Runs each fuzz target of a libFuzzer build for a bounded time, from the tree's seeds,
# and prints its executions. Fails on the first finding, which stays in the build folder.
#   run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
out=$build/fuzz-runs
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
summary=()
for t in number formula picture; do
  work=$out/corpus-$t
  mkdir -p "$work" "$out/findings-$t"
  log=$out/$t.log
  echo "fuzz: $t for ${seconds}s"
  # The toolkit's readers may take up to 256 MB for a picture they accept; more than that
  # is a decode that escaped the caps.
  if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=300 \
      -print_final_stats=1 -artifact_prefix="$out/findings-$t/" "$work" "$here/corpus/$t" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log and $out/findings-$t/)"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  summary+=("$t: $runs executions in ${seconds}s, $result")
done
printf 'fuzz: %s\n' "${summary[@]}"
exit $status

#!/usr/bin/env bash
# Runs one end-to-end scenario: a fresh Xvfb display with openbox, the real program,
# input through xdotool and screenshots through imagemagick's import.
# usage: run.sh SCENARIO.sh PATH/TO/sabbura
#
# The desktop shares the machine with everything else, so a scenario that fails is run again
# on a new display, up to three times. A pass that needed a rerun is written to reruns.log
# beside the scenarios' output, which `make test` prints, so a flaky scenario shows in every log.
set -uo pipefail
scenario=$1
export SABBURA_BIN=$2
name=$(basename "$scenario" .sh)
base=${E2E_OUT:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
failures=()
for attempt in 1 2 3; do
  export E2E_OUT=$base/$name
  rm -rf "$E2E_OUT"; mkdir -p "$E2E_OUT"
  if xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
      bash -c "source '$here/harness.sh'; source '$scenario'" 2> >(tee "$base/$name.err" >&2); then
    if [ "$attempt" -gt 1 ]; then
      { echo "e2e $name passed only on attempt $attempt"; printf '  %s\n' "${failures[@]}"; } | tee -a "$base/reruns.log"
    fi
    exit 0
  fi
  failures+=("attempt $attempt: $(grep -m1 '^FAIL' "$base/$name.err" 2>/dev/null || echo 'no FAIL line')")
  echo "e2e $name: attempt $attempt failed" >&2
done
exit 1

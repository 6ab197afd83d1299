#!/usr/bin/env bash
# Runs one end-to-end scenario: a fresh Xvfb display with openbox, the real program,
# input through xdotool and screenshots through imagemagick's import.
# usage: run.sh SCENARIO.sh PATH/TO/sabbura
set -euo pipefail
scenario=$1
export SABBURA_BIN=$2
export E2E_OUT=${E2E_OUT:-$(mktemp -d)}/$(basename "$scenario" .sh)
rm -rf "$E2E_OUT"; mkdir -p "$E2E_OUT"
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
  bash -c "source '$here/harness.sh'; source '$scenario'"

#!/usr/bin/env bash
# Runs every libFuzzer binary of a fuzz build for a few seconds each, starting from its seed corpus.
# Targets run side by side, one per core (FUZZ_JOBS overrides), so the whole run stays short.
set -euo pipefail
build=${1:?fuzz build folder}
secs=${2:-20}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
src=$(cd "$(dirname "$0")" && pwd)

run_one() {
  local bin=$1 name work
  name=$(basename "$bin"); name=${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$src/corpus/$name" ] && cp -r "$src/corpus/$name/." "$work/"
  if "$bin" -max_total_time="$secs" -rss_limit_mb=2048 -print_final_stats=1 "$work" \
      >"$work.log" 2>&1; then
    echo "fuzz: $name for ${secs}s: $(grep -o 'Done [0-9]* runs' "$work.log" || echo done)"
    rm -rf "$work" "$work.log"
  else
    echo "fuzz: $name FAILED"; tail -40 "$work.log"
    rm -rf "$work" "$work.log"
    return 1
  fi
}

failed=$(mktemp)
for bin in "$build"/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  { run_one "$bin" || echo "$bin" >>"$failed"; } &
done
wait
status=0
[ -s "$failed" ] && status=1
rm -f "$failed"
exit $status

#!/usr/bin/env bash
# crashtest.sh NOMCAST WORK_DIR [KILLS=50] [SEED=1]
# Starts autoplay on one data folder, kills it with SIGKILL at a random moment, restarts it, and
# so on KILLS times. After every kill the save must load (from the file or its backup, never the
# default), and progress must not move backwards: level and experience at least what the last
# printed line (a run's end, or the start) said, coins at least that less what autoplay said it
# was spending since (a purchase may or may not have landed when the kill came).
set -uo pipefail
bin=$1 work=$2 kills=${3:-50} seed=${4:-1}
data="$work/data"
rm -rf "$work"
mkdir -p "$work"
RANDOM=$seed
failed=0 passed=0
prev="" # "level exp coins" of the last save seen
fail() { echo "FAIL: kill $i: $1"; failed=$((failed + 1)); }

progress_of() { sed -nE 's/.*level[ =]([0-9-]+) exp[ =]([0-9-]+) coins[ =]([0-9-]+).*/\1 \2 \3/p'; }

for ((i = 1; i <= kills; i++)); do
  log="$work/run-$i.log"
  "$bin" --headless --no-render --autoplay 100000 --seed $((seed * 1000 + i)) \
    --data-dir "$data" >"$log" 2>/dev/null &
  pid=$!
  # Anywhere from the loading screen to a few runs in.
  delay=$(printf '0.%03d' $((RANDOM % 1000)))
  [ $((RANDOM % 3)) = 0 ] && delay="1.${delay#0.}"
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  out=$("$bin" --headless --no-render --print-save --data-dir "$data")
  source=$(sed -nE 's/.*source=([a-z]+).*/\1/p' <<<"$out")
  now=$(progress_of <<<"$out")
  # What was known before the kill: the last progress line printed, else the previous save.
  ref=$( (grep -E '^(run [0-9]+:|autoplay start:)' "$log" || true) | tail -1 | progress_of)
  spent=0
  if [ -n "$ref" ]; then
    after=$(awk '/^(run [0-9]+:|autoplay start:)/ {s = 0} /^spend / {s += $2} END {print s + 0}' "$log")
    spent=$after
  else
    ref=$prev
  fi
  runs=$(grep -c '^run [0-9]*:' "$log")
  echo "kill $i after ${delay}s: $runs runs, save $source '${now}', expected at least '${ref}' less $spent coins"
  if [ "$source" = none ]; then
    if [ -n "$prev" ] || [ -n "$ref" ]; then fail "the save does not load: $out"; continue; fi
    passed=$((passed + 1))
    continue # killed before the first save was written
  fi
  [ "$source" = backup ] && echo "  (loaded from the backup)"
  if [ -n "$ref" ]; then
    read -r l e c <<<"$now"
    read -r rl re rc <<<"$ref"
    if [ $((l * 100000 + e)) -lt $((rl * 100000 + re)) ]; then
      fail "level/exp went back from '$ref' to '$now'"; continue
    fi
    if [ "$c" -lt $((rc - spent)) ]; then
      fail "coins went back from $rc (less $spent in flight) to $c"; continue
    fi
  fi
  prev=$now
  passed=$((passed + 1))
done
echo "crashtest: $kills kills, final save '$prev'"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

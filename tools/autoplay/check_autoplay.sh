#!/usr/bin/env bash
# check_autoplay.sh NOMCAST DATA_DIR RUNS: plays RUNS runs from a fresh data folder, checks that
# the save on disk holds the level, experience and coins the last run line printed, then plays
# one more run and checks that it starts from that save and ends where its save says.
set -uo pipefail
bin=$1 dir=$2 runs=${3:-3}
rm -rf "$dir"
mkdir -p "$dir"
passed=0 failed=0
ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }

# "level L exp E coins C" from a line of the autoplay or save output.
progress_of() { sed -nE 's/.*level[ =]([0-9-]+) exp[ =]([0-9-]+) coins[ =]([0-9-]+).*/\1 \2 \3/p'; }
saved() { "$bin" --headless --no-render --print-save --data-dir "$dir/data" | progress_of; }

play() { # play N SEED LOG
  "$bin" --headless --no-render --autoplay "$1" --seed "$2" --data-dir "$dir/data" >"$3" 2>"$3.err"
}

if play "$runs" 11 "$dir/first.log"; then ok "autoplay $runs runs exited 0"; else
  fail "autoplay $runs runs exited non-zero"; grep -v '^\[' "$dir/first.log" | tail -60; fi
n=$(grep -c '^run [0-9]*:' "$dir/first.log")
[ "$n" = "$runs" ] && ok "$runs run lines" || fail "$n run lines, expected $runs"
last=$(grep '^run [0-9]*:' "$dir/first.log" | tail -1 | progress_of)
end=$(grep '^autoplay end:' "$dir/first.log" | progress_of)
disk=$(saved)
echo "last run: $last; summary end: $end; save: $disk"
[ -n "$last" ] && [ "$last" = "$disk" ] && ok "last run line matches the save" ||
  fail "last run line '$last' differs from the save '$disk'"
[ "$end" = "$disk" ] && ok "summary matches the save" || fail "summary '$end' differs from the save '$disk'"
read -r level exp coins <<<"$disk"
[ "${level:-0}" -ge 2 ] && ok "level rose to $level" || fail "level ${level:-?} after $runs runs"

if play 1 12 "$dir/second.log"; then ok "second call exited 0"; else
  fail "second call exited non-zero"; grep -v '^\[' "$dir/second.log" | tail -60; fi
start=$(grep '^autoplay start:' "$dir/second.log" | progress_of)
[ "$start" = "$disk" ] && ok "second call starts from the save" ||
  fail "second call starts at '$start', the save held '$disk'"
end2=$(grep '^autoplay end:' "$dir/second.log" | progress_of)
disk2=$(saved)
[ -n "$end2" ] && [ "$end2" = "$disk2" ] && ok "second summary matches the save" ||
  fail "second summary '$end2' differs from the save '$disk2'"
read -r level2 exp2 _ <<<"$disk2"
[ "$((level2 * 1000 + exp2))" -gt "$((level * 1000 + exp))" ] && ok "progress moved on" ||
  fail "progress did not move on: '$disk' then '$disk2'"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

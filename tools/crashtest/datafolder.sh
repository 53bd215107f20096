#!/usr/bin/env bash
# The data folder is the player's: a save report leaves it exactly as it was (it is not even
# created), and a second game on the same folder refuses to start while the first runs.
# usage: datafolder.sh NOMCAST WORKDIR
set -euo pipefail
bin=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*"; exit 1; }

# A report on a folder that does not exist creates nothing.
"$bin" --headless --no-render --print-save --data-dir "$work/absent" >/dev/null || true
[ ! -e "$work/absent" ] || fail "--print-save created the data folder"

# A report on a played folder changes no byte and adds no file.
"$bin" --headless --no-render --autoplay 1 --data-dir "$work/game" >/dev/null 2>&1
before=$(cd "$work/game" && find . -type f -printf '%p %s %T@\n' | sort | md5sum)
"$bin" --headless --no-render --print-save --data-dir "$work/game" | grep -q "source=main" \
  || fail "--print-save did not read the save"
after=$(cd "$work/game" && find . -type f -printf '%p %s %T@\n' | sort | md5sum)
[ "$before" = "$after" ] || fail "--print-save changed the data folder"

# While one game runs on the folder, a second one says so and exits.
"$bin" --headless --no-render --frames 100000 --data-dir "$work/game" >/dev/null 2>&1 &
first=$!
for _ in $(seq 50); do
  [ -e "$work/game/.lock" ] && break
  sleep 0.1
done
sleep 0.5
set +e
out=$("$bin" --headless --no-render --frames 10 --data-dir "$work/game" 2>&1)
rc=$?
set -e
kill "$first" 2>/dev/null || true
wait "$first" 2>/dev/null || true
[ "$rc" -ne 0 ] || fail "a second game on the same folder started"
echo "$out" | grep -q "in use" || fail "the second game did not say the folder is in use: $out"

# Once the first is gone, the folder is free again.
"$bin" --headless --no-render --frames 10 --data-dir "$work/game" >/dev/null 2>&1 \
  || fail "the folder stayed locked after the first game ended"
echo "ok: the save report writes nothing; one game per data folder"

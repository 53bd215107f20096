#!/usr/bin/env bash
# run_monkey.sh NOMCAST DATA_DIR SECONDS SEED: a monkey run from a fresh data folder.
set -euo pipefail
bin=$1 dir=$2 seconds=$3 seed=$4
rm -rf "$dir"
mkdir -p "$dir"
exec "$bin" --headless --no-render --monkey "$seconds" --seed "$seed" --data-dir "$dir"

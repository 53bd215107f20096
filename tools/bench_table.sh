#!/usr/bin/env bash
# Runs every benchmark of a build and the bench scenes, then prints one table: figure, goal,
# measured value. A benchmark that is missing reads "not built"; one that fails reads "failed".
# Exits 1 when a measured figure misses its goal.
#   tools/bench_table.sh <build dir>
# Environment:
#   NOMCAST_BENCH_PIN=0,1      run everything pinned to these cores (taskset)
#   NOMCAST_BENCH_SCENE_MODES  bench scene runs, default "headless-software window-opengl";
#                              a mode is headless-<renderer> or window-<renderer> (window runs use
#                              $DISPLAY, else xvfb-run, else are skipped)
#   NOMCAST_BENCH_BASELINE=DIR a build dir of an earlier version: its bench scenes and ours run in
#                              turn (${NOMCAST_BENCH_ROUNDS:-5} rounds, window-opengl) and the
#                              table shows the median of the per-round ratios ours / its
#   NOMCAST_BENCH_LIVE_RENDERERS  renderers of the live-frame benchmark, default "software opengl"
#   NOMCAST_BENCH_STARTS       starts of the game in a window (opengl) for the start-up figure,
#                              default 7 (0 skips it)
#   NOMCAST_BENCH_MEMORY_RUNS  runs of the drawing autoplay for the memory figures, default 20
#                              (0 skips it; 20 runs take several minutes)
#   NOMCAST_BENCH_MEMORY_SIZE  its headless target, default 720x1280
set -uo pipefail

BUILD=${1:?usage: tools/bench_table.sh <build dir>}
BUILD=$(cd "$BUILD" && pwd) || exit 2
MODES=${NOMCAST_BENCH_SCENE_MODES:-headless-software window-opengl}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

PIN=()
if [ -n "${NOMCAST_BENCH_PIN:-}" ]; then
    command -v taskset >/dev/null && PIN=(taskset -c "$NOMCAST_BENCH_PIN") ||
        echo "bench_table: taskset not found; running unpinned" >&2
fi

LIVE_RENDERERS=${NOMCAST_BENCH_LIVE_RENDERERS:-software opengl}
BASELINE=${NOMCAST_BENCH_BASELINE:-}
ROUNDS=${NOMCAST_BENCH_ROUNDS:-5}

# Goals we hold the engine to. Figures without one show "-".
declare -A GOAL=(
    [presentation_update]="<= 0.3"
    [presentation_ratio]="<= 1.3"
    [live_update]="<= 0.2"
    [live_software]="<= 12"
    [live_opengl]="<= 4"
    [scene_vs_baseline]="<= 0.4"
    [first_frame]="<= 150"
    [peak_rss]="<= 150"
    [rss_growth]="<= 2"
)

# --- running ------------------------------------------------------------------------------------

run_bench() { # <name> [<tag> [VAR=value ...]]: bench_<name> -> $WORK/<tag>.json (or a marker)
    local name=$1 tag=${2:-$1}
    shift $(($# < 2 ? $# : 2))
    local exe="$BUILD/bench/bench_$name"
    if [ ! -x "$exe" ]; then
        echo "not built" >"$WORK/$tag.status"
        return
    fi
    echo "bench_table: running bench_$name${*:+ ($*)}" >&2
    if (cd "$BUILD/bench" && timeout 1800 env "$@" "${PIN[@]}" "$exe" --benchmark_format=json \
        --benchmark_out="$WORK/$tag.json" --benchmark_out_format=json >/dev/null \
        2>"$WORK/$tag.log"); then
        echo ok >"$WORK/$tag.status"
    else
        echo failed >"$WORK/$tag.status"
    fi
}

run_scene() { # <scene> <mode> [<build dir> <tag>]: nomcast --bench-scene -> $WORK/<tag>.txt
    local scene=$1 mode=$2 renderer=${2#*-} out="$WORK/${4:-scene-$1-$2}"
    local exe="${3:-$BUILD}/app/nomcast"
    if [ ! -x "$exe" ]; then
        echo "not built" >"$out.status"
        return
    fi
    local cmd=("$exe" --bench-scene "$scene" --renderer "$renderer" --data-dir "$WORK/data")
    case "$mode" in
    headless-*) cmd+=(--headless) ;;
    window-*)
        if [ -z "${DISPLAY:-}" ]; then
            if ! command -v xvfb-run >/dev/null; then
                echo "no display" >"$out.status"
                return
            fi
            cmd=(xvfb-run -a -s "-screen 0 800x1400x24" "${cmd[@]}")
        fi
        ;;
    esac
    cmd=("${PIN[@]}" "${cmd[@]}") # the X server too, when pinned
    echo "bench_table: running bench scene $scene ($mode)" >&2
    if timeout 1800 "${cmd[@]}" >"$out.txt" 2>"$out.log" &&
        grep -q '^frames=' "$out.txt"; then
        echo ok >"$out.status"
    else
        echo failed >"$out.status"
    fi
}

run_startup() { # the game in a window, N starts: $WORK/startup.txt holds each first_frame_ms
    local n=${NOMCAST_BENCH_STARTS:-7} exe="$BUILD/app/nomcast" out="$WORK/startup"
    [ "$n" -gt 0 ] || { echo "skipped" >"$out.status"; return; }
    [ -x "$exe" ] || { echo "not built" >"$out.status"; return; }
    local cmd=("$exe" --renderer opengl --frames 1 --data-dir "$WORK/startdata")
    if [ -z "${DISPLAY:-}" ]; then
        command -v xvfb-run >/dev/null || { echo "no display" >"$out.status"; return; }
        cmd=(xvfb-run -a -s "-screen 0 800x1400x24" "${cmd[@]}")
    fi
    echo "bench_table: starting the game in a window $n times" >&2
    : >"$out.txt"
    for ((i = 0; i < n; i++)); do
        timeout 60 "${PIN[@]}" "${cmd[@]}" 2>>"$out.log" | grep -o 'first_frame_ms=[0-9.]*' |
            cut -d= -f2 >>"$out.txt"
    done
    [ -s "$out.txt" ] && echo ok >"$out.status" || echo failed >"$out.status"
}

run_memory() { # tools/bench_memory.py: the drawing autoplay's resident memory per run
    local runs=${NOMCAST_BENCH_MEMORY_RUNS:-20} size=${NOMCAST_BENCH_MEMORY_SIZE:-720x1280}
    local exe="$BUILD/app/nomcast" out="$WORK/memory"
    [ "$runs" -gt 0 ] || { echo "skipped" >"$out.status"; return; }
    [ -x "$exe" ] || { echo "not built" >"$out.status"; return; }
    echo "bench_table: $runs autoplay runs drawing every frame ($size)" >&2
    if timeout 7200 "${PIN[@]}" python3 "$(dirname "$0")/bench_memory.py" "$exe" --runs "$runs" \
        --renderer software --width "${size%x*}" --height "${size#*x}" >"$out.txt" 2>"$out.log" &&
        grep -q '^memory_runs=' "$out.txt"; then
        echo ok >"$out.status"
    else
        echo failed >"$out.status"
    fi
}

# --- reading ------------------------------------------------------------------------------------

# Field <key> of the first benchmark whose name starts with <prefix>, from Google Benchmark JSON.
json_field() { # <json> <prefix> <key>
    awk -v want="$2" -v key="\"$3\":" '
        /^ *"name":/ { n = $0; sub(/^ *"name": *"/, "", n); sub(/".*/, "", n)
                       inside = index(n, want) == 1 }
        inside && index($0, key) { v = $0; sub(/.*": */, "", v); sub(/,$/, "", v)
                                   gsub(/"/, "", v); print v; exit }' "$1"
}

# A benchmark figure in milliseconds: <name> <prefix> <key> ("time" = real_time in its unit).
bench_ms() {
    local status json="$WORK/$1.json"
    status=$(cat "$WORK/$1.status" 2>/dev/null || echo "not run")
    [ "$status" = ok ] || { echo "$status"; return; }
    local v unit
    if [ "$3" = time ]; then
        v=$(json_field "$json" "$2" real_time)
        unit=$(json_field "$json" "$2" time_unit)
    else
        v=$(json_field "$json" "$2" "$3")
        unit=ms
    fi
    [ -n "$v" ] || { echo "n/a"; return; }
    awk -v v="$v" -v u="$unit" 'BEGIN { f = u == "ns" ? 1e-6 : u == "us" ? 1e-3 : u == "s" ? 1e3 : 1
                                         printf "%.4g", v * f }'
}

bench_plain() { # <name> <prefix> <key>: a unitless counter
    local status
    status=$(cat "$WORK/$1.status" 2>/dev/null || echo "not run")
    [ "$status" = ok ] || { echo "$status"; return; }
    local v
    v=$(json_field "$WORK/$1.json" "$2" "$3")
    [ -n "$v" ] && awk -v v="$v" 'BEGIN { printf "%.3g", v }' || echo "n/a"
}

startup_median() {
    local status
    status=$(cat "$WORK/startup.status" 2>/dev/null || echo "not run")
    [ "$status" = ok ] || { echo "$status"; return; }
    sort -n "$WORK/startup.txt" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

memory_field() { # <key> of the memory summary line (a key ending in a run number matches any)
    local status
    status=$(cat "$WORK/memory.status" 2>/dev/null || echo "not run")
    [ "$status" = ok ] || { echo "$status"; return; }
    local v
    v=$(grep '^memory_runs=' "$WORK/memory.txt" | tr ' ' '\n' | grep -E "^$1=" | head -1 | cut -d= -f2)
    echo "${v:-n/a}"
}

scene_field() { # <scene> <mode> <key>
    local out="$WORK/scene-$1-$2" status
    status=$(cat "$out.status" 2>/dev/null || echo "not run")
    [ "$status" = ok ] || { echo "$status"; return; }
    local v
    v=$(grep -o "$3=[0-9.]*" "$out.txt" | head -1 | cut -d= -f2)
    echo "${v:-n/a}"
}

# --- printing -----------------------------------------------------------------------------------

MISSED=0
row() { # <figure> <goal key or -> <value> [unit]
    local goal=${GOAL[$2]:--} value=$3 unit=${4:-} verdict=""
    if [ "$goal" != - ] && [[ $value =~ ^[0-9.eE+-]+$ ]]; then
        if awk -v v="$value" -v g="${goal#* }" -v op="${goal%% *}" \
            'BEGIN { exit !((op == "<=" && v <= g) || (op == ">=" && v >= g)) }'; then
            verdict="met"
        else
            verdict="MISSED"
            MISSED=1
        fi
    fi
    if [[ $value =~ ^[0-9.eE+-]+$ ]]; then # small times read better in microseconds
        if [ "$unit" = ms ] && awk -v v="$value" 'BEGIN { exit !(v < 0.1) }'; then
            value=$(awk -v v="$value" 'BEGIN { printf "%.4g", v * 1000 }')
            unit=us
        fi
        value="$value${unit:+ $unit}"
    fi
    printf '%-46s %-10s %-16s %s\n' "$1" "$goal" "$value" "$verdict"
}

KNOWN="SaveData Tween Skeleton Presentation LiveFrame"
for name in SaveData Tween Skeleton Presentation; do run_bench "$name"; done
for r in $LIVE_RENDERERS; do
    run_bench LiveFrame "LiveFrame-$r" NOMCAST_BENCH_RENDERER="$r"
done
for exe in "$BUILD"/bench/bench_*; do
    name=${exe##*/bench_}
    [ -x "$exe" ] && [[ " $KNOWN " != *" $name "* ]] && run_bench "$name"
done
for scene in A B; do
    for mode in $MODES; do run_scene "$scene" "$mode"; done
done
# Against an earlier build: the two in turn, so both see the same load; a ratio per round.
declare -A RATIO_AVG RATIO_P95
if [ -n "$BASELINE" ]; then
    BASELINE=$(cd "$BASELINE" && pwd) || exit 2
    for scene in A B; do
        avg=() p95=()
        for ((i = 0; i < ROUNDS; i++)); do
            run_scene "$scene" window-opengl "$BASELINE" "base-$scene"
            run_scene "$scene" window-opengl "$BUILD" "ours-$scene"
            b=$(cat "$WORK/base-$scene.txt" 2>/dev/null) o=$(cat "$WORK/ours-$scene.txt" 2>/dev/null)
            ba=$(grep -o 'avg_ms=[0-9.]*' <<<"$b" | cut -d= -f2)
            oa=$(grep -o 'avg_ms=[0-9.]*' <<<"$o" | cut -d= -f2)
            bp=$(grep -o 'p95_ms=[0-9.]*' <<<"$b" | cut -d= -f2)
            op=$(grep -o 'p95_ms=[0-9.]*' <<<"$o" | cut -d= -f2)
            [ -n "$ba" ] && [ -n "$oa" ] && avg+=("$(awk -v o="$oa" -v b="$ba" 'BEGIN { print o / b }')")
            [ -n "$bp" ] && [ -n "$op" ] && p95+=("$(awk -v o="$op" -v b="$bp" 'BEGIN { print o / b }')")
        done
        median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
            if (NR == 0) print "failed"; else printf "%.3g", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
        RATIO_AVG[$scene]=$(median "${avg[@]}")
        RATIO_P95[$scene]=$(median "${p95[@]}")
    done
fi
run_startup
run_memory

echo
echo "Nomcast benchmarks ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores${NOMCAST_BENCH_PIN:+, pinned to $NOMCAST_BENCH_PIN})"
printf '%-46s %-10s %-16s %s\n' figure goal measured ""
printf '%s\n' "----------------------------------------------------------------------------------"
row "save write, median (1000 flushed writes)" - "$(bench_ms SaveData BM_SaveData median_ms)" ms
row "save write, worst" - "$(bench_ms SaveData BM_SaveData worst_ms)" ms
row "tween update, 50 rect tweens" - "$(bench_ms Tween BM_UpdateRectTweens/50 time)" ms
row "tween update, 1000 rect tweens" - "$(bench_ms Tween BM_UpdateRectTweens/1000 time)" ms
row "skeleton pose, 40 bones" - "$(bench_ms Skeleton BM_SkeletonApplyAndWorldTransform time)" ms
row "presentation update (Tick), median" presentation_update \
    "$(bench_ms Presentation BM_PresentationFrame update_ms)" ms
row "presentation render (Render), median" - \
    "$(bench_ms Presentation BM_PresentationFrame render_ms)" ms
row "presentation bare SDL loop, median" - "$(bench_ms Presentation BM_PresentationFrame bare_ms)" ms
row "presentation render / bare loop" presentation_ratio \
    "$(bench_plain Presentation BM_PresentationFrame render_vs_bare)"
for r in $LIVE_RENDERERS; do
    for session in cooking canteen supermarket blindbag travel; do
        prefix="BM_LiveFrame/$session"
        row "live frame $session ($r), update" live_update \
            "$(bench_ms "LiveFrame-$r" "$prefix" update_ms)" ms
        row "live frame $session ($r), frame avg" "live_$r" \
            "$(bench_ms "LiveFrame-$r" "$prefix" frame_avg_ms)" ms
        row "live frame $session ($r), frame p95" - \
            "$(bench_ms "LiveFrame-$r" "$prefix" frame_p95_ms)" ms
    done
done
for scene in A B; do
    for mode in $MODES; do
        row "scene $scene ($mode), frame avg" - "$(scene_field "$scene" "$mode" avg_ms)" ms
        row "scene $scene ($mode), frame p95" - "$(scene_field "$scene" "$mode" p95_ms)" ms
        row "scene $scene ($mode), first frame" - "$(scene_field "$scene" "$mode" first_frame_ms)" ms
    done
done
if [ -n "$BASELINE" ]; then
    for scene in A B; do
        row "scene $scene (window-opengl) / baseline, avg" scene_vs_baseline "${RATIO_AVG[$scene]}"
        row "scene $scene (window-opengl) / baseline, p95" - "${RATIO_P95[$scene]}"
    done
fi
row "start-up to first frame, window opengl, median" first_frame "$(startup_median)" ms
row "peak RSS, autoplay drawing every frame" peak_rss "$(memory_field peak_rss_mb)" MB
row "RSS at the middle run" - "$(memory_field 'rss_run[0-9]+_mb')" MB
row "RSS growth, middle run to last" rss_growth "$(memory_field 'growth_[0-9]+_[0-9]+_mb')" MB
# Benchmarks this table does not know by name still show up, with their time per iteration.
for json in "$WORK"/*.json; do
    [ -f "$json" ] || continue
    name=${json##*/}
    name=${name%.json}
    [[ " $KNOWN " == *" ${name%%-*} "* ]] && continue
    awk '/^ *"name":/ { n = $0; sub(/^ *"name": *"/, "", n); sub(/".*/, "", n) }
         /"real_time":/ { v = $0; sub(/.*": */, "", v); sub(/,$/, "", v) }
         /"time_unit":/ { u = $0; sub(/.*": *"/, "", u); sub(/".*/, "", u)
                          printf "%-46s %-10s %.4g %s\n", n, "-", v, u }' "$json"
done
exit $MISSED

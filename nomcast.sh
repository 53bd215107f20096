#!/usr/bin/env bash
# Nomcast developer entry point: installs what is missing, builds, then plays, tests or measures.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libpng-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libgtest-dev
  libgmock-dev libbenchmark-dev fonts-quicksand xvfb xauth librsvg2-dev libcairo2-dev
  clang-14 libclang-rt-14-dev sox clang-format ccache)

JOBS=${NOMCAST_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Clones and worktrees share cache hits: paths under the checkout are hashed relative to it.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
# The release, ASan and fuzz builds of a few branches together outgrow ccache's 5 GB default;
# evicting them makes every CI run a cold build.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-15G}"

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "nomcast: installing ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "nomcast: need root or sudo to install packages" >&2; exit 1; }
    SUDO=sudo
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local preset=${1:-default}
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
}

run_tests() {
  local preset=${1:-default}
  ctest --preset "$preset" -j "$JOBS" --timeout 600
}

cmd=${1:-play}
shift || true
case "$cmd" in
  play)
    install_missing
    build default
    BIN="$ROOT/build/default/app/nomcast"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec "$BIN" "$@"
    fi
    echo "nomcast: no display found; running the headless autoplay demo (screenshots in $ROOT/shots)"
    mkdir -p "$ROOT/shots"
    exec "$BIN" --headless --autoplay 1 --shots "$ROOT/shots" --data-dir "$ROOT/shots/data" "$@"
    ;;
  test)
    install_missing
    build default
    run_tests default
    ;;
  asan)
    install_missing
    build asan
    run_tests asan
    ;;
  bench)
    install_missing
    build default
    "$ROOT/tools/bench_table.sh" "$ROOT/build/default" "$@"
    ;;
  fuzz)
    install_missing
    build fuzz
    "$ROOT/fuzz/run_all.sh" "$ROOT/build/fuzz" "${1:-20}"
    ;;
  build)
    install_missing
    build "${1:-default}"
    ;;
  format)
    git ls-files '*.cpp' '*.h' | xargs clang-format -i
    ;;
  *)
    echo "usage: $0 play|test|asan|bench|fuzz [seconds]|build [preset]|format" >&2
    exit 2
    ;;
esac

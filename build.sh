#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the program or the tests.
#   ./build.sh          build (Debug)
#   ./build.sh test     build and run every test through CTest, then build the
#                       fuzz targets with clang and run each briefly on its seeds
#   ./build.sh run      build and start the program
#   BUILD_TYPE=Release ./build.sh ...   optimised build
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcjson-dev
          qt6-base-dev libhidapi-dev libudev-dev libcurl4-openssl-dev unixodbc-dev libsqliteodbc
          fonts-liberation2 fonts-wqy-microhei qt6-translations-l10n clang libclang-rt-14-dev python3-xlrd
          umockdev libumockdev-dev libfontconfig-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build_type=${BUILD_TYPE:-Debug}
build_dir=${BUILD_DIR:-build/$(echo "$build_type" | tr '[:upper:]' '[:lower:]')}

# The libFuzzer targets under the address and undefined-behaviour checkers,
# each run for a short while on the seeds (a fresh corpus each time).
fuzz_smoke() {
  local fuzz_dir=${FUZZ_BUILD_DIR:-build/fuzz}
  CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -DDSP_BUILD_FUZZ=ON -DDSP_BUILD_BENCH=OFF >/dev/null
  cmake --build "$fuzz_dir" -j "$(nproc)"
  local corpus pids=() failed=0
  corpus=$(mktemp -d)
  for target in "$fuzz_dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    local name
    name=$(basename "$target")
    mkdir -p "$corpus/$name"
    "$target" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=263000 -artifact_prefix="$corpus/$name-" \
      "$corpus/$name" fuzz/seeds >"$corpus/$name.log" 2>&1 &
    pids+=("$!:$name")
  done
  for entry in "${pids[@]}"; do
    if wait "${entry%%:*}"; then
      echo "fuzz ${entry#*:}: no fault in ${FUZZ_SECONDS:-20} s"
    else
      echo "fuzz ${entry#*:}: FAILED"; tail -n 40 "$corpus/${entry#*:}.log"; failed=1
    fi
  done
  rm -rf "$corpus"
  return $failed
}

install_missing
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

case "${1:-build}" in
  build) ;;
  test)
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    fuzz_smoke
    ;;
  run)
    # Without a display the program says so itself and ends.
    exec "$build_dir/app/dsp-tuner"
    ;;
  *) echo "usage: $0 [build|test|run]" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the program or the tests.
#   ./build.sh          build (Debug)
#   ./build.sh test     build and run every test through CTest
#   ./build.sh run      build and start the program
#   BUILD_TYPE=Release ./build.sh ...   optimised build
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcjson-dev
          qt6-base-dev libhidapi-dev libudev-dev libcurl4-openssl-dev unixodbc-dev libsqliteodbc
          python3-xlrd fonts-liberation2 fonts-wqy-microhei)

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

install_missing
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

case "${1:-build}" in
  build) ;;
  test)
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    ;;
  run)
    # Without a display the program says so itself and ends.
    exec "$build_dir/app/dsp-tuner"
    ;;
  *) echo "usage: $0 [build|test|run]" >&2; exit 2 ;;
esac

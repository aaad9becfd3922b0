#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests or benchmarks)
# in build-deb and makes its Debian package there, zahyou_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-deb
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DZAHYOU_BUILD_TESTS=OFF -DZAHYOU_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB

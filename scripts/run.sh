#!/usr/bin/env bash
# Installs what is missing, builds the two programs (optimised, without the tests and
# benchmarks), and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHISSAN_TESTS=OFF \
  -DHISSAN_BENCH=OFF
cmake --build build-release --target hissan hissan-render
exec ./build-release/bin/hissan

#!/bin/sh
# Builds and runs the benchmarks in build-bench/ and prints each figure beside
# its goal. Not part of the tests.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOVRA_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j4 --target bench_localqaimport bench_cloudstorage
for bench in build-bench/bin/bench_*; do
    "$bench" "$@"
done

#!/bin/sh
# Configures and builds Movra into ./build (or $MOVRA_BUILD_DIR). Arguments go
# to the configuration, e.g. -DMOVRA_BUILD_TESTS=OFF -DMOVRA_BUILD_TOOLS=OFF.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${MOVRA_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

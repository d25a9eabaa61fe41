#!/bin/sh
# Configures and builds Movra into ./build (or $MOVRA_BUILD_DIR). Arguments go
# to the configuration, e.g. -DMOVRA_BUILD_TESTS=OFF -DMOVRA_BUILD_TOOLS=OFF;
# $MOVRA_BUILD_TARGETS, when set, names the only targets built.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${MOVRA_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
# shellcheck disable=SC2086 # the targets are words
cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${MOVRA_BUILD_TARGETS:+--target $MOVRA_BUILD_TARGETS}

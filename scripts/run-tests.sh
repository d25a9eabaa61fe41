#!/bin/sh
# Installs what is missing, builds, and runs every test headless under Xvfb
# (Qt Quick needs OpenGL, which exists here only under an X server).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${MOVRA_BUILD_DIR:-build}
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$BUILD_DIR" --parallel "$(nproc)" --output-on-failure --timeout 300

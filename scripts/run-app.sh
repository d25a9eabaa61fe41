#!/bin/sh
# Installs everything, builds, and starts the application.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${MOVRA_BUILD_DIR:-build}
exec "$BUILD_DIR/bin/movra" "$@"

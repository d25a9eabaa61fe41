#!/bin/sh
# Installs everything, builds, and starts the application on this machine
# together with a private messaging server, the local REST service and three
# simulated robots (see scripts/try-movra.sh).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Only what the try-out runs; ./scripts/run-tests.sh builds the tests.
MOVRA_BUILD_TARGETS="movra movra_translations movra-robot-sim movra-rest-sim movra-objstore-sim movra-try-samples" ./scripts/build.sh
exec ./scripts/try-movra.sh "$@"

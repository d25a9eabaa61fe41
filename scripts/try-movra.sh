#!/bin/sh
# Runs the whole system on this machine, all on loopback: a private messaging
# server, a private media server (Janus), the local REST service and object
# store, three simulated robots bound to the company "MovraDemo" (already bound
# from this computer; each publishes its synthetic camera when the application
# asks to monitor it, and fetches what a sync names), and the application.
# Enter "MovraDemo" as the company name when asked. Everything stops when the
# application quits. State lives in $MOVRA_TRY_HOME (default
# ~/.local/share/movra-try), apart from the operator's own installation; a
# sample map package and filled question-and-answer workbooks to import are
# written into its folder "samples". $MOVRA_TRY_ROBOT_OPTIONS adds options of
# the simulated robots (see movra-robot-sim --help), e.g. "--call-after 10";
# SIGUSR1 to the pid in run/robots.pid makes the robots call the operator.
# What was synced to the robots stays with them in the folder "robots", and
# the local object store keeps its objects in "objects".
#
# It all runs under tools/janus/private-network.sh: Janus offers no media on a
# loopback interface. In a network namespace of its own it finds 127.0.0.1 on
# one that is not; where user namespaces are refused, Janus, the robots and the
# application use an interface of this machine; with neither, there is no
# Janus and the application uses its in-process media backend (no live video).
# The window still opens on your display.
set -eu
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."
if [ -z "${MOVRA_MEDIA_ADDRESS+set}" ]; then
    exec tools/janus/private-network.sh "$self" "$@"
fi
. scripts/local-services.sh
BUILD_DIR=${MOVRA_BUILD_DIR:-build}
BIN=$(cd "$BUILD_DIR/bin" && pwd)
TRY_HOME=${MOVRA_TRY_HOME:-$HOME/.local/share/movra-try}
COMPANY="MovraDemo"
ROBOTS=3

mkdir -p "$TRY_HOME/config" "$TRY_HOME/run"
chmod 700 "$TRY_HOME"
"$BIN/movra-try-samples" "$TRY_HOME/samples"
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT INT TERM

# wait_ready FILE NAME [PATTERN]: waits until the file has a line matching
# the pattern (default: starting with "ready"); prints that line.
wait_ready() {
    i=0
    while [ $i -lt 100 ]; do
        line=$(grep -m1 "${3:-^ready}" "$1" 2>/dev/null || true)
        if [ -n "$line" ]; then echo "$line"; return 0; fi
        i=$((i + 1)); sleep 0.1
    done
    echo "$2 did not start; see $1" >&2
    exit 1
}

# Credentials of this try-out installation, made once.
SETTINGS=$TRY_HOME/installation.ini
load_credentials "$TRY_HOME/credentials"

XMPP_PORT=$(free_port)
MOVRA_APP_ID=$APP_ID MOVRA_APP_CERTIFICATE=$APP_CERTIFICATE \
    tools/prosody/start-prosody.sh "$TRY_HOME/prosody" "$XMPP_PORT" > "$TRY_HOME/run/prosody.log" 2>&1 &
pids="$pids $!"

if [ -n "$MOVRA_MEDIA_ADDRESS" ]; then
    JANUS_PORT=$(free_port)
    MEDIA=http://$MOVRA_MEDIA_ADDRESS:$JANUS_PORT/janus
    MOVRA_JANUS_SECRET=$JANUS_SECRET tools/janus/start-janus.sh "$TRY_HOME/janus" "$JANUS_PORT" 20000-20999 \
        "$MOVRA_MEDIA_ADDRESS" > "$TRY_HOME/run/janus.log" 2>&1 &
    pids="$pids $!"
else
    MEDIA=in-process
    echo "No network namespace and no network interface but loopback: Janus cannot run here, so the application uses its in-process media backend and shows no live video." >&2
fi

"$BIN/movra-rest-sim" --port 0 --company "$COMPANY" > "$TRY_HOME/run/rest.log" 2>&1 &
pids="$pids $!"
REST_URL=$(wait_ready "$TRY_HOME/run/rest.log" "The REST service" | cut -d' ' -f2)

# The local object store takes its keys from the settings; then the
# settings point the uploads and the robots' downloads at it.
write_settings "$SETTINGS" "$XMPP_PORT" "$REST_URL" "$MEDIA"
write_storage_settings "$SETTINGS" "$TRY_HOME/storage-credentials"
# The store keeps its objects, and its port when it is still free, across
# restarts: the robots keep the addresses of what was synced to them.
start_store() {
    MOVRA_SETTINGS="$SETTINGS" "$BIN/movra-objstore-sim" --port "$1" --dir "$TRY_HOME/objects" \
        > "$TRY_HOME/run/objstore.log" 2>&1 &
    store_pid=$!
    # It ends at once when the port is taken; on a loaded machine it may take
    # a while to start.
    i=0
    until grep -qs '^http' "$TRY_HOME/run/objstore.log"; do
        kill -0 "$store_pid" 2>/dev/null || return 1
        i=$((i + 1)); [ $i -lt 600 ] || return 1
        sleep 0.1
    done
}
mkdir -p "$TRY_HOME/objects"
if ! start_store "$(cat "$TRY_HOME/objstore.port" 2>/dev/null || echo 0)"; then
    kill "$store_pid" 2>/dev/null || true
    start_store 0 || { echo "The object store did not start; see $TRY_HOME/run/objstore.log" >&2; exit 1; }
fi
pids="$pids $store_pid"
STORE_URL=$(grep -m1 '^http' "$TRY_HOME/run/objstore.log")
echo "${STORE_URL##*:}" > "$TRY_HOME/objstore.port"
write_settings "$SETTINGS" "$XMPP_PORT" "$REST_URL" "$MEDIA"
write_storage_settings "$SETTINGS" "$TRY_HOME/storage-credentials" "$STORE_URL"
export MOVRA_SETTINGS="$SETTINGS"

# The messaging server takes a moment; the robots retry until it answers.
wait_port "$XMPP_PORT" "The messaging server"
# shellcheck disable=SC2086 # the options are words
"$BIN/movra-robot-sim" --company "$COMPANY" --robots $ROBOTS --users 12 --fetch --state "$TRY_HOME/robots" \
    ${MOVRA_TRY_ROBOT_OPTIONS:-} \
    > "$TRY_HOME/run/robots.log" 2>&1 &
pids="$pids $!"
echo $! > "$TRY_HOME/run/robots.pid"
wait_ready "$TRY_HOME/run/robots.log" "The simulated robots" > /dev/null

# The robots count as bound from this computer: list them in the local
# database before the application first opens it.
XDG_CONFIG_HOME=$TRY_HOME/config python3 scripts/seed-try-database.py "$COMPANY" $ROBOTS

XDG_CONFIG_HOME=$TRY_HOME/config "$BIN/movra" "$@"

#!/bin/sh
# Builds and runs the benchmarks in build-bench/ and prints each figure beside
# its goal; a missed goal is reported, not failed. Not part of the tests.
# Arguments go to the bench_* programs. The programs of the application run on
# this machine, on loopback only: a private messaging server, simulated robots
# and the application under Xvfb.
#   hostile workbooks              far cells, many sheets, expanding texts, deep zips
#   hostile outside data           stanzas crowded with attributes, elements, namespaces; huge,
#                                  endless and gzip-bomb replies, picture bombs as faces (a PNG,
#                                  a progressive JPEG); GUI stalls: a locked database, a silent
#                                  storage host, large maps; a 16384 x 16384 map imported, opened
#                                  and zoomed, beside 4000 x 3000; the users page with up to 6,000
#                                  users; faces on disk after repeated loads
#   command round trips            500 simulated robots online
#   login with 500, 2,000, 4,000   bound robots, 500 of them online
#   10,000 incoming messages       with the robot page open
#   idle CPU and memory            the application, three robots online
#   start-up to first frame        three robots online, first and warm starts
#   the map editor                 1,000 locations and 20 roadmaps: opening, zooming
#   map import                     GUI stalls: a declared size the image does not have, a large image
#   live video through Janus       nine robots at 640x480@30, in a private network namespace
#   the sync page                  50 simulated robots, nine items each (in-process)
#   central control                nine robots added to its page, in-process and through Janus
# Their logs go to build-bench/bench-logs. Everything stops by itself.
set -eu
cd "$(dirname "$0")/.."
. scripts/local-services.sh
BUILD_DIR=build-bench
COMPANY="MovraBench"
FLEET=500

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOVRA_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j4 --target bench_localqaimport bench_hostileworkbooks bench_cloudstorage bench_video bench_janus movra movra-robot-sim movra-bench-roundtrip movra-bench-app tst_qml \
    movra-bench-centralctrl movra-bench-hostile movra-bench-outsidedata
# The video benchmark draws into real windows, so all of them run under Xvfb.
for bench in "$BUILD_DIR"/bin/bench_localqaimport "$BUILD_DIR"/bin/bench_hostileworkbooks "$BUILD_DIR"/bin/bench_cloudstorage "$BUILD_DIR"/bin/bench_video; do
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
done

BIN=$(cd "$BUILD_DIR/bin" && pwd)
LOGS=$(cd "$BUILD_DIR" && pwd)/bench-logs
rm -rf "$LOGS"
mkdir -p "$LOGS"

# Janus offers media only off a loopback interface: it runs in a network
# namespace of its own, where it is this URL.
JANUS_URL=http://127.0.0.1:8188/janus
JANUS_BENCH_SECRET=$(python3 -c 'import secrets; print(secrets.token_hex(24))')

# with_janus NAME COMMAND...: runs the command under Xvfb in a private network
# namespace with a fresh Janus there (its log: $LOGS/janus-NAME.log), the
# token secret in MOVRA_JANUS_SECRET.
with_janus() {
    name=$1
    shift
    # shellcheck disable=SC2016
    MOVRA_JANUS_SECRET=$JANUS_BENCH_SECRET tools/janus/private-network.sh sh -c '
        . scripts/local-services.sh
        dir=$1 log=$2
        shift 2
        tools/janus/start-janus.sh "$dir" 8188 > "$log" 2>&1 &
        janus=$!
        (wait_port 8188 Janus) || { kill $janus; exit 1; }
        status=0
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || status=$?
        kill $janus
        wait $janus 2>/dev/null || true
        exit $status' sh "$(mktemp -d /tmp/movra-bench-janus.XXXXXX)/janus" "$LOGS/janus-$name.log" "$@"
}

echo "== Live video through Janus, nine robots"
with_janus video "$BIN/bench_janus" "$JANUS_URL" "$JANUS_BENCH_SECRET" 2> "$LOGS/janus-video-bench.log" \
    || echo "(the Janus benchmark did not finish: see $LOGS/janus-video-bench.log)"

WORK=$(mktemp -d /tmp/movra-bench.XXXXXX)
chmod 700 "$WORK"
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    # The server's own log tells why a robot was dropped.
    cp "$WORK/prosody/prosody.log" "$LOGS/prosody-server.log" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

headless() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# A line as the benchmark programs print it.
figure() {
    printf '%-58s%14s   goal %s   %s\n' "$1" "$2" "$3" "$4"
}

# CPU ticks (user + system) of a process; the command name may hold blanks.
cpu_ticks() {
    sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Waits until the process used under 5 % of a core for a whole second (at most 30 s).
wait_quiet() {
    i=0
    while [ $i -lt 30 ]; do
        a=$(cpu_ticks "$1"); sleep 1; b=$(cpu_ticks "$1")
        [ $((b - a)) -lt $(($(getconf CLK_TCK) / 20)) ] && return 0
        i=$((i + 1))
    done
}

# A data home with <count> bound robots and the operator of the company.
seed_home() {
    rm -rf "${WORK:?}/home"
    mkdir -p "$WORK/home/config" "$WORK/home/runtime"
    chmod 700 "$WORK/home/runtime"
    python3 bench/app/seed-bench-home.py "$WORK/home/config" "$COMPANY" "$1"
}

in_home() {
    XDG_CONFIG_HOME=$WORK/home/config XDG_RUNTIME_DIR=$WORK/home/runtime "$@"
}

# Starts <count> simulated robots of the company and waits until they are
# online and the server has delivered what their arrival caused. A busy
# machine may drop a login while hundreds connect at once: one more try.
start_fleet() {
    for attempt in 1 2; do
        log=$LOGS/robots-$1-$attempt.log
        "$BIN/movra-robot-sim" --company "$COMPANY" --robots "$1" > "$log" 2>&1 &
        FLEET_PID=$!
        pids="$pids $FLEET_PID"
        started=$(date +%s)
        while kill -0 "$FLEET_PID" 2>/dev/null && ! grep -q '^ready' "$log"; do
            [ $(($(date +%s) - started)) -lt 170 ] || { echo "The simulated robots did not come online" >&2; exit 1; }
            sleep 0.2
        done
        if grep -q '^ready' "$log"; then
            echo "($1 simulated robots online after $(($(date +%s) - started)) s)"
            wait_quiet "$PROSODY_PID"
            return 0
        fi
        echo "(the simulated robots stopped, attempt $attempt; see $log)"
        wait_quiet "$PROSODY_PID"
    done
    exit 1
}

stop_fleet() {
    kill "$FLEET_PID"
    wait "$FLEET_PID" 2>/dev/null || true
    wait_quiet "$PROSODY_PID"
}

# --- Maps ----------------------------------------------------------------------
# Qt Quick documents run by the QML test runner, which publishes the services,
# on the in-process messaging hub; they print "FIGURE what|value|goal" lines.
MAP_HOME=$WORK/maphome
# qml_bench DIR/NAME: runs bench/DIR/NAME.qml in a fresh home; its output on stdout.
qml_bench() {
    rm -rf "$MAP_HOME"
    mkdir -p "$MAP_HOME/config" "$MAP_HOME/runtime" "$MAP_HOME/data"
    chmod 700 "$MAP_HOME/runtime"
    XDG_CONFIG_HOME=$MAP_HOME/config XDG_RUNTIME_DIR=$MAP_HOME/runtime XDG_DATA_HOME=$MAP_HOME/data \
        MOVRA_TEST_HOME=$MAP_HOME MOVRA_SETTINGS=$(cd "$BUILD_DIR" && pwd)/tests/ui/installation.ini \
        QT_LOGGING_RULES="qml.debug=true" headless "$BIN/tst_qml" -input "bench/$1.qml" \
        2> "$LOGS/${1##*/}.log" | tee "$LOGS/${1##*/}.out"
}
# figure_bench DIR/NAME: its "FIGURE what|value|goal" lines, each with its verdict.
figure_bench() {
    qml_bench "$1" | sed -n 's/.*qml: FIGURE //p' \
        | while IFS='|' read -r what value goal; do
            verdict=$(python3 -c "import re,sys; v, g = (re.findall(r'[0-9.]+', t) for t in sys.argv[1:]); \
print('' if not g else 'met' if float(v[0]) <= float(g[0]) else 'MISSED')" "$value" "$goal")
            figure "$what" "$value" "$goal" "$verdict"
        done
}
map_bench() {
    figure_bench "map/$1"
}
echo "== Map editor with 1,000 locations and 20 roadmaps"
map_bench tst_mapeditorbench
echo "== Map import: a 16384 x 16384 display image declared, 80 x 60 given; 4000 x 3000; 80 x 60"
map_bench tst_mapimportbench

# --- Hostile outside data ------------------------------------------------------
# In-process, one row per case: replies and pictures made to hurt, against the
# application's own readers; then the pages' stalls under a locked database, a
# silent storage host and large map files.
echo "== Hostile outside data"
headless "$BIN/movra-bench-outsidedata" 2> "$LOGS/outsidedata.log" \
    || echo "(the outside-data benchmark: see $LOGS/outsidedata.log)"
qml_bench hostile/tst_guistallbench | sed -n 's/.*qml: ROW //p'
echo "== Users page: 1,000, 3,000 and 6,000 users, stored and from the robot; faces on disk after loads"
figure_bench hostile/tst_usersbench

# --- Central control -------------------------------------------------------------
# The page of the real root window, nine simulated robots added through its
# chooser: their cameras on the in-process media service, then on Janus from
# a process of their own, so that the CPU figure is the page's alone.
echo "== Central control with nine robots, in-process"
headless "$BIN/movra-bench-centralctrl" 2> "$LOGS/centralctrl.log" \
    || echo "(the central-control benchmark: see $LOGS/centralctrl.log)"
echo "== Central control with nine robots through Janus"
with_janus centralctrl "$BIN/movra-bench-centralctrl" --janus "$JANUS_URL" 2> "$LOGS/centralctrl-janus.log" \
    || echo "(the central-control benchmark through Janus: see $LOGS/centralctrl-janus.log)"

# --- Messaging server ----------------------------------------------------------
load_credentials "$WORK/credentials"
XMPP_PORT=$(free_port)
# Hundreds of robots that start in one program may leave some of them silent
# for a minute on a busy machine: no dead-peer pings within the run.
MOVRA_APP_ID=$APP_ID MOVRA_APP_CERTIFICATE=$APP_CERTIFICATE \
    tools/prosody/start-prosody.sh "$WORK/prosody" "$XMPP_PORT" 600 > "$LOGS/prosody.log" 2>&1 &
PROSODY_PID=$!
pids="$pids $PROSODY_PID"

write_settings "$WORK/installation.ini" "$XMPP_PORT"
export MOVRA_SETTINGS="$WORK/installation.ini"

wait_port "$XMPP_PORT" "The messaging server"

echo "== Hostile outside data: stanzas from strangers during command round trips"
"$BIN/movra-bench-hostile" 2> "$LOGS/hostile.log" || echo "(hostile stanzas: see $LOGS/hostile.log)"

# --- With the fleet ------------------------------------------------------------
echo "== Command round trip through the messaging server"
start_fleet $FLEET
"$BIN/movra-bench-roundtrip" --count 500 --limit 60 --robot "Movra.01.000000000001" --company "$COMPANY" \
    2> "$LOGS/roundtrip.log"

echo "== Login with bound robots, $FLEET online"
for bound in 500 2000 4000; do
    seed_home $bound
    goal=""
    [ $bound -eq 2000 ] && goal="--shown-goal 2000"
    # shellcheck disable=SC2086
    in_home headless "$BIN/movra-bench-app" --online $FLEET --label "login, N = $bound bound" $goal \
        2> "$LOGS/login-$bound.log" || echo "(login with $bound bound robots: see $LOGS/login-$bound.log)"
done

echo "== Incoming messages with the robot page open"
seed_home $FLEET
in_home headless "$BIN/movra-bench-app" --online $FLEET --messages 10000 2> "$LOGS/messages.log" \
    | grep -Ev ': (all shown|longest GUI stall)' || true
stop_fleet

# --- Three robots --------------------------------------------------------------
start_fleet 3

echo "== Idle CPU and memory of the application, three robots online"
seed_home 3
# shellcheck disable=SC2016
in_home headless sh -c 'echo $$ > "$0"; exec "$1"' "$WORK/movra.pid" "$BIN/movra" > "$LOGS/idle.log" 2>&1 &
IDLE_PID=$!
pids="$pids $IDLE_PID"
sleep 10
APP_PID=$(cat "$WORK/movra.pid" 2>/dev/null || true)
if [ -z "$APP_PID" ] || ! kill -0 "$APP_PID" 2>/dev/null; then
    echo "(the application did not start: see $LOGS/idle.log)"
    exit 1
fi
before=$(cpu_ticks "$APP_PID")
sleep 10
after=$(cpu_ticks "$APP_PID")
percent=$(python3 -c "print(f'{100 * ($after - $before) / $(getconf CLK_TCK) / 10:.1f}')")
figure "idle CPU, 10 s after start" "$percent %" "<= 5 % of a core" \
    "$(python3 -c "print('met' if $percent <= 5 else 'MISSED')")"
rss=$(awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$APP_PID/status")
figure "resident memory of the application" "$rss MiB" "<= 150 MB" \
    "$(python3 -c "print('met' if $rss * 1.048576 <= 150 else 'MISSED')")"
kill "$APP_PID"
wait "$IDLE_PID" || true

echo "== Start-up to first frame, three robots online"
for run in 1 2 3 4; do
    seed_home 3
    [ $run -eq 1 ] && label="first start" || label="warm start $((run - 1))"
    # The clock starts just before the program does, once the X server runs.
    # shellcheck disable=SC2016
    in_home headless sh -c 'MOVRA_BENCH_LAUNCH_NS=$(date +%s%N) exec "$@"' sh \
        "$BIN/movra-bench-app" --online 3 --first-frame --label "$label" 2> "$LOGS/startup-$run.log" \
        | grep -Ev ': (all shown|longest GUI stall)' || true
done
stop_fleet

# --- Sync page -------------------------------------------------------------------
# In-process: its own loopback messaging, simulated robots and object store.
echo "== Sync page: 50 simulated robots, nine items each, robots answering after 500 ms"
cmake --build "$BUILD_DIR" -j4 --target movra-bench-sync
headless "$BIN/movra-bench-sync" --robots 50 --reply-delay 500 2> "$LOGS/sync.log" \
    || echo "(the sync benchmark: see $LOGS/sync.log)"

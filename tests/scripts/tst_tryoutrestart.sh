#!/bin/sh
# tst_tryoutrestart.sh <source dir> <bin dir>
# The try-out started twice on one data folder: the object store answers at
# the same address (what was synced names it), and the robots keep what was
# synced to them in the data folder. What it seeds is the user's alone. A stand-in application records the
# store's address and the robots' state folder.
set -eu
src=$1
bin=$2
work=$(mktemp -d /tmp/movra-tryoutrestart.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/build/bin" "$work/home"
for tool in movra-rest-sim movra-objstore-sim movra-robot-sim movra-try-samples; do
    ln -s "$bin/$tool" "$work/build/bin/$tool"
done
cat > "$work/build/bin/movra" <<'APP'
#!/bin/sh
base=$(sed -n 's/^contentDeliveryBaseUrl=//p' "$MOVRA_SETTINGS")
echo "$base" >> "$MOVRA_TRY_HOME/bases"
tr '\0' '\n' < "/proc/$(cat "$MOVRA_TRY_HOME/run/robots.pid")/cmdline" | grep -A1 -x -e --state | tail -1 \
    > "$MOVRA_TRY_HOME/state.folder"
APP
chmod +x "$work/build/bin/movra"

run() {
    env MOVRA_NO_USERNS=1 MOVRA_NO_MEDIA_INTERFACE=1 MOVRA_BUILD_DIR="$work/build" MOVRA_TRY_HOME="$work/home" \
        HOME="$work/home" "$src/scripts/try-movra.sh" > "$work/out" 2> "$work/err" \
        || fail "the try-out failed: $(tail -5 "$work/err")"
}
umask 022
run
run

[ "$(sort -u "$work/home/bases" | wc -l)" = 1 ] || fail "the store moved: $(cat "$work/home/bases")"
[ "$(cat "$work/home/state.folder")" = "$work/home/robots" ] \
    || fail "the robots keep their state in '$(cat "$work/home/state.folder")'"
# The data root is owner-only; the seeded database is no exception.
shared=$(find "$work/home/config/movra/Databases" -type f -perm /077)
[ -z "$shared" ] || fail "readable by others: $shared"
echo "PASS"

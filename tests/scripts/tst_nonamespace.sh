#!/bin/sh
# tst_nonamespace.sh <source dir> <bin dir>
# Where user namespaces are refused (forced with MOVRA_NO_USERNS=1), and where
# the machine also has no interface but loopback (MOVRA_NO_MEDIA_INTERFACE=1):
# the try-out points Janus, the robots and the application at an interface of
# this machine, or says in one line that it uses the in-process media backend;
# the Janus test reports itself skipped with its reason, never passed. The
# try-out runs its real services; a stand-in application records the media
# settings it was given and whether Janus answers there.
set -eu
src=$1
bin=$2
work=$(mktemp -d /tmp/movra-nonamespace.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/build/bin"
for tool in movra-rest-sim movra-objstore-sim movra-robot-sim movra-try-samples; do
    ln -s "$bin/$tool" "$work/build/bin/$tool"
done
cat > "$work/build/bin/movra" <<'APP'
#!/bin/sh
sed -n '/^\[media\]/,/^$/p' "$MOVRA_SETTINGS" | grep -v -i -e secret -e appCertificate > "$MOVRA_TRY_HOME/media.ini"
url=$(sed -n 's/^janusUrl=//p' "$MOVRA_SETTINGS")
[ -z "$url" ] || python3 - "$url" > "$MOVRA_TRY_HOME/janus.answer" <<'PY'
import sys, time, urllib.parse, socket
u = urllib.parse.urlparse(sys.argv[1])
for _ in range(100):
    try:
        socket.create_connection((u.hostname, u.port), 1).close()
        print("answers")
        break
    except OSError:
        time.sleep(0.1)
PY
APP
chmod +x "$work/build/bin/movra"

# try_out NAME ENV...: runs the try-out with the environment given, in the
# background; its exit status goes to NAME/status.
try_out() {
    name=$1
    shift
    mkdir -p "$work/$name"
    (env "$@" MOVRA_BUILD_DIR="$work/build" MOVRA_TRY_HOME="$work/$name" HOME="$work/$name" \
         "$src/scripts/try-movra.sh" > "$work/$name/out" 2> "$work/$name/err"; echo $? > "$work/$name/status") &
}
finished() {
    [ "$(cat "$work/$1/status")" = 0 ] || fail "$1: the try-out failed: $(tail -5 "$work/$1/err")"
}

address=$(ip -4 -o addr show scope global 2>/dev/null | awk '{ sub("/.*", "", $4); print $4; exit }')
try_out none MOVRA_NO_USERNS=1 MOVRA_NO_MEDIA_INTERFACE=1
[ -z "$address" ] || try_out interface MOVRA_NO_USERNS=1
wait

# Neither a namespace nor an interface: one line, and the in-process backend.
finished none
[ "$(grep -c . "$work/none/err")" = 1 ] || fail "none: not one line: $(cat "$work/none/err")"
grep -q "in-process media backend" "$work/none/err" || fail "none: $(cat "$work/none/err")"
grep -qx "backend=loopback" "$work/none/media.ini" || fail "none: $(cat "$work/none/media.ini")"
! grep -q janusUrl "$work/none/media.ini" || fail "none: a Janus URL"

out=$(MOVRA_NO_USERNS=1 MOVRA_NO_MEDIA_INTERFACE=1 QT_QPA_PLATFORM=offscreen \
      "$src/tools/janus/private-network.sh" "$bin/tst_janusvideo" 2>&1) && status=0 || status=$?
[ "$status" = 77 ] || fail "the Janus test ended with $status, not skipped: $out"
echo "$out" | grep -q "SKIP.*no network interface but loopback" || fail "the Janus test gave no reason: $out"

# No namespace, but an interface: everything on its address.
if [ -z "$address" ]; then
    echo "this machine has no interface but loopback: the interface case is not tried"
    exit 77
fi
finished interface
grep -q "^janusUrl=http://$address:[0-9]*/janus$" "$work/interface/media.ini" \
    || fail "interface: $(cat "$work/interface/media.ini")"
grep -qx answers "$work/interface/janus.answer" || fail "interface: Janus does not answer on $address"
! grep -q "in-process" "$work/interface/err" || fail "interface: $(cat "$work/interface/err")"
echo "PASS"

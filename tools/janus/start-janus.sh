#!/bin/sh
# start-janus.sh <dir> <port> [rtp-ports [address]]
# Runs a private Janus (HTTP API and VideoRoom) in the foreground on
# <address>:<port> (127.0.0.1 by default), with its configuration made from
# this folder under <dir> and media on the UDP ports <rtp-ports> (a range
# "low-high", 20000-20999 by default). Needs MOVRA_JANUS_SECRET, the token
# secret of the installation (the application's media/janusTokenSecret); the
# rooms' admin key is derived from it. Stop it with SIGTERM.
#
# Janus gathers no ICE candidates on a loopback interface: on one machine it
# needs <address> on an interface that is not one (as the tests' private
# network namespace sets up), else it offers the machine's other addresses.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 <dir> <port> [rtp-ports [address]]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
: "${MOVRA_JANUS_SECRET:?MOVRA_JANUS_SECRET is not set}"
case $MOVRA_JANUS_SECRET in
    *[!A-Za-z0-9._~-]*) echo "MOVRA_JANUS_SECRET: letters, digits and . _ ~ - only" >&2; exit 2 ;;
esac
lib=$(dirname "$(dpkg -L janus 2>/dev/null | grep -m1 '/janus/plugins/libjanus_videoroom.so$')" 2>/dev/null || true)
[ -n "$lib" ] && [ -d "$lib" ] || lib=/usr/lib/x86_64-linux-gnu/janus/plugins
umask 077
mkdir -p "$1"
dir=$(cd "$1" && pwd)
rm -rf "$dir/etc" "$dir/plugins" "$dir/transports" "$dir/none"
mkdir -p "$dir/etc" "$dir/plugins" "$dir/transports" "$dir/none"
ln -s "$lib/libjanus_videoroom.so" "$dir/plugins/"
ln -s "$lib/../transports/libjanus_http.so" "$dir/transports/"
admin_key=$(MOVRA_JANUS_SECRET=$MOVRA_JANUS_SECRET python3 -c '
import base64, hashlib, hmac, os
print(base64.b64encode(hmac.new(os.environ["MOVRA_JANUS_SECRET"].encode(), b"janus.plugin.videoroom,admin",
                                hashlib.sha1).digest()).decode())')
for file in janus.jcfg janus.transport.http.jcfg janus.plugin.videoroom.jcfg; do
    sed -e "s|@DIR@|$dir|g" -e "s|@PORT@|$2|g" -e "s|@RTP_PORTS@|${3:-20000-20999}|g" \
        -e "s|@ADDRESS@|${4:-127.0.0.1}|g" -e "s|@SECRET@|$MOVRA_JANUS_SECRET|g" \
        -e "s|@ADMIN_KEY@|$admin_key|g" "$here/$file" > "$dir/etc/$file"
done
exec janus -F "$dir/etc" -C "$dir/etc/janus.jcfg"

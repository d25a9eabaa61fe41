#!/bin/sh
# start-prosody.sh <dir> <port> [read-timeout-seconds]
# Runs a private Prosody in the foreground on 127.0.0.1:<port>, with its
# configuration from this folder and its state (pidfile, data, log) under <dir>.
# Needs MOVRA_APP_ID and MOVRA_APP_CERTIFICATE (the tokens' credentials);
# MOVRA_XMPP_DOMAIN chooses the domain (default movra.test, channels on
# channels.<domain>); MOVRA_PROSODY_LENIENT=1 turns off the stanza bounds of
# mod_movra_limits, for tests of the clients' own defences. Stop it by the pid
# in <dir>/prosody.pid.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 <dir> <port> [read-timeout-seconds]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
: "${MOVRA_APP_ID:?MOVRA_APP_ID is not set}"
: "${MOVRA_APP_CERTIFICATE:?MOVRA_APP_CERTIFICATE is not set}"
mkdir -p "$1/data" "$1/certs"
MOVRA_PROSODY_DIR=$(cd "$1" && pwd)
MOVRA_PROSODY_PORT=$2
MOVRA_PROSODY_READ_TIMEOUT=${3:-30}
MOVRA_PROSODY_MODULES=$here/modules
export MOVRA_PROSODY_DIR MOVRA_PROSODY_PORT MOVRA_PROSODY_READ_TIMEOUT MOVRA_PROSODY_MODULES
exec prosody -F --config "$here/prosody.cfg.lua"

#!/bin/sh
# private-network.sh <command> [args...]
# Runs the command in a network namespace of its own (user namespace mapped to
# root, so any user may), where only "lo" and a veth pair exist and the veth
# end holds 127.0.0.1 too: Janus gathers no ICE candidates on a loopback
# interface, and here it finds 127.0.0.1 on one that is not. Nothing the
# command starts can reach beyond this namespace.
set -eu
if [ "${MOVRA_PRIVATE_NETWORK:-}" != 1 ]; then
    MOVRA_PRIVATE_NETWORK=1 exec unshare -rn "$0" "$@"
fi
ip link set lo up
ip link add movra0 type veth peer name movra1
ip addr add 127.0.0.1/32 dev movra0
ip link set movra0 up
ip link set movra1 up
exec "$@"

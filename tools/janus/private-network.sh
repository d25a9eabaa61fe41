#!/bin/sh
# private-network.sh <command> [args...]
# Runs the command where a Janus on this machine can offer media to clients
# on this machine, and tells it in MOVRA_MEDIA_ADDRESS the address for Janus
# and its clients (start-janus.sh's <address>, the host of the Janus URL):
# - in a network namespace of its own (user namespace mapped to root, so any
#   user may), where only "lo" and a veth pair exist and the veth end holds
#   127.0.0.1 too: Janus gathers no candidates on a loopback interface, and
#   here it finds 127.0.0.1 on one that is not. Nothing the command starts can
#   reach beyond this namespace. MOVRA_MEDIA_ADDRESS is 127.0.0.1.
# - where user namespaces are refused (a chroot, a container with the default
#   seccomp profile): here, with MOVRA_MEDIA_ADDRESS a non-loopback IPv4
#   address of this machine.
# - with no such address either: here, with MOVRA_MEDIA_ADDRESS empty. Janus
#   cannot offer media; the command decides what to do without it.
# MOVRA_NO_USERNS=1 acts as if the namespace were refused, and
# MOVRA_NO_MEDIA_INTERFACE=1 as if the machine had no such address.
set -eu
if [ "${MOVRA_PRIVATE_NETWORK:-}" != 1 ]; then
    if [ "${MOVRA_NO_USERNS:-}" = 1 ]; then
        why="MOVRA_NO_USERNS=1"
    elif why=$(unshare -rn true 2>&1); then
        MOVRA_PRIVATE_NETWORK=1 exec unshare -rn "$0" "$@"
    fi
    address=""
    if [ "${MOVRA_NO_MEDIA_INTERFACE:-}" != 1 ]; then
        address=$(ip -4 -o addr show scope global 2>/dev/null | awk '{ sub("/.*", "", $4); print $4; exit }')
    fi
    # Without an address the command says what it does instead.
    [ -z "$address" ] || echo "No network namespace (${why:-refused}): Janus offers media on $address." >&2
    MOVRA_MEDIA_ADDRESS=$address exec "$@"
fi
ip link set lo up
ip link add movra0 type veth peer name movra1
ip addr add 127.0.0.1/32 dev movra0
ip link set movra0 up
ip link set movra1 up
MOVRA_MEDIA_ADDRESS=127.0.0.1 exec "$@"

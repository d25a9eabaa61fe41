# Shared by the scripts that run the system on this machine (try-movra.sh,
# run-benchmarks.sh); sourced, not run.

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# wait_port PORT NAME: waits until something listens on the loopback port (at
# most 10 s); else says NAME did not start and exits.
wait_port() {
    i=0
    until python3 -c "import socket; socket.create_connection(('127.0.0.1', $1), 1)" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 100 ] || { echo "$2 did not start" >&2; exit 1; }
        sleep 0.1
    done
}

# Sets APP_ID, APP_CERTIFICATE and JANUS_SECRET from the file, which is made
# (owner-only) with fresh random values when it does not exist; a file from
# before Janus gets its secret added.
load_credentials() {
    if [ ! -f "$1" ]; then
        (umask 077; python3 -c 'import secrets; print(secrets.token_hex(16)); print(secrets.token_hex(16))' \
            > "$1")
    fi
    if [ -z "$(sed -n 3p "$1")" ]; then
        python3 -c 'import secrets; print(secrets.token_hex(24))' >> "$1"
    fi
    APP_ID=$(sed -n 1p "$1")
    APP_CERTIFICATE=$(sed -n 2p "$1")
    JANUS_SECRET=$(sed -n 3p "$1")
}

# write_settings FILE XMPP_PORT [REST_URL [MEDIA]]: an owner-only
# installation settings file for the local messaging server (and REST
# service, and media: a Janus URL, or "in-process" for the in-process backend).
write_settings() {
    (umask 077; {
        printf '[media]\nappId=%s\nappCertificate=%s\n' "$APP_ID" "$APP_CERTIFICATE"
        case ${4:-} in
            "") ;;
            in-process) printf 'backend=loopback\n' ;;
            *) printf 'backend=janus\njanusUrl=%s\njanusTokenSecret=%s\n' "$4" "$JANUS_SECRET" ;;
        esac
        printf '\n'
        printf '[messaging]\nbackend=xmpp\nhost=127.0.0.1\nport=%s\ndomain=movra.test\nroomService=channels.movra.test\n\n' "$2"
        if [ -n "${3:-}" ]; then
            printf '[rest]\ndefaultBaseUrl=%s\n\n' "$3"
        fi
        # An address, not a name: in the try-out's private network namespace
        # the resolver cannot answer even for localhost.
        printf '[network]\nreachabilityHost=127.0.0.1\n'
    } > "$1")
}

# write_storage_settings FILE KEYS_FILE [STORE_URL]: appends the storage
# settings of the local object store (bucket and keys, made once into
# KEYS_FILE, owner-only; hosts and delivery base when the URL is known).
write_storage_settings() {
    if [ ! -f "$2" ]; then
        (umask 077; python3 -c 'import secrets; print(secrets.token_hex(20)); print(secrets.token_hex(20))' \
            > "$2")
    fi
    {
        printf '\n[storage]\nbucket=movra-try\naccessKey=%s\nsecretKey=%s\n' "$(sed -n 1p "$2")" "$(sed -n 2p "$2")"
        if [ -n "${3:-}" ]; then
            printf 'uploadHost=%s\nmanagementHost=%s\ncontentDeliveryBaseUrl=%s/\n' "$3" "$3" "$3"
        fi
    } >> "$1"
}

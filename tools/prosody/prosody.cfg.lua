-- A private Prosody for tests and for trying the application on one machine.
-- Loopback only, no TLS, no server-to-server. start-prosody.sh sets the values
-- read here from the environment; the state lives in MOVRA_PROSODY_DIR.

local dir = ENV_MOVRA_PROSODY_DIR
local domain = ENV_MOVRA_XMPP_DOMAIN or "movra.test"

run_as_root = true
daemonize = false
pidfile = dir .. "/prosody.pid"
data_path = dir .. "/data"
certificates = dir .. "/certs"
plugin_paths = { ENV_MOVRA_PROSODY_MODULES }
log = {
    { levels = { min = "warn" }, to = "console" };
    { levels = { min = "info" }, to = "file", filename = dir .. "/prosody.log" };
}
storage = "memory"

c2s_ports = { tonumber(ENV_MOVRA_PROSODY_PORT) }
c2s_interfaces = { "127.0.0.1" }
s2s_ports = {}
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
allow_registration = false

-- Dead peers: a client silent for read_timeout seconds is pinged and dropped
-- at the next timeout (mod_movra_ping), so it leaves its channel within about
-- twice this time instead of half an hour.
-- nagle = false: a command and its reply are small single writes; with Nagle's
-- algorithm each waited for the peer's delayed acknowledgement (~40 ms).
network_settings = {
    read_timeout = tonumber(ENV_MOVRA_PROSODY_READ_TIMEOUT or "30");
    nagle = false;
}

-- The incremental collector paused the server every twenty-odd round trips
-- (p99 ~15 ms); the generational one keeps the tail near the median.
gc = { mode = "generational" }

modules_enabled = { "saslauth", "roster", "disco", "ping", "posix", "movra_ping", "movra_limits" }
-- No offline storage: a message to an account that is not connected bounces,
-- so a stale command never runs when a robot comes back.
modules_disabled = { "offline", "s2s", "register" }

-- Tests of the clients' own defences turn off the stanza bounds (mod_movra_limits).
movra_stanza_limits = ENV_MOVRA_PROSODY_LENIENT ~= "1"
-- Expat from 2.6 (and Debian 12's 2.5.0-1+deb12u5) parses a token it could not
-- finish again only once the bytes after its start have doubled, and Prosody
-- counts the bytes it holds against the stanza size limit: a stanza crowded up
-- to the limit (start tags of 200 KB) got its sender cut off before it was
-- parsed. The lenient server takes up to four times the limit of bytes held,
-- so such a stanza reaches the clients (256 KB is Prosody's default).
if ENV_MOVRA_PROSODY_LENIENT == "1" then
    c2s_stanza_size_limit = 4 * 256 * 1024
end

movra_app_id = ENV_MOVRA_APP_ID
movra_app_certificate = ENV_MOVRA_APP_CERTIFICATE

VirtualHost(domain)
    authentication = "movra"

-- Company channels. No history, so joining never replays old calls or statuses.
Component("channels." .. domain) "muc"
    modules_enabled = { "movra_channel" }
    muc_room_locking = false
    restrict_room_creation = false
    muc_room_default_history_length = 0
    max_history_messages = 0
    muc_tombstones = false

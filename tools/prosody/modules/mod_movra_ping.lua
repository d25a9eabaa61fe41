-- Drops clients that stopped answering. On a read timeout the client is pinged;
-- if the next timeout comes before its answer, the connection is closed and the
-- client leaves its channels like one that disconnected.

local st = require "util.stanza";
local new_id = require "util.id".short;

local read_timeout = (module:get_option("network_settings") or {}).read_timeout or 840;

module:hook("c2s-read-timeout", function (event)
	local session = event.session;
	if not session.full_jid then return; end -- not logged in yet: default keepalive
	if session.movra_ping then
		module:log("info", "Closing %s: no answer to ping", session.full_jid);
		return false;
	end
	local ping_id = new_id();
	session.movra_ping = ping_id;
	local function answered()
		if session.movra_ping == ping_id then session.movra_ping = nil; end
	end
	module:send_iq(st.iq({ type = "get", from = module.host, to = session.full_jid, id = ping_id })
		:tag("ping", { xmlns = "urn:xmpp:ping" }), nil, 2 * read_timeout)
		:next(answered, function (err)
			-- An error reply is an answer too; our own timeout is not.
			if err.condition ~= "remote-server-timeout" then answered(); end
		end);
	return true;
end, 1);

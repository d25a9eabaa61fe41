-- In a company channel the nickname is the occupant's exact account, so the
-- member list and its joins and leaves name the real accounts.

local st = require "util.stanza";
local jid_resource = require "util.jid".resource;

local function refuse(event, nick)
	local account = event.origin and event.origin.movra_account;
	if account and account == nick then return; end
	-- Clients recognise a refused join by the MUC element in the error.
	event.origin.send(st.error_reply(event.stanza, "cancel", "not-acceptable",
		"The nickname must be your account", event.room.jid):up()
		:tag("x", { xmlns = "http://jabber.org/protocol/muc" }));
	return true;
end

module:hook("muc-occupant-pre-join", function (event)
	return refuse(event, jid_resource(event.occupant.nick));
end, 10);

module:hook("muc-occupant-pre-change", function (event)
	return refuse(event, jid_resource(event.dest_occupant.nick));
end, 10);

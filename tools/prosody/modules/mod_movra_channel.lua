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

-- Robots hear only operators in their channel. Every presence and broadcast of
-- every robot reaching every other robot made a fleet's start quadratic
-- (500 robots: a minute and 650 MB in the simulator) and told robots nothing
-- they use. Operators ("PC_" accounts) still hear everyone, and everyone
-- hears itself.
local jid_bare = require "util.jid".bare;
local room_mt = module:depends("muc").room_mt;

local function is_operator(account)
	return account ~= nil and account:sub(1, 3) == "PC_";
end

local function concerns(recipient, subject)
	return recipient == subject or is_operator(recipient) or is_operator(subject);
end

local route_to_occupant = room_mt.route_to_occupant;
local send_occupant_list = room_mt.send_occupant_list;

function room_mt:route_to_occupant(occupant, stanza)
	if stanza.name == "presence" or stanza.attr.type == "groupchat" then
		if not concerns(jid_resource(occupant.nick), jid_resource(stanza.attr.from)) then return; end
	end
	return route_to_occupant(self, occupant, stanza);
end

-- The member list a newcomer gets.
function room_mt:send_occupant_list(to, filter)
	local recipient, to_bare = jid_resource(to), jid_bare(to);
	return send_occupant_list(self, to, function (occupant_jid, occupant)
		if filter and not filter(occupant_jid, occupant) then return false; end
		return (occupant and occupant.bare_jid == to_bare) or concerns(recipient, jid_resource(occupant_jid));
	end);
end

function module.unload()
	room_mt.route_to_occupant = route_to_occupant;
	room_mt.send_occupant_list = send_occupant_list;
end

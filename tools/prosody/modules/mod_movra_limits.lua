-- Refuses stanzas nested deeper than movra_max_stanza_depth (the stanza itself
-- is level 1): clients build stanzas into trees by recursion, and one message
-- thousands of levels deep from any account could crash or stall every client
-- it reaches. The sender's stream is closed; the stanza goes nowhere.

module:set_global();

local filters = require "util.filters";

local max_depth = module:get_option_number("movra_max_stanza_depth", 32);

-- Depth up to max_depth + 1, without recursion: enough to tell.
local function too_deep(stanza)
	local stack = { { stanza, 0 } };
	while #stack > 0 do
		local top = stack[#stack];
		local tags = top[1].tags;
		top[2] = top[2] + 1;
		local child = tags and tags[top[2]];
		if child then
			if #stack + 1 > max_depth then return true; end
			stack[#stack + 1] = { child, 0 };
		else
			stack[#stack] = nil;
		end
	end
	return false;
end

local function check_depth(stanza, session)
	if too_deep(stanza) then
		session.log("warn", "Closing the stream: stanza deeper than %d levels", max_depth);
		session:close({ condition = "policy-violation", text = "Stanza nested too deeply" });
		return nil;
	end
	return stanza;
end

local function add_depth_filter(session)
	filters.add_filter(session, "stanzas/in", check_depth, 1000);
end

filters.add_filter_hook(add_depth_filter);

function module.unload()
	filters.remove_filter_hook(add_depth_filter);
end

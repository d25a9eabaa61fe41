-- Refuses stanzas whose shape makes parsing them costly, before the server
-- parses them: clients build each stanza into a tree, by recursion and at a
-- cost that grows faster than the stanza (one message of 10,000 attributes
-- held a client's messaging thread half a minute), and the server's own
-- parser took a third of a second over 60,000 empty elements. The raw bytes
-- of each client stream are read as they arrive, counting per stanza what
-- that cost grows with; past a bound the sender's stream is closed, as for
-- depth before, and nothing of the stanza is parsed or routed: our clients
-- never send such a stanza, so its sender is broken or hostile. The clients
-- apply the same bounds to what reaches them (XmlStanzaGuard), where they
-- drop the stanza and keep the session: the server's stream is theirs.
--
-- Markup is recognised only as far as the bounds need (tags, quoted attribute
-- values, comments, CDATA, instructions); well-formedness stays the parser's
-- business.

module:set_global();

local filters = require "util.filters";

local byte, find = string.byte, string.find;

-- The stanza itself is level 1.
local max_depth = module:get_option_number("movra_max_stanza_depth", 32);
-- Tests of the clients' own defences turn the bounds off.
local enforce = module:get_option_boolean("movra_stanza_limits", true);

-- The stanzas of this system are small in shape however long their text: a
-- command or report, however large, is JSON in one body. The busiest is the
-- channel's answer to the discovery query of a join: 30 elements, 42
-- attributes, 5 namespace declarations; no element carries more than 5
-- attributes. Each bound leaves three times that or more, and the clients
-- apply the same.
local max_attributes_per_element = 32;
-- A client's tree costs more per attribute the more the stanza holds:
-- 4,000 of them (128 elements of 32) took 30 ms per copy.
local max_attributes_per_stanza = 128;
-- Elements, comments, CDATA sections and instructions, the stanza included:
-- each is a node of the tree.
local max_elements_per_stanza = 128;
-- "xmlns" and "xmlns:p", one per extension.
local max_namespace_declarations = 32;
-- As written, references included: the longest value we carry is a full JID,
-- at most 3,071 bytes, which escaping may double.
local max_attribute_value_bytes = 8192;

local LT, GT, SLASH, QUESTION, BANG, EQUALS = byte("<>/?!=", 1, 6);
local DQUOTE, SQUOTE, DASH, BRACKET = byte("\"'-]", 1, 4);
local stream_name = "stream:stream";
local xmlns_prefix = "xmlns:";
local comment_start, cdata_start = "--", "[CDATA[";

local TEXT, OPEN, NAME, TAG, QUOTED, END_TAG, MARKUP, COMMENT, CDATA, DECLARATION, INSTRUCTION =
	1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11;

local function is_space(c)
	return c == 32 or c == 9 or c == 10 or c == 13;
end

local function new_reader()
	return {
		lex = TEXT,
		open = 0,            -- open elements, the stream element included
		in_stanza = false,
		holding = false,     -- markup at stanza level, not yet known to open a stanza
		name_len = 0, name_is_stream = false,
		attr_name_len = 0, attr_name_is_xmlns = false,
		quote = nil, value_bytes = 0,
		markup_len = 0, markup_is_comment = false, markup_is_cdata = false,
		prev = 0, prev2 = 0,
		elements = 0, attributes = 0, namespaces = 0, element_attributes = 0,
		refused = false,
	};
end

local function stanza_done(r)
	r.in_stanza, r.holding = false, false;
	r.elements, r.attributes, r.namespaces = 0, 0, 0;
end

local function counting(r)
	return r.in_stanza or r.holding;
end

-- A restarted stream's header comes where a stanza could: its attributes are no stanza's.
local function counting_attributes(r)
	return counting(r) and not (r.name_is_stream and r.name_len == #stream_name);
end

-- Returns the name of the bound passed and its value, or nil.
local function start_tag_done(r)
	r.lex = TEXT;
	local empty = r.prev == SLASH;
	if r.name_is_stream and r.name_len == #stream_name and not empty then
		r.open = 1;
		stanza_done(r);
		return;
	end
	if r.open == 1 and not r.in_stanza then
		r.in_stanza, r.holding = true, false;
	end
	if r.in_stanza and r.open > max_depth then
		return "movra_max_stanza_depth", max_depth;
	end
	if empty then
		if r.open == 1 then stanza_done(r); end
		return;
	end
	r.open = r.open + 1;
end

local function end_tag_done(r)
	r.lex = TEXT;
	if r.open > 0 then r.open = r.open - 1; end
	if r.open <= 1 then stanza_done(r); end
end

local function other_markup_done(r)
	r.lex = TEXT;
	if not r.in_stanza then stanza_done(r); end
end

local function count_node(r)
	if not counting(r) then return; end
	r.elements = r.elements + 1;
	if r.elements > max_elements_per_stanza then
		return "max_elements_per_stanza", max_elements_per_stanza;
	end
end

-- In a start tag each '=' outside quotes ends an attribute's name.
local function count_attribute(r)
	local len = r.attr_name_len;
	local declaration = r.attr_name_is_xmlns and (len == #xmlns_prefix - 1 or len > #xmlns_prefix);
	r.attr_name_len = 0;
	if not counting_attributes(r) then return; end
	r.element_attributes = r.element_attributes + 1;
	r.attributes = r.attributes + 1;
	if r.element_attributes > max_attributes_per_element then
		return "max_attributes_per_element", max_attributes_per_element;
	elseif r.attributes > max_attributes_per_stanza then
		return "max_attributes_per_stanza", max_attributes_per_stanza;
	elseif declaration then
		r.namespaces = r.namespaces + 1;
		if r.namespaces > max_namespace_declarations then
			return "max_namespace_declarations", max_namespace_declarations;
		end
	end
end

-- One byte of markup; returns the bound passed, if any.
local function step(r, c)
	local lex = r.lex;
	if lex == OPEN then
		r.prev, r.prev2 = 0, 0;
		if c == SLASH then
			r.lex = END_TAG;
			return;
		end
		if c == QUESTION then
			r.lex = INSTRUCTION;
		elseif c == BANG then
			r.lex, r.markup_len, r.markup_is_comment, r.markup_is_cdata = MARKUP, 0, true, true;
		else
			r.lex, r.name_len, r.element_attributes = NAME, 1, 0;
			r.name_is_stream = c == byte(stream_name, 1);
		end
		return count_node(r);
	elseif lex == NAME then
		if c == GT then
			r.prev = c;
			return start_tag_done(r);
		elseif c == SLASH or is_space(c) then
			r.lex, r.attr_name_len = TAG, 0;
		else
			r.name_len = r.name_len + 1;
			r.name_is_stream = r.name_is_stream and c == byte(stream_name, r.name_len);
		end
		r.prev = c;
	elseif lex == TAG then
		if c == GT then
			return start_tag_done(r);
		elseif c == DQUOTE or c == SQUOTE then
			r.lex, r.quote, r.value_bytes = QUOTED, c == DQUOTE and "\"" or "'", 0;
		elseif c == EQUALS then
			local bound, value = count_attribute(r);
			if bound then return bound, value; end
		elseif c ~= SLASH and not is_space(c) then
			local len = r.attr_name_len + 1;
			r.attr_name_len = len;
			if len == 1 then r.attr_name_is_xmlns = true; end
			if len <= #xmlns_prefix then
				r.attr_name_is_xmlns = r.attr_name_is_xmlns and c == byte(xmlns_prefix, len);
			end
		end
		r.prev = c;
	elseif lex == END_TAG then
		if c == GT then end_tag_done(r); end
	elseif lex == MARKUP then
		local len = r.markup_len + 1;
		r.markup_len = len;
		r.markup_is_comment = r.markup_is_comment and c == byte(comment_start, len);
		r.markup_is_cdata = r.markup_is_cdata and c == byte(cdata_start, len);
		if r.markup_is_comment and len == #comment_start then
			r.lex = COMMENT;
		elseif r.markup_is_cdata and len == #cdata_start then
			r.lex = CDATA;
		elseif not r.markup_is_comment and not r.markup_is_cdata then
			r.lex = DECLARATION;
			if c == GT then other_markup_done(r); end
		end
	elseif lex == COMMENT or lex == CDATA then
		local closing = lex == COMMENT and DASH or BRACKET;
		if c == GT and r.prev == closing and r.prev2 == closing then
			other_markup_done(r);
		end
		r.prev2, r.prev = r.prev, c;
	elseif lex == DECLARATION then
		if c == GT then other_markup_done(r); end
	elseif lex == INSTRUCTION then
		if c == GT and r.prev == QUESTION then other_markup_done(r); end
		r.prev = c;
	end
end

-- Reads a chunk of the stream; returns the bound passed, if any. Text and
-- attribute values are skipped with a search, markup is read byte by byte.
local function read(r, data)
	local i, n = 1, #data;
	while i <= n do
		local lex = r.lex;
		if lex == TEXT then
			local lt = find(data, "<", i, true);
			if not lt then return; end
			-- Markup at stanza level may open a stanza.
			r.holding = r.open == 1 and not r.in_stanza;
			r.lex = OPEN;
			i = lt + 1;
		elseif lex == QUOTED then
			local q = find(data, r.quote, i, true);
			r.value_bytes = r.value_bytes + (q or n + 1) - i;
			if r.value_bytes > max_attribute_value_bytes and counting_attributes(r) then
				return "max_attribute_value_bytes", max_attribute_value_bytes;
			end
			if not q then return; end
			r.lex, r.attr_name_len = TAG, 0;
			r.prev = byte(data, q);
			i = q + 1;
		else
			local bound, value = step(r, byte(data, i));
			if bound then return bound, value; end
			i = i + 1;
		end
	end
end

local function add_reader(session)
	local r = new_reader();
	filters.add_filter(session, "bytes/in", function (data)
		if r.refused then return nil; end
		local bound, value = read(r, data);
		if not bound then return data; end
		r.refused = true;
		session.log("warn", "Closing the stream: stanza past %s (%d)", bound, value);
		session:close({ condition = "policy-violation", text = "Stanza too complex" });
		return nil;
	end, 1000);
end

if enforce then
	filters.add_filter_hook(add_reader);
end

function module.unload()
	if enforce then
		filters.remove_filter_hook(add_reader);
	end
end

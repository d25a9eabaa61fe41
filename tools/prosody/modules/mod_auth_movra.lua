-- Login with the application's signaling token as password:
--   "1:" appId ":" expiry ":" MD5(account .. appId .. certificate .. expiry) in upper-case hex.
-- The account is checked with its exact letter case (the digest covers it), and
-- the session remembers that exact account for resource binding and channels.

local new_sasl = require "util.sasl".new;
local hashes = require "util.hashes";
local nodeprep = require "util.encodings".stringprep.nodeprep;

-- The application makes tokens that expire 365 days after the login; one that
-- claims more was not made by it. The allowance covers clocks that are off by
-- up to a day (a wrong time zone on a machine whose clock keeps local time).
local token_lifetime = 365 * 24 * 3600;
local clock_allowance = 24 * 3600;

local app_id = module:get_option_string("movra_app_id", "");
local certificate = module:get_option_string("movra_app_certificate", "");

if app_id == "" or certificate == "" then
	module:log("error", "movra_app_id and movra_app_certificate must be set; every login will be refused");
end

local function token_valid(account, token)
	if app_id == "" or certificate == "" then return false; end
	local id, expiry, digest = token:match("^1:(%x+):([1-9]%d*):(%x+)$");
	if not id or not hashes.equals(id, app_id) then return false; end
	local expires = tonumber(expiry);
	local now = os.time();
	if not expires or expires <= now or expires > now + token_lifetime + clock_allowance then return false; end
	local expected = hashes.md5(account .. app_id .. certificate .. expiry, true):upper();
	return hashes.equals(expected, digest);
end

local provider = {};

function provider.test_password(username, password)
	return token_valid(username, password) or nil;
end

function provider.get_password()
	return nil, "Tokens only";
end

function provider.set_password()
	return nil, "Tokens only";
end

function provider.user_exists()
	return true;
end

function provider.users()
	return next, {}, nil;
end

function provider.create_user()
	return nil, "Accounts are not created on this server";
end

function provider.delete_user()
	return nil, "Accounts are not deleted on this server";
end

function provider.get_sasl_handler(session)
	return new_sasl(module.host, {
		-- The digest covers the account as the client wrote it.
		nodeprep = false;
		plain_test = function(_, username, password)
			if nodeprep(username) and token_valid(username, password) then
				session.movra_account = username;
				return true, true;
			end
			return false, true;
		end;
	});
end

module:provides("auth", provider);

-- The resource is always the exact account: peers read the account's letter
-- case from it, and a second login of the same account replaces the first.
module:hook("pre-resource-bind", function (event)
	local account = event.session.movra_account;
	if not account then return false; end
	event.resource = account;
end);

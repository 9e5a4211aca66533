// Log-in, registration and the profile: the roads of the login screens and the account screen.

#include <unordered_set>

#include "server/Crypto.h"
#include "server/Json.h"
#include "server/Replies.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/Users.h"

namespace gameserver {

namespace {
// Counted in bytes, so non-ASCII letters use it up faster. The number is also written out in two
// replies below, which must change with it.
constexpr std::size_t kMaxPasswordBytes = 128;
constexpr std::size_t kMaxTextBytes = 256;
// One invitation names at most every friend "/social/friends" lists; more than 50 new friends a day are not paid for,
// and at most 5,000 (as many friends as an account on the social network can have) are remembered.
constexpr Json::ArrayIndex kMaxInvitesAtOnce = kSocialFriendsListed;
constexpr std::int64_t kMaxPaidInvitesADay = 50;
constexpr Json::ArrayIndex kMaxInvitedKept = 5000;
constexpr double kSecondsPerDay = 86400;
// Checked before a title is added: the 32nd flag is accepted and the 33rd refused.
constexpr Json::ArrayIndex kMaxFlags = 32;

bool validEmail(const std::string& email) {
    const auto at = email.find('@');
    if (email.size() > 254 || at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos)
        return false;
    const auto dot = email.find('.', at);
    if (dot == std::string::npos || dot == at + 1 || dot + 1 >= email.size()) return false;
    // Read as unsigned, so bytes above 0x7f count as large values and pass; as signed characters
    // they could be negative and be refused along with spaces and control bytes.
    for (const unsigned char c : email)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

// The common end of log-in, registration and profile update. The coins are settled before the save
// and before the profile is built, so the stored record and the reply agree. onAutoRegister and
// onUpdateProfile make no save of their own and depend on this one.
Json::Value loggedIn(Context& ctx, User& user) {
    settleCoins(ctx, user);
    saveUser(ctx.db, user);
    touch(ctx, user.id);
    return ownProfile(ctx, user);
}

Json::Value onLogin(Context& ctx, const Json::Value& body) {
    // The presence of the field picks the road: once facebookId is in the body, an unknown id is
    // an error and the e-mail is not tried.
    if (body.isMember("facebookId")) {
        auto user = userByFacebookId(ctx.db, json::text(body, "facebookId"));
        if (!user) return json::error(code::kUnknownSocialId, "No player has this social account");
        return loggedIn(ctx, *user);
    }
    // An unknown e-mail answers like a wrong password: that popup is where a new player registers.
    auto user = userByEmail(ctx.db, json::text(body, "email"));
    // The missing user is tested first, so user->id is read only when there is a user.
    if (!user || !passwordMatches(ctx.db, user->id, json::text(body, "password")))
        return json::error(code::kWrongPassword, "Wrong e-mail or password");
    return loggedIn(ctx, *user);
}

// Every refusal comes before newUser, so a refused request creates no account. The e-mail is
// lower-cased before the look-up and the save, so two spellings that differ only in ASCII case
// count as one address.
Json::Value onRegisterWithEmail(Context& ctx, const Json::Value& body) {
    const std::string email = lowerCase(json::text(body, "email"));
    const std::string password = json::text(body, "password");
    if (!validEmail(email)) return json::error(code::kInvalidEmail, "This is not an e-mail address");
    if (password.empty() || password.size() > kMaxPasswordBytes)
        return json::error(code::kMalformed, "The password must have 1 to 128 characters");
    if (userByEmail(ctx.db, email)) return json::error(code::kTaken, "This e-mail is already registered");
    User user = newUser(ctx, email.substr(0, email.find('@')));
    user.email = email;
    saveUser(ctx.db, user);
    setPassword(ctx.db, user.id, password);
    return loggedIn(ctx, user);
}

// Identifies the new player by social id alone; no password is set. The length of gender is
// checked early because the field is stored only after the account has been made.
Json::Value onRegisterWithFacebook(Context& ctx, const Json::Value& body) {
    const std::string facebookId = json::text(body, "facebookId");
    if (facebookId.empty() || facebookId.size() > kMaxTextBytes)
        return json::error(code::kMalformed, "A social id is needed");
    if (json::text(body, "gender").size() > kMaxTextBytes) return json::error(code::kMalformed, "Too long: gender");
    if (userByFacebookId(ctx.db, facebookId)) return json::error(code::kTaken, "This social account is taken");
    User user = newUser(ctx, json::text(body, "nick"));
    user.facebookId = facebookId;
    user.profile["isFacebookLogin"] = true;
    user.profile["useFacebookProfilePicFlag"] = 1;
    // An age that is missing or does not read as an integer leaves the profile without one,
    // instead of storing a zero.
    if (const auto age = json::integer(body, "age")) user.profile["age"] = static_cast<Json::Int64>(*age);
    if (body.isMember("gender")) user.profile["gender"] = json::text(body, "gender");
    saveUser(ctx.db, user);
    return loggedIn(ctx, user);
}

// Needs nothing from the body. loggedIn then saves the new user and answers with the full profile,
// as for any other log-in.
Json::Value onAutoRegister(Context& ctx, const Json::Value&) {
    User user = newUser(ctx, "Guest");
    return loggedIn(ctx, user);
}

// Looks a player up without logging in: nothing is saved or touched here, and the reply is the
// public profile, not the player's own. When both ids are sent, only facebookId is used.
Json::Value onUserExists(Context& ctx, const Json::Value& body) {
    std::optional<User> user;
    if (body.isMember("facebookId"))
        user = userByFacebookId(ctx.db, json::text(body, "facebookId"));
    else if (const auto row =
                 ctx.db.one("SELECT id FROM users WHERE gamecenter_id = ?", {json::text(body, "gamecenterId")}))
        user = loadUser(ctx.db, row->text(0));
    if (!user) return json::error(code::kUnknownSocialId, "No player has this account");
    return publicProfile(*user);
}

/// Applies one "/updateprofile" field; an error reply when the value is refused.
std::optional<Json::Value> applyField(Context& ctx, User& user, const Json::Value& body, const std::string& key) {
    // This limit holds for every field, ahead of the field's own rule. The branches below change
    // the User object in memory, and the caller saves it once all fields are accepted.
    const std::string value = json::text(body, key.c_str());
    if (value.size() > 4096) return json::error(code::kMalformed, "Too long: " + key);
    if (key == "nick") {
        if (value.empty() || text::characters(value) > kMaxNickCharacters)
            return json::error(code::kMalformed, "A nick has 1 to 40 characters");
        // The comparison uses the lower-cased key, so "Ann" and "ann" collide. Leaving out the
        // player's own row lets them change just the case of their nick.
        const auto row = ctx.db.one("SELECT id FROM users WHERE nick_key = ? AND id <> ?", {lowerCase(value), user.id});
        if (row) return json::error(code::kTaken, "This nick is taken");
        user.nick = value;
    } else if (key == "email") {
        const std::string email = lowerCase(value);
        if (!validEmail(email)) return json::error(code::kInvalidEmail, "This is not an e-mail address");
        const auto other = userByEmail(ctx.db, email);
        // A match with the player's own id is no conflict, so sending an unchanged address again
        // is accepted.
        if (other && other->id != user.id) return json::error(code::kTaken, "This e-mail is already registered");
        user.email = email;
    } else if (key == "password") {
        if (value.empty() || value.size() > kMaxPasswordBytes)
            return json::error(code::kMalformed, "The password must have 1 to 128 characters");
        // Goes straight to setPassword with the user's id, while the other branches only change
        // the User object.
        setPassword(ctx.db, user.id, value);
    } else if (key == "facebookId") {
        const auto other = userByFacebookId(ctx.db, value);
        if (other && other->id != user.id) return json::error(code::kTaken, "This social account is taken");
        user.facebookId = value;
    } else if (key == "gamecenterId") {
        const auto row = ctx.db.one("SELECT id FROM users WHERE gamecenter_id = ? AND id <> ?", {value, user.id});
        if (row) return json::error(code::kTaken, "This account is taken");
        user.gamecenterId = value;
    } else if (key == "age" || key == "countryDisplayFlag" || key == "useFacebookProfilePicFlag" ||
               key == "shareOnFBFlag") {
        // These four are kept as integers. A value that does not read as one is stored as 0.
        user.profile[key] = static_cast<Json::Int64>(json::integer(body, key.c_str()).value_or(0));
    } else if (key == "currentAvatarId") {
        // Only an avatar (or none: the default picture) can be worn; a poke or an unknown id cannot.
        const auto item = ctx.content.itemOfStore("avatars", value);
        if (!value.empty() && !item) return json::error(code::kNotFound, "No such avatar");
        bool owned = false;
        // The purchased list is searched in full, but the result matters only for an avatar with a
        // price: one with a sale price of 0 can be worn without being in the list.
        for (const Json::Value& id : user.profile["purchasedAvatarList"])
            owned = owned || id.asString() == value;
        if (item && Content::salePrice(*item) > 0 && !owned)
            return json::error(code::kNotAllowed, "This avatar is not bought yet");
        user.profile[key] = value;
    } else if (key == "enableRoundReview") {
        // Sent as the text "1" or "0"; kept and echoed as a truth value, which every reader takes alike.
        user.profile[key] = json::truth(body, key.c_str());
    } else {
        user.profile[key] = value;  // phone, twitterId, gender, customProperties
    }
    return std::nullopt;
}

// Applies the fields in the order of this list, whatever their order in the body, and ignores keys
// that are not in it. A new profile field therefore needs its name here as well as a branch, or
// the plain-text default, in applyField.
Json::Value onUpdateProfile(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "id"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    for (const char* key : {"nick", "email", "password", "phone", "facebookId", "twitterId", "gamecenterId", "age",
                            "gender", "countryDisplayFlag", "useFacebookProfilePicFlag", "shareOnFBFlag",
                            "currentAvatarId", "customProperties", "enableRoundReview"}) {
        // Presence decides, not content: an empty phone that is sent is stored as empty, while a
        // phone that is not sent keeps its old value.
        if (!body.isMember(key)) continue;
        // The first refusal ends the request before loggedIn, so changes already made to the User
        // object are not saved.
        if (auto refused = applyField(ctx, *user, body, key)) return *refused;
    }
    return loggedIn(ctx, *user);
}

// Changes nothing on the server; it only confirms that the player exists.
Json::Value onFacebookLogout(Context& ctx, const Json::Value& body) {
    const auto user = loadUser(ctx.db, json::text(body, "userId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    Json::Value reply{Json::objectValue};
    reply["success"] = true;
    return reply;
}

Json::Value onPushIds(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string token = json::text(body, "curDevicePushId");
    if (token.size() > 4096) return json::error(code::kMalformed, "Push id too long");
    // Each call replaces the one stored token, and an empty token is stored like any other.
    user->profile["pushIds"] = token;
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    reply["curDevicePushId"] = token;
    return reply;
}

// The stored reply is looked up before the flag limit is tested, so a player who already has 32
// flags still gets the old answer for a title they set before.
Json::Value onUpdateFlags(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string title = json::text(body, "flagTitle");
    if (title.empty() || title.size() > 64) return json::error(code::kMalformed, "A flag title is needed");
    // A reward is paid once; asking again answers what the first answer said.
    const std::string key = "flag:" + user->id + ":" + title;
    if (const auto stored = storedReply(ctx.db, key)) return replayed(ctx, *stored);
    // Every sync carries the flags: a player has a few of them, not as many as requests can name.
    if (user->profile["flags"].isObject() && user->profile["flags"].size() >= kMaxFlags)
        return json::error(code::kMalformed, "Too many flags");
    // Only the title "fb" earns coins. Any other accepted title is recorded with a reward of 0.
    const int reward = title == "fb" ? ctx.config.pageLikeReward : 0;
    user->profile["flags"][title] = 1;
    addCoins(ctx, *user, reward);
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    reply["flagTitle"] = title;
    reply["reward"] = reward;
    putCoins(reply, *user);
    // Without this stored reply, the same title sent again would add the reward a second time.
    storeReply(ctx, key, user->id, reply);
    return reply;
}

/// Pays for friends invited through the social network: the coins of a friend invite for each friend never invited
/// before, up to as many a day as a player can really invite. Every invited friend is remembered, paid or not.
Json::Value onInviteReward(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "userId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const Json::Value ids = json::embedded(body, "fbIds");
    // The 200 in the reply is written by hand, so it must follow kMaxInvitesAtOnce if that
    // changes.
    if (ids.isArray() && ids.size() > kMaxInvitesAtOnce)
        return json::error(code::kMalformed, "At most 200 friends can be invited at once");
    // A reference into the profile, so what is appended below is part of what saveUser stores.
    Json::Value& invited = user->profile["invitedFbFriendsList"];
    if (!invited.isArray()) invited = Json::Value{Json::arrayValue};
    std::unordered_set<std::string> known;
    for (const Json::Value& old : invited)
        if (old.isString()) known.insert(old.asString());
    // Counts a sliding 24 hours back from now, not a calendar day, so paid places come free one by
    // one as old rows pass that age.
    const auto today = ctx.db.one("SELECT COUNT(*) FROM invite_rewards WHERE user_id = ? AND ts > ?",
                                  {user->id, ctx.now - kSecondsPerDay});
    std::int64_t paidToday = today ? today->integer(0) : 0;
    // Anything but an array is taken as an empty list: the loop does nothing, and the reply still
    // carries the coins and the current list.
    for (const Json::Value& id : ids.isArray() ? ids : Json::Value{Json::arrayValue}) {
        if (!id.isString() || id.asString().empty() || id.asString().size() > kMaxTextBytes) continue;
        // Inserting into the set also catches an id given twice in one request. The size is tested
        // first, so when the list is full nothing more is remembered or paid.
        if (invited.size() >= kMaxInvitedKept || !known.insert(id.asString()).second) continue;
        invited.append(id.asString());
        // Comes after the append on purpose. With 48 paid in the last day and five new friends,
        // two are paid and three only remembered, and those three cannot be paid later because
        // they are now known.
        if (paidToday >= kMaxPaidInvitesADay) continue;
        ++paidToday;
        addCoins(ctx, *user, ctx.config.coinAwardForFbInvite);
        // One row for each paid friend; these rows are what the count above reads on later calls.
        ctx.db.exec("INSERT INTO invite_rewards (user_id, social_id, ts) VALUES (?, ?, ?)",
                    {user->id, id.asString(), ctx.now});
    }
    settleCoins(ctx, *user);
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    putCoins(reply, *user);
    reply["updatedInvitedFbList"] = invited;
    return reply;
}
}  // namespace

// Ties each path to its handler. The last argument chooses whether a repeated request is answered
// from the resend store. Registration by e-mail needs that: after a lost reply, running the same
// request again would find the address already taken.
void registerAccounts(Routes& routes) {
    routes.add("/login", onLogin, false);
    routes.add("/registerwithemail", onRegisterWithEmail, true);
    routes.add("/registerwithfacebook", onRegisterWithFacebook, true);
    // Not answered from the resend store: two devices may ask in the same second with the same bytes, and each
    // needs an account of its own. A lost reply costs an unused guest account.
    routes.add("/autoregister", onAutoRegister, false);
    routes.add("/checkifuserexists", onUserExists, false);
    routes.add("/updateprofile", onUpdateProfile, true);
    routes.add("/facebookLogout", onFacebookLogout, false);
    routes.add("/updatedevicepushids", onPushIds, true);
    routes.add("/updateflags", onUpdateFlags, true);
    routes.add("/facebookMultipleInviteReward", onInviteReward, true);
}

}  // namespace gameserver

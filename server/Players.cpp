// Finding other players: a random opponent, a search by name, and when friends last played.

#include "server/Json.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/Users.h"

namespace gameserver {

namespace {
constexpr int kSearchResults = 20;
constexpr Json::ArrayIndex kMaxPlayersAsked = 500;  // a friends list at a time

// Makes the text match itself in a LIKE pattern: 50%_a becomes 50\%\_a. The backslash is escaped
// too, because the query names it as its ESCAPE character.
std::string escapeLike(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

/// A random opponent: one of the computer players, preferring those the player is not already playing.
Json::Value onRandomUser(Context& ctx, const Json::Value& body) {
    const auto me = loadUser(ctx.db, json::text(body, "id"));
    if (!me) return json::error(code::kNoSuchPlayer, "No such player");
    auto rows = ctx.db.query(
        "SELECT id FROM users WHERE is_bot = 1 AND id NOT IN (SELECT invited FROM games WHERE initiator = ?1 AND "
        "status = '00-INPROGRESS' UNION SELECT initiator FROM games WHERE invited = ?1 AND status = '00-INPROGRESS')",
        {me->id});
    // A user already playing every computer player gets one of them again rather than none.
    if (rows.empty()) rows = ctx.db.query("SELECT id FROM users WHERE is_bot = 1");
    if (rows.empty()) return json::error(code::kNotFound, "No opponent is free");
    // Both ends of the range count, hence size() - 1; with no rows that would wrap around, so the
    // empty case has to return first.
    const auto pick = std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(ctx.random);
    const auto opponent = loadUser(ctx.db, rows[pick].text(0));
    if (!opponent) return json::error(code::kNotFound, "No opponent is free");
    return publicProfile(*opponent);
}

// Searches by the first member present: nick, then email, then phone; with none of them the list
// is empty. The asking player's id is just used to leave that player out of the results.
Json::Value onSearchUser(Context& ctx, const Json::Value& body) {
    const std::string me = json::text(body, "gameuserId");
    std::vector<DbRow> rows;
    if (body.isMember("nick")) {
        const std::string raw = json::text(body, "nick");
        const auto first = raw.find_first_not_of(' ');
        const auto last = raw.find_last_not_of(' ');
        // The name "  Al " has first 2 and last 3, which gives substr(2, 2), "Al"; a name of
        // spaces alone has no first and becomes empty.
        const std::string nick = first == std::string::npos ? std::string{} : raw.substr(first, last - first + 1);
        if (nick.empty() || text::characters(nick) > kMaxNickCharacters)
            return json::error(code::kMalformed, "A name is needed");
        // Escaping comes before the outer % signs are added, so those two stay wildcards: a_b
        // becomes %a\_b%.
        std::string pattern = escapeLike(lowerCase(nick));
        pattern.insert(pattern.begin(), '%');
        pattern.push_back('%');
        rows = ctx.db.query(
            "SELECT id FROM users WHERE nick_key LIKE ? ESCAPE '\\' AND id <> ? ORDER BY is_bot, nick_key LIMIT ?",
            {pattern, me, std::int64_t{kSearchResults}});
    } else if (body.isMember("email")) {
        rows = ctx.db.query("SELECT id FROM users WHERE email = ? AND id <> ?",
                            {lowerCase(json::text(body, "email")), me});
    } else if (body.isMember("phone")) {
        const std::string phone = json::text(body, "phone");
        if (!phone.empty())
            rows = ctx.db.query("SELECT id FROM users WHERE json_extract(profile, '$.phone') = ? AND id <> ?",
                                {phone, me});
    }
    Json::Value list{Json::arrayValue};
    for (const DbRow& row : rows)
        if (const auto u = loadUser(ctx.db, row.text(0))) list.append(publicProfile(*u));
    Json::Value reply{Json::objectValue};
    reply["dataList"] = list;
    return reply;
}

// Picks the largest unit that fits and drops the rest: 3599 seconds give "59 minutes ago", 90000
// give "1 day ago".
std::string ago(std::int64_t seconds) {
    if (seconds < 60) return "just now";
    const std::pair<std::int64_t, const char*> units[] = {{86400, "day"}, {3600, "hour"}, {60, "minute"}};
    for (const auto& [size, name] : units) {
        if (seconds < size) continue;
        const std::int64_t n = seconds / size;
        return std::to_string(n) + " " + name + (n == 1 ? "" : "s") + " ago";
    }
    return "just now";
}

// Reports when each asked player was last seen, keyed by the id as it was asked. Ids that are not
// text or match nobody are left out of the reply rather than failing it.
Json::Value onUserInfo(Context& ctx, const Json::Value& body) {
    // Any value but "id", or a missing queryBy, means the ids are facebook_id values.
    const bool bySocialId = json::text(body, "queryBy") != "id";
    const Json::Value ids = json::array(body, "criteriaList");
    if (ids.size() > kMaxPlayersAsked) return json::error(code::kMalformed, "At most 500 players at once");
    Json::Value reply{Json::objectValue};
    for (const Json::Value& id : ids) {
        if (!id.isString()) continue;
        const auto row =
            ctx.db.one(std::string("SELECT seen_ts FROM users WHERE ") + (bySocialId ? "facebook_id" : "id") + " = ?",
                       {id.asString()});
        if (!row) continue;
        // A seen_ts later than now counts as 0, so the reply never shows a negative time.
        const auto delta = std::max<std::int64_t>(0, ctx.nowSeconds() - row->integer(0));
        reply[id.asString()]["lastPlayInWords"] = ago(delta);
        reply[id.asString()]["lastPlayDeltaSecs"] = std::to_string(delta);
    }
    return reply;
}
}  // namespace

// Lists accounts that have a facebook_id, except the one given; no friendship is looked up. People
// come before computer players, the latest seen first, and id settles ties so that the limit cuts
// at a definite place.
Json::Value socialFriends(Context& ctx, const std::string& socialId) {
    Json::Value friends{Json::arrayValue};
    for (const DbRow& row : ctx.db.query("SELECT facebook_id, nick FROM users WHERE facebook_id IS NOT NULL AND "
                                         "facebook_id <> '' AND facebook_id <> ? ORDER BY is_bot, seen_ts DESC, id "
                                         "LIMIT ?",
                                         {socialId, std::int64_t{kSocialFriendsListed}})) {
        Json::Value entry{Json::objectValue};
        entry["uid"] = row.text(0);
        entry["name"] = row.text(1);
        friends.append(entry);
    }
    Json::Value reply{Json::objectValue};
    reply["friends"] = friends;
    return reply;
}

void registerPlayers(Routes& routes) {
    routes.add("/randomuser", onRandomUser, false);
    routes.add("/searchuser", onSearchUser, false);
    routes.add("/gameuserinfo", onUserInfo, false);
}

}  // namespace gameserver

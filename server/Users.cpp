#include "server/Users.h"

#include <algorithm>
#include <cctype>

#include "server/Crypto.h"
#include "server/Gifts.h"
#include "server/Json.h"
#include "server/Text.h"

namespace gameserver {

namespace {
constexpr const char* kColumns = "id, nick, email, facebook_id, gamecenter_id, is_bot, coins, coin_ts, profile";

User fromRow(const DbRow& row) {
    User u;
    u.id = row.text(0);
    u.nick = row.text(1);
    u.email = row.text(2);
    u.facebookId = row.text(3);
    u.gamecenterId = row.text(4);
    u.isBot = row.integer(5) != 0;
    u.coins = row.integer(6);
    u.coinTs = row.real(7);
    u.profile = json::parse(row.text(8)).value_or(Json::Value{Json::objectValue});
    if (!u.profile.isObject()) u.profile = Json::Value{Json::objectValue};
    return u;
}

std::optional<User> findBy(Db& db, const char* column, const std::string& value) {
    if (value.empty()) return std::nullopt;
    const auto row = db.one(std::string("SELECT ") + kColumns + " FROM users WHERE " + column + " = ?", {value});
    if (!row) return std::nullopt;
    return fromRow(*row);
}

DbValue orNull(const std::string& s) { return s.empty() ? DbValue{nullptr} : DbValue{s}; }
}  // namespace

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<User> loadUser(Db& db, const std::string& id) { return findBy(db, "id", id); }
std::optional<User> userByEmail(Db& db, const std::string& email) { return findBy(db, "email", lowerCase(email)); }
std::optional<User> userByFacebookId(Db& db, const std::string& facebookId) {
    return findBy(db, "facebook_id", facebookId);
}

void saveUser(Db& db, const User& u) {
    db.exec(
        "INSERT INTO users (id, nick, nick_key, email, facebook_id, gamecenter_id, is_bot, coins, coin_ts, profile) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET nick = excluded.nick, "
        "nick_key = excluded.nick_key, email = excluded.email, facebook_id = excluded.facebook_id, "
        "gamecenter_id = excluded.gamecenter_id, is_bot = excluded.is_bot, coins = excluded.coins, "
        "coin_ts = excluded.coin_ts, profile = excluded.profile",
        {u.id, u.nick, lowerCase(u.nick), orNull(lowerCase(u.email)), orNull(u.facebookId), orNull(u.gamecenterId),
         std::int64_t{u.isBot ? 1 : 0}, u.coins, u.coinTs, json::write(u.profile)});
}

std::string uniqueNick(Db& db, const std::string& wanted) {
    const std::string base = wanted.empty() ? std::string("Player") : text::firstCharacters(wanted, kMaxNickCharacters);
    const auto taken = [&](const std::string& nick) {
        return db.one("SELECT 1 FROM users WHERE nick_key = ?", {lowerCase(nick)}).has_value();
    };
    if (!taken(base)) return base;
    // Numbered from how many names start alike, so that the thousandth guest needs no thousand look-ups.
    const std::string key = lowerCase(base);
    const auto alike = db.one("SELECT COUNT(*) FROM users WHERE nick_key >= ? AND nick_key < ?", {key, key + "\xff"});
    for (std::int64_t n = std::max<std::int64_t>(2, alike ? alike->integer(0) + 1 : 2);; ++n) {
        const std::string suffix = std::to_string(n);
        const std::string nick = text::firstCharacters(base, kMaxNickCharacters - suffix.size()) + suffix;
        if (!taken(nick)) return nick;
    }
}

User newUser(Context& ctx, const std::string& nick) {
    User u;
    do {
        u.id = crypto::randomHex(8);
    } while (loadUser(ctx.db, u.id));
    u.nick = uniqueNick(ctx.db, nick);
    u.coins = ctx.config.maxCoins;
    u.coinTs = ctx.now;
    Json::Value& p = u.profile;
    p["isTutorialDone"] = false;
    p["isFacebookLogin"] = false;
    p["useFacebookProfilePicFlag"] = 0;
    p["shareOnFBFlag"] = 0;
    p["countryDisplayFlag"] = 1;
    p["enableRoundReview"] = true;
    p["currentAvatarId"] = "";
    p["customProperties"] = "{}";
    p["country"] = "";
    p["purchasedAvatarList"] = Json::Value{Json::arrayValue};
    p["invitedFbFriendsList"] = Json::Value{Json::arrayValue};
    p["flags"] = Json::Value{Json::objectValue};
    ctx.db.exec("INSERT INTO users (id, created_ts, seen_ts) VALUES (?, ?, ?)", {u.id, ctx.now, ctx.now});
    saveUser(ctx.db, u);
    return u;
}

void setPassword(Db& db, const std::string& userId, const std::string& password) {
    const std::string salt = crypto::randomHex(16);
    db.exec("UPDATE users SET pw_salt = ?, pw_hash = ? WHERE id = ?",
            {salt, crypto::passwordHash(password, salt), userId});
}

bool passwordMatches(Db& db, const std::string& userId, const std::string& password) {
    const auto row = db.one("SELECT pw_salt, pw_hash FROM users WHERE id = ?", {userId});
    if (!row || row->isNull(0) || row->isNull(1)) return false;
    const std::string hash = crypto::passwordHash(password, row->text(0));
    return !hash.empty() && crypto::sameText(hash, row->text(1));
}

void touch(Context& ctx, const std::string& userId) {
    // Last-seen times are shown in minutes: a write a minute is enough.
    ctx.db.exec("UPDATE users SET seen_ts = ?1 WHERE id = ?2 AND seen_ts < ?1 - 60", {ctx.now, userId});
}

Json::Value publicProfile(const User& u) {
    Json::Value p{Json::objectValue};
    p["id"] = u.id;
    p["nick"] = u.nick;
    p["facebookId"] = u.facebookId;
    for (const char* key : {"currentAvatarId", "country", "useFacebookProfilePicFlag", "countryDisplayFlag"})
        if (u.profile.isMember(key)) p[key] = u.profile[key];
    if (u.profile.isMember("enableRoundReview")) p["enableRoundReview"] = json::truth(u.profile, "enableRoundReview");
    p["isBot"] = u.isBot;
    return p;
}

Json::Value ownProfile(Context& ctx, const User& u) {
    Json::Value p = u.profile;
    p.removeMember("flags");
    p.removeMember("pushIds");
    p["id"] = u.id;
    p["nick"] = u.nick;
    p["email"] = u.email;
    p["facebookId"] = u.facebookId;
    p["gamecenterId"] = u.gamecenterId;
    if (!p.isMember("isFacebookLogin")) p["isFacebookLogin"] = false;
    if (!p.isMember("isTutorialDone")) p["isTutorialDone"] = false;
    // Older stores kept the review switch as the text that was sent; a reader of the reply takes any text as true.
    if (p.isMember("enableRoundReview")) p["enableRoundReview"] = json::truth(u.profile, "enableRoundReview");
    p["giftJson"] = json::write(giftJson(ctx, u));
    const double boostEnd = u.profile["boosterEndTs"].isNumeric() ? u.profile["boosterEndTs"].asDouble() : 0;
    p["booster"] = boostEnd > ctx.now;
    p["boosterEndTs"] = static_cast<Json::Int64>(boostEnd);
    return p;
}

void settleCoins(Context& ctx, User& u) {
    const std::int64_t max = ctx.config.maxCoins;
    const std::int64_t period = std::max(1, ctx.config.coinPeriodSeconds);
    if (u.coins >= max) {
        u.coinTs = ctx.now;
        return;
    }
    const auto elapsed = static_cast<std::int64_t>(ctx.now - u.coinTs);
    if (elapsed < period) return;
    u.coins += elapsed / period;
    if (u.coins < max) {
        u.coinTs = ctx.now - static_cast<double>(elapsed % period);
    } else {
        u.coins = max;
        u.coinTs = ctx.now;
    }
}

bool spendCoins(Context& ctx, User& u, std::int64_t n) {
    settleCoins(ctx, u);
    if (n <= 0) return true;
    if (n > u.coins) return false;
    if (u.coins >= ctx.config.maxCoins) u.coinTs = ctx.now;  // a full balance starts a fresh period
    u.coins -= n;
    return true;
}

void addCoins(Context& ctx, User& u, std::int64_t n) {
    settleCoins(ctx, u);
    if (n > 0) u.coins += n;
}

void putCoins(Json::Value& reply, const User& u) {
    reply["coinCount"] = static_cast<Json::Int64>(u.coins);
    reply["coinGenTs"] = static_cast<Json::Int64>(u.coinTs);
}

}  // namespace gameserver

/*
 * Keeps hint and coin gifts and coin requests in the database and answers the client's calls about
 * them. A gift is inserted by sendGift, listed to both players, and turned from pending to
 * accepted by onUpdateGiftsStatus. An accepted coin is paid out and marked used in that same call,
 * while an accepted hint stays unused until useHintGifts finds it named in a turn. Coin requests
 * have their own table, and one is removed when the player who was asked sends a coin. Most reads
 * look back one gift window from now, so older records drop out of the replies without being
 * deleted here.
 */
#include "server/Gifts.h"

#include <optional>
#include <vector>

#include "server/Json.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
constexpr const char* kHint = "00-HINT";
constexpr const char* kCoin = "01-COIN";
constexpr const char* kPending = "00-PENDING";
constexpr const char* kAccepted = "01-ACCEPTED";
// Checked before the loops that query the database, since each entry costs at least one lookup.
constexpr Json::ArrayIndex kMaxFriendsAtOnce = 500;

// The text repeats the number, so change it together with kMaxFriendsAtOnce.
Json::Value tooManyFriends() { return json::error(code::kMalformed, "At most 500 friends at once"); }

// Widened to 64 bits before multiplying; 60 minutes give 3600 seconds.
std::int64_t window(const Context& ctx) { return std::int64_t{ctx.config.giftWindowMinutes} * 60; }
// Records count while their time is strictly greater than this. With a window of 3600 seconds at
// time 10000 the result is 6400: a gift from 6401 is inside, one from 6400 is not.
std::int64_t since(const Context& ctx) { return ctx.nowSeconds() - window(ctx); }

bool isKind(const std::string& kind) { return kind == kHint || kind == kCoin; }

// Profiles travel as strings that hold JSON; a player who cannot be loaded gives an empty object,
// so the gift itself is still listed.
std::string profileText(Db& db, const std::string& userId) {
    const auto u = loadUser(db, userId);
    return u ? json::write(publicProfile(*u)) : std::string("{}");
}

/// Social ids from a JSON text array; unknown players are left out. None when the list names more friends than one
/// request may.
std::optional<std::vector<User>> friendsFromIds(Context& ctx, const Json::Value& body, const char* key) {
    std::vector<User> out;
    // A value that is not an array counts as an empty list, not as an error.
    const Json::Value ids = json::embedded(body, key);
    if (!ids.isArray()) return out;
    if (ids.size() > kMaxFriendsAtOnce) return std::nullopt;
    for (const Json::Value& id : ids) {
        // Ids may come as strings or whole numbers; entries such as null, true or 1.5 are skipped.
        if (!id.isString() && !id.isInt64()) continue;
        const std::string text = id.isString() ? id.asString() : std::to_string(id.asInt64());
        // The social id is tried first and the game's own id second, which covers players without
        // a social account. A friend named twice appears twice in the result.
        if (auto u = userByFacebookId(ctx.db, text))
            out.push_back(std::move(*u));
        else if (auto v = loadUser(ctx.db, text))
            out.push_back(std::move(*v));
    }
    return out;
}

// Status is not looked at, so a gift stays in the sender's list for the window even after the
// receiver has accepted it.
Json::Value sentGifts(Context& ctx, const std::string& userId, const char* kind) {
    Json::Value list{Json::arrayValue};
    for (const DbRow& row : ctx.db.query("SELECT receiver, sent_ts FROM gifts WHERE sender = ? AND kind = ? AND "
                                         "sent_ts > ? ORDER BY id",
                                         {userId, std::string(kind), since(ctx)})) {
        Json::Value g{Json::objectValue};
        g["giftId"] = kind;
        g["receiverId"] = row.text(0);
        g["sentTime"] = static_cast<Json::Int64>(row.integer(1));
        g["receiverProfile"] = profileText(ctx.db, row.text(0));
        list.append(g);
    }
    return list;
}

// With sent true this lists the players userId has asked, otherwise those who have asked userId.
// Keys are the social id or, without one, the game's id, both of which friendsFromIds can resolve.
// Players who cannot be loaded are left out.
Json::Value requestMap(Context& ctx, const std::string& userId, bool sent) {
    Json::Value map{Json::objectValue};
    const std::string sql = sent ? "SELECT receiver, ts FROM coin_requests WHERE sender = ? AND ts > ?"
                                 : "SELECT sender, ts FROM coin_requests WHERE receiver = ? AND ts > ?";
    for (const DbRow& row : ctx.db.query(sql, {userId, since(ctx)})) {
        const auto other = loadUser(ctx.db, row.text(0));
        if (!other) continue;
        const std::string key = other->facebookId.empty() ? other->id : other->facebookId;
        map[key] = static_cast<Json::Int64>(row.integer(1));
    }
    return map;
}

// The time of the last such gift is stored in when even if it lies outside the window; when is
// left untouched if none was ever sent.
bool sentWithinWindow(Context& ctx, const std::string& from, const std::string& to, const std::string& kind,
                      std::int64_t* when = nullptr) {
    const auto row =
        ctx.db.one("SELECT MAX(sent_ts) FROM gifts WHERE sender = ? AND receiver = ? AND kind = ?", {from, to, kind});
    // MAX over no rows still returns one row, holding NULL, so the null check is what detects that
    // nothing was sent.
    if (!row || row->isNull(0)) return false;
    if (when) *when = row->integer(0);
    return row->integer(0) > since(ctx);
}

// All refusals come before the first insert, so a refused call changes nothing.
Json::Value onSendGift(Context& ctx, const Json::Value& body) {
    const std::string kind = json::text(body, "giftId");
    auto sender = loadUser(ctx.db, json::text(body, "senderUserId"));
    if (!sender) return json::error(code::kNoSuchPlayer, "No such player");
    if (!isKind(kind)) return json::error(code::kMalformed, "Unknown gift");
    const auto friends = friendsFromIds(ctx, body, "receiverIdsJson");
    if (!friends) return tooManyFriends();
    for (const User& friendUser : *friends) {
        // Skipped friends cause no error. The check runs again for each entry, so a friend named
        // twice gets one gift: the second pass finds the row the first one inserted.
        if (friendUser.id == sender->id || sentWithinWindow(ctx, sender->id, friendUser.id, kind)) continue;
        sendGift(ctx, sender->id, friendUser.id, kind.c_str());
        // A coin settles that friend's request. In the request row the friend is the sender and
        // the giver the receiver, hence the swapped ids.
        if (kind == kCoin)
            ctx.db.exec("DELETE FROM coin_requests WHERE sender = ? AND receiver = ?", {friendUser.id, sender->id});
    }
    Json::Value reply{Json::objectValue};
    reply["updatedSentList"] = sentGifts(ctx, sender->id, kind.c_str());
    if (kind == kCoin) reply["updatedRcvdReqs"] = requestMap(ctx, sender->id, false);
    return reply;
}

// The embedded sendersJson maps each kind to an array of objects from sender id to new status, for
// example {"01-COIN": [{"u1": "01-ACCEPTED"}]}.
Json::Value onUpdateGiftsStatus(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "receiverUserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const Json::Value senders = json::embedded(body, "sendersJson");
    if (!senders.isObject()) return json::error(code::kMalformed, "Malformed sendersJson");
    // Both kinds share one limit, so 300 hint senders and 201 coin senders are refused together.
    // An entry that is not an object counts as one, so a long array of unusable entries is refused
    // as well.
    Json::ArrayIndex named = 0;
    for (const char* kind : {kHint, kCoin})
        for (const Json::Value& entry : json::array(senders, kind))
            named += entry.isObject() ? entry.size() : 1;
    if (named > kMaxFriendsAtOnce) return tooManyFriends();
    std::int64_t coins = 0;
    for (const char* kind : {kHint, kCoin}) {
        for (const Json::Value& entry : json::array(senders, kind)) {
            if (!entry.isObject()) continue;
            for (const std::string& senderId : entry.getMemberNames()) {
                // Acceptance is the one change a client can make here; with any other status the
                // gift stays as it is.
                if (json::text(entry, senderId.c_str()) != kAccepted) continue;
                // Asking for pending gifts is what keeps a coin from being paid twice: a repeated
                // call finds no row and adds nothing. One sender's entry accepts all of that
                // sender's pending gifts of the kind within the window.
                const auto rows = ctx.db.query(
                    "SELECT id FROM gifts WHERE receiver = ? AND sender = ? AND kind = ? AND status = ? AND "
                    "sent_ts > ?",
                    {user->id, senderId, std::string(kind), std::string(kPending), since(ctx)});
                for (const DbRow& row : rows) {
                    const bool coin = std::string(kind) == kCoin;
                    // A coin is spent by being accepted, as it is paid below. A hint keeps used at
                    // 0, which useHintGifts later requires.
                    ctx.db.exec("UPDATE gifts SET status = ?, used = ? WHERE id = ?",
                                {std::string(kAccepted), std::int64_t{coin ? 1 : 0}, row.integer(0)});
                    if (coin) ++coins;
                }
            }
        }
    }
    // Coins are summed over all senders and added once, one per gift: three accepted coin gifts
    // pass 3.
    addCoins(ctx, *user, coins);
    saveUser(ctx.db, *user);
    // Read after the updates, so the lists carry the new statuses.
    Json::Value gifts{Json::objectValue};
    gifts[kHint]["received"] = receivedGifts(ctx, user->id, kHint);
    gifts[kCoin]["received"] = receivedGifts(ctx, user->id, kCoin);
    Json::Value reply{Json::objectValue};
    reply["receiverUpdatedGiftJson"] = json::write(gifts);
    putCoins(reply, *user);
    return reply;
}

Json::Value onRequestCoinGift(Context& ctx, const Json::Value& body) {
    const auto user = loadUser(ctx.db, json::text(body, "userId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const auto friends = friendsFromIds(ctx, body, "fbIds");
    if (!friends) return tooManyFriends();
    for (const User& friendUser : *friends) {
        if (friendUser.id == user->id) continue;
        const auto row =
            ctx.db.one("SELECT ts FROM coin_requests WHERE sender = ? AND receiver = ?", {user->id, friendUser.id});
        // A request still inside the window is left alone; storing it again would renew its time
        // and keep it alive for as long as the player goes on asking.
        if (row && row->integer(0) > since(ctx)) continue;
        requestCoin(ctx, user->id, friendUser.id);
    }
    // Covers all of the player's live requests, not just those of this call. The error below
    // therefore appears when none is live at all, and a call that names unknown friends still
    // succeeds while an earlier request lasts.
    Json::Value map = requestMap(ctx, user->id, true);
    if (map.empty()) return json::error(code::kNotFound, "None of these friends plays");
    return map;
}

Json::Value onCheckGiftStatus(Context& ctx, const Json::Value& body) {
    const auto user = loadUser(ctx.db, json::text(body, "userId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    Json::Value reply{Json::objectValue};
    // Both kinds are set up front, so the reply has them as empty objects even when no friend is
    // found.
    reply[kHint] = Json::Value{Json::objectValue};
    reply[kCoin] = Json::Value{Json::objectValue};
    const auto friends = friendsFromIds(ctx, body, "fbIds");
    if (!friends) return tooManyFriends();
    for (const User& friendUser : *friends) {
        const std::string key = friendUser.facebookId.empty() ? friendUser.id : friendUser.facebookId;
        for (const char* kind : {kHint, kCoin}) {
            // Stays 0 when nothing was ever sent, giving [0, "03-CAN-SEND"]. A gift older than the
            // window gives its time with "03-CAN-SEND", a newer one its time with "02-SENT".
            std::int64_t last = 0;
            const bool waiting = sentWithinWindow(ctx, user->id, friendUser.id, kind, &last);
            Json::Value status{Json::arrayValue};
            status.append(static_cast<Json::Int64>(last));
            status.append(waiting ? "02-SENT" : "03-CAN-SEND");
            reply[kind][key] = status;
        }
    }
    return reply;
}
}  // namespace

// In the query AND binds tighter than OR, so there are two ways in. Inside the window a gift is
// listed if it is unused or a coin; the coin exception is needed because accepting a coin marks it
// used. Outside the window just an accepted, unused hint still passes, through the second branch.
// A spent hint matches neither.
Json::Value receivedGifts(Context& ctx, const std::string& userId, const char* kind) {
    Json::Value list{Json::arrayValue};
    // Pending gifts and accepted coins are listed for the window; accepted hints until a round spends them.
    for (const DbRow& row :
         ctx.db.query("SELECT sender, status, sent_ts FROM gifts WHERE receiver = ?1 AND kind = ?2 "
                      "AND (sent_ts > ?4 AND (used = 0 OR kind = ?5) OR used = 0 AND status = ?3) "
                      "ORDER BY id",
                      {userId, std::string(kind), std::string(kAccepted), since(ctx), std::string(kCoin)})) {
        Json::Value g{Json::objectValue};
        g["giftId"] = kind;
        g["senderId"] = row.text(0);
        g["giftStatus"] = row.text(1);
        g["receivedTime"] = static_cast<Json::Int64>(row.integer(2));
        g["senderProfile"] = profileText(ctx.db, row.text(0));
        list.append(g);
    }
    return list;
}

// Requests exist for coins alone, so the hint part has no request maps.
Json::Value giftJson(Context& ctx, const User& user) {
    Json::Value g{Json::objectValue};
    for (const char* kind : {kHint, kCoin}) {
        g[kind]["sent"] = sentGifts(ctx, user.id, kind);
        g[kind]["received"] = receivedGifts(ctx, user.id, kind);
    }
    g[kCoin]["sentCoinRequests"] = requestMap(ctx, user.id, true);
    g[kCoin]["rcvdCoinRequests"] = requestMap(ctx, user.id, false);
    return g;
}

// A record names a gift by sender and exact time, the senderId and receivedTime that receivedGifts
// sent out. There is no window check, so an accepted hint can be spent at any age. The result can
// be smaller than the number of records, as those that match nothing are skipped.
int useHintGifts(Context& ctx, const std::string& userId, const Json::Value& consumed) {
    int used = 0;
    if (!consumed.isArray()) return 0;
    for (const Json::Value& record : consumed) {
        const std::string sender = json::text(record, "senderId");
        const auto when = json::integer(record, "receivedTime");
        if (sender.empty() || !when) continue;
        const auto row = ctx.db.one(
            "SELECT id FROM gifts WHERE receiver = ? AND sender = ? AND kind = ? AND status = ? AND used = 0 AND "
            "sent_ts = ? LIMIT 1",
            {userId, sender, std::string(kHint), std::string(kAccepted), *when});
        if (!row) continue;
        // Marked inside the loop, so a repeated record cannot count the same gift again. Two gifts
        // from one sender in the same second need two records.
        ctx.db.exec("UPDATE gifts SET used = 1 WHERE id = ?", {row->integer(0)});
        ++used;
    }
    return used;
}

// Checks neither the window nor whether sender and receiver are the same; onSendGift does both
// before calling. The insert sets no status or used value and leaves them to the table's defaults.
void sendGift(Context& ctx, const std::string& senderId, const std::string& receiverId, const char* kind) {
    ctx.db.exec("INSERT INTO gifts (kind, sender, receiver, sent_ts) VALUES (?, ?, ?, ?)",
                {std::string(kind), senderId, receiverId, ctx.nowSeconds()});
}

// Does not look for a live request first; a caller that must keep the earlier time has to check,
// as onRequestCoinGift does.
void requestCoin(Context& ctx, const std::string& senderId, const std::string& receiverId) {
    ctx.db.exec("INSERT OR REPLACE INTO coin_requests (sender, receiver, ts) VALUES (?, ?, ?)",
                {senderId, receiverId, ctx.nowSeconds()});
}

// The one route added with false only reads; the other three write to the database.
void registerGifts(Routes& routes) {
    routes.add("/sendGift", onSendGift, true);
    routes.add("/updateGiftsStatus", onUpdateGiftsStatus, true);
    routes.add("/requestCoinGift", onRequestCoinGift, true);
    routes.add("/checkGiftStatusOfFbFriends", onCheckGiftStatus, false);
}

}  // namespace gameserver

/*
 * Maps rows of the games table to Game values and back, and turns matches into the JSON the client
 * reads. A match is read either in full, with its JSON columns parsed, or light, with most of
 * those columns kept as text. The text builders splice stored text into their output unparsed and
 * fall back to writing the parsed fields when it is empty, so they take both forms; listEntry and
 * gameData read parsed fields and need a full match. Public profiles go through the caches in
 * Context, so a player who appears in many matches is loaded and written once per cache.
 */
#include "server/Games.h"

#include "server/Crypto.h"
#include "server/Json.h"
#include "server/Users.h"

namespace gameserver {

namespace {
// The order is a contract: fromRow reads these by position, from 0 (id) to 18 (extra_coins), and
// saveGame binds nineteen values in the same order. A column added or moved here must change in
// both, along with the number of placeholders.
constexpr const char* kColumns =
    "id, single, initiator, invited, turn_user, turn_count, status, resigned_by, is_random, request_status, "
    "created_ts, modified_ts, score1, score2, rounds, other, stash, client_game_id, extra_coins";

// Text that does not parse and JSON of the wrong type both become an empty value of the wanted
// kind, so "{}" read as an array gives [].
Json::Value parsedOr(const std::string& text, Json::ValueType kind) {
    Json::Value v = json::parse(text).value_or(Json::Value{kind});
    return v.type() == kind ? v : Json::Value{kind};
}

// Without full, the parsed fields keep their empty defaults and rounds is not copied at all. Such
// a match must not reach saveGame, which writes the parsed fields and would overwrite the stored
// scores and rounds with empty ones.
Game fromRow(const DbRow& row, bool full = true) {
    Game g;
    g.id = row.text(0);
    g.single = row.integer(1) != 0;
    g.initiator = row.text(2);
    g.invited = row.text(3);
    g.turnUser = row.text(4);
    g.turnCount = static_cast<int>(row.integer(5));
    g.status = row.text(6);
    g.resignedBy = row.text(7);
    g.isRandom = row.integer(8) != 0;
    g.requestStatus = row.text(9);
    g.createdTs = row.real(10);
    g.modifiedTs = row.real(11);
    if (full) {
        g.score1 = parsedOr(row.text(12), Json::arrayValue);
        g.score2 = parsedOr(row.text(13), Json::arrayValue);
        g.rounds = parsedOr(row.text(14), Json::arrayValue);
        g.other = parsedOr(row.text(15), Json::objectValue);
        g.stash = parsedOr(row.text(16), Json::objectValue);
    } else {
        g.score1Text = row.text(12);
        g.score2Text = row.text(13);
        g.otherText = row.text(15);
        g.stashText = row.text(16);
    }
    g.clientGameId = row.text(17);
    g.extraCoins = static_cast<int>(row.integer(18));
    return g;
}

// An id without a user gets an object holding just that id, and this is cached too, so the failed
// lookup is not repeated for each match.
const Json::Value& infoFor(Context& ctx, const std::string& userId) {
    const auto cached = ctx.profileCache.find(userId);
    if (cached != ctx.profileCache.end()) return cached->second;
    Json::Value info{Json::objectValue};
    if (const auto u = loadUser(ctx.db, userId))
        info = publicProfile(*u);
    else
        info["id"] = userId;
    return ctx.profileCache.emplace(userId, std::move(info)).first->second;
}

// Same order as the gameusers list: the initiator first, then the invited player.
Json::Value players(Context& ctx, const Game& g) {
    Json::Value info{Json::arrayValue};
    info.append(infoFor(ctx, g.initiator));
    info.append(infoFor(ctx, g.invited));
    return info;
}

// The counterpart of commonText for Json::Value; a member added to one belongs in the other, or
// the two forms of a list entry drift apart.
void common(Json::Value& e, const Game& g) {
    e["id"] = g.id;
    e["status"] = g.status;
    // The client reads true as "the initiator did not resign".
    if (g.status == status::kResigned) e["resignedBy"] = g.resignedBy != g.initiator;
    e["turnUser"] = g.turnUser;
    e["turnCount"] = g.turnCount;
    // Times are stored as reals and sent as whole numbers with the fraction cut off: 12.9 goes out
    // as 12.
    e["createdTs"] = static_cast<Json::Int64>(g.createdTs);
    e["modifiedTs"] = static_cast<Json::Int64>(g.modifiedTs);
    // A string that contains JSON, not a nested object. A full match has no stash text, so it is
    // written from the parsed field here.
    e["stashJson"] = g.stashText.empty() ? json::write(g.stash) : g.stashText;
    e["gameRequestStatus"] = g.requestStatus;
    if (!g.clientGameId.empty()) e["clientGameId"] = g.clientGameId;
}
}  // namespace

// Each player gets three of the six turns: 0, 3 and 4 against 1, 2 and 5. Other numbers are not
// rejected: 6, the count once all turns are played, yields the invited player, so a caller has to
// rule it out first.
bool initiatorPlaysTurn(int turn) { return turn == 0 || turn == 3 || turn == 4; }

// The result refers into the match and must not outlive it.
const std::string& playerOfTurn(const Game& game, int turn) {
    return initiatorPlaysTurn(turn) ? game.initiator : game.invited;
}

// Reads in full, so the result can be changed and handed back to saveGame.
std::optional<Game> loadGame(Db& db, const std::string& id) {
    if (id.empty()) return std::nullopt;
    const auto row = db.one(std::string("SELECT ") + kColumns + " FROM games WHERE id = ?", {id});
    if (!row) return std::nullopt;
    return fromRow(*row);
}

// Writes the whole row, taking the JSON columns from the parsed fields and never from the text
// ones, so every field must hold its current value. Change a match that came from loadGame, not
// from a light gamesOf.
void saveGame(Db& db, const Game& g) {
    db.exec(std::string("INSERT OR REPLACE INTO games (") + kColumns +
                ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {g.id, std::int64_t{g.single ? 1 : 0}, g.initiator, g.invited, g.turnUser, std::int64_t{g.turnCount},
             g.status, g.resignedBy, std::int64_t{g.isRandom ? 1 : 0}, g.requestStatus, g.createdTs, g.modifiedTs,
             json::write(g.score1), json::write(g.score2), json::write(g.rounds), json::write(g.other),
             json::write(g.stash), g.clientGameId, std::int64_t{g.extraCoins}});
}

// Draws again while the id is taken. Nothing is reserved: the id is in use once a row with it has
// been saved.
std::string newGameId(Db& db) {
    std::string id;
    do {
        id = crypto::randomHex(8);
    } while (db.one("SELECT 1 FROM games WHERE id = ?", {id}));
    return id;
}

// Whatever is not in progress counts as finished, so completed and resigned matches share the
// history and the limit. The status literal must stay equal to status::kInProgress.
std::vector<Game> gamesOf(Db& db, const std::string& userId, bool single, bool active, int limit, bool full) {
    const std::string condition = active ? "status = '00-INPROGRESS'" : "status <> '00-INPROGRESS'";
    // The numbered ?1 lets one bound value stand for the player in both roles.
    const std::string sql = std::string("SELECT ") + kColumns +
                            " FROM games WHERE (initiator = ?1 OR invited = ?1) AND single = ?2 AND " + condition +
                            " ORDER BY modified_ts DESC LIMIT ?3";
    std::vector<Game> out;
    for (const DbRow& row : db.query(sql, {userId, std::int64_t{single ? 1 : 0}, std::int64_t{limit}}))
        out.push_back(fromRow(row, full));
    return out;
}

// Give it a match read in full; after a light read score1 and score2 would go out as empty arrays.
Json::Value listEntry(Context& ctx, const Game& g) {
    Json::Value e{Json::objectValue};
    common(e, g);
    e["gameusers"].append(g.initiator);
    e["gameusers"].append(g.invited);
    e["score1"] = g.score1;
    e["score2"] = g.score2;
    e["isRandom"] = g.isRandom;
    e["gameusersInfo"] = players(ctx, g);
    return e;
}

namespace {
// The buffer must start with its opening brace: a size of 1 means no member has been written yet,
// and anything longer needs a comma first. Just the key is quoted here, so the value must already
// be JSON text.
void member(std::string& out, const char* key, const std::string& jsonValue) {
    if (out.size() > 1) out.push_back(',');
    out.append(json::quoted(key)).append(1, ':').append(jsonValue);
}

std::string pair(const std::string& first, const std::string& second) {
    std::string out(1, '[');
    out.append(first).append(1, ',').append(second).append(1, ']');
    return out;
}

/// The members both kinds of list entry share, from a match read without its details.
void commonText(std::string& out, const Game& g) {
    member(out, "id", json::quoted(g.id));
    member(out, "status", json::quoted(g.status));
    if (g.status == status::kResigned) member(out, "resignedBy", g.resignedBy != g.initiator ? "true" : "false");
    member(out, "turnUser", json::quoted(g.turnUser));
    member(out, "turnCount", std::to_string(g.turnCount));
    member(out, "createdTs", std::to_string(static_cast<std::int64_t>(g.createdTs)));
    member(out, "modifiedTs", std::to_string(static_cast<std::int64_t>(g.modifiedTs)));
    // Quoting JSON text a second time is intended: an empty stash goes out as the string "{}", the
    // same as in common.
    member(out, "stashJson", json::quoted(g.stashText.empty() ? json::write(g.stash) : g.stashText));
    member(out, "gameRequestStatus", json::quoted(g.requestStatus));
    // The device that made the match knows it by this id until the first turn's answer reaches it.
    if (!g.clientGameId.empty()) member(out, "clientGameId", json::quoted(g.clientGameId));
}

// A second cache over infoFor that keeps the written text, so a profile is not serialised again
// for every entry that names the player.
const std::string& infoText(Context& ctx, const std::string& userId) {
    const auto cached = ctx.profileTextCache.find(userId);
    if (cached != ctx.profileTextCache.end()) return cached->second;
    return ctx.profileTextCache.emplace(userId, json::write(infoFor(ctx, userId))).first->second;
}
}  // namespace

std::string listEntryText(Context& ctx, const Game& g) {
    std::string out = "{";
    commonText(out, g);
    member(out, "gameusers", pair(json::quoted(g.initiator), json::quoted(g.invited)));
    // Stored scores are JSON arrays already and go in unquoted, unlike the stash.
    member(out, "score1", g.score1Text.empty() ? json::write(g.score1) : g.score1Text);
    member(out, "score2", g.score2Text.empty() ? json::write(g.score2) : g.score2Text);
    member(out, "isRandom", g.isRandom ? "true" : "false");
    member(out, "gameusersInfo", pair(infoText(ctx, g.initiator), infoText(ctx, g.invited)));
    out.push_back('}');
    return out;
}

// A practice match has one player, so gameusers holds the initiator alone, score1 is sent as
// "score" and no profiles are added.
std::string singleEntryText(const Game& g) {
    std::string out = "{";
    commonText(out, g);
    std::string one(1, '[');
    one.append(json::quoted(g.initiator)).push_back(']');
    member(out, "gameusers", one);
    member(out, "score", g.score1Text.empty() ? json::write(g.score1) : g.score1Text);
    member(out, "jsonData00", json::quoted(g.otherText.empty() ? json::write(g.other) : g.otherText));
    out.push_back('}');
    return out;
}

Json::Value gameData(Context& ctx, const Game& g) {
    Json::Value data = listEntry(ctx, g);
    // In this reply the profiles belong beside gameData, not inside it; they are added to the
    // outer object below.
    data.removeMember("gameusersInfo");
    // Round r is sent as jsonData0(r + 1), so rounds[0] becomes jsonData01. A round that is absent
    // or not an object is left out instead of being sent as null.
    for (Json::ArrayIndex r = 0; r < 3; ++r) {
        if (r < g.rounds.size() && g.rounds[r].isObject())
            data["jsonData0" + std::to_string(r + 1)] = json::write(g.rounds[r]);
    }
    data["jsonData00"] = json::write(g.other);
    Json::Value messages{Json::arrayValue};
    // Messages not marked as saved are skipped; id order keeps them as they were inserted.
    for (const DbRow& row : ctx.db.query("SELECT kind, text, sender, ts FROM messages WHERE game_id = ? AND saved = 1 "
                                         "ORDER BY id",
                                         {g.id})) {
        Json::Value m{Json::objectValue};
        m["t"] = std::to_string(row.integer(0));
        m["m"] = row.text(1);
        m["s"] = row.text(2);
        m["ts"] = static_cast<Json::Int64>(row.real(3));
        // Each message is written to text first, so userMessages is an array of strings that each
        // hold an object.
        messages.append(json::write(m));
    }
    data["userMessages"] = messages;
    Json::Value reply{Json::objectValue};
    reply["gameData"] = data;
    reply["gameusersInfo"] = players(ctx, g);
    return reply;
}

}  // namespace gameserver

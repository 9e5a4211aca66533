/*
 * Keeps five computer players in the user table and lets them take part in games. seedBots creates
 * or refreshes their records and must have run before the other two functions can find a bot to
 * load. actBots plays turns in running games, and inviteHumans starts new ones; both go through
 * playTurn, which gets records and a score from BotPlayer and hands them to applyTurn.
 */
#include "server/Bots.h"

#include "server/Crypto.h"
#include "server/Gifts.h"
#include "server/Json.h"
#include "server/Matches.h"
#include "server/Pokes.h"
#include "server/Turns.h"

namespace gameserver {

namespace {
struct BotProfile {
    const char* id;
    const char* nick;  // one word of at most 12 bytes: the game's lists show it whole
    const char* facebookId;
    const char* country;
    const char* avatarId;  // an item of the avatar store, a different one for each
};
// inviteHumans picks from this table with a literal 5, so adding or removing a row means changing
// that number too.
constexpr BotProfile kBots[] = {
    {"bot-ada", "AdaBot", "900000000000001", "GB", "avatar-panda"},
    {"bot-max", "MaxBot", "900000000000002", "DE", "avatar-fox"},
    {"bot-lea", "LeaBot", "900000000000003", "FR", "avatar-frog"},
    {"bot-sam", "SamBot", "900000000000004", "US", "avatar-lion"},
    {"bot-noor", "NoorBot", "900000000000005", "AE", "avatar-koala"},
};
// sideAction also picks with a literal 5, in two places, which must match the number of lines
// here.
constexpr const char* kChatLines[] = {"Good luck!", "Nice round!", "Your move :)", "Beep boop, well played.",
                                      "I have been practising!"};
constexpr int kSideActionOdds = 4;  // one turn in four brings a chat line, poke, gift or coin request

// Needs n above zero, as it divides by n without a check.
int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

// Finds which puzzle the opener played in this round. An entry may be a one-character text or an
// integer: "7" gives 7, while "x" gives 72, which is out of range and becomes 1. A missing list, a
// short list or any other type also gives 1.
int openerSubCategory(const Game& game, const std::string& opener, Json::ArrayIndex round) {
    const Json::Value played = game.other[opener]["catPlayed"];
    if (!played.isArray() || round >= played.size()) return 1;
    const Json::Value& v = played[round];
    const int sub = v.isString() && v.asString().size() == 1 ? v.asString()[0] - '0' : (v.isInt() ? v.asInt() : 1);
    return sub >= 1 && sub <= 9 ? sub : 1;
}

// Does one of four things at even odds, all aimed at the bot's opponent.
void sideAction(Context& ctx, Game& game, const User& bot) {
    const std::string& human = game.opponentOf(bot.id);
    switch (below(ctx.random, 4)) {
        case 0:
            postMessage(ctx, game, bot.id, 0, kChatLines[below(ctx.random, 5)], true);
            break;
        case 1: {
            const Json::Value items = ctx.content.catalogue("515005")["itemDict"];
            // With no items there would be no name to pick, and below would divide by zero.
            if (items.empty()) break;
            const auto names = items.getMemberNames();
            Json::Value info{Json::objectValue};
            info["pokeMsg"] = crypto::base64(kChatLines[below(ctx.random, 5)]);
            // Turns 1 and 2 give round 1, turns 3 and 4 give round 2, and 5 and 6 give round 3.
            info["pokeRound"] = std::to_string((game.turnCount - 1) / 2 + 1);
            stashPoke(ctx, game, bot.id,
                      names[static_cast<std::size_t>(below(ctx.random, static_cast<int>(names.size())))],
                      json::write(info));
            break;
        }
        case 2:
            sendGift(ctx, bot.id, human, below(ctx.random, 2) ? "00-HINT" : "01-COIN");
            break;
        case 3:
            requestCoin(ctx, bot.id, human);
            break;
        default:
            break;
    }
}

// Plays the current turn for the bot. Two turns make a round, and the even one opens it: turn 2
// opens round 1, counted from zero, and turn 3 answers it. An opening turn picks its own puzzle,
// while an answering turn must use the opener's puzzle and records.
void playTurn(Context& ctx, Game& game, User& bot, const BotPlayer& player) {
    const int turn = game.turnCount;
    const auto round = static_cast<Json::ArrayIndex>(turn / 2);
    const bool opens = turn % 2 == 0;
    const std::string& opener = game.opponentOf(bot.id);
    int sub = 1;
    PlayedRound played;
    if (opens) {
        sub = player.chooseSubCategory(ctx.random);
        played = player.open(sub, ctx.random);
    } else {
        sub = openerSubCategory(game, opener, round);
        // A round that is not there yet gives a null value instead of reading past the end of the
        // list.
        const Json::Value openerRecords = round < game.rounds.size() ? game.rounds[round][opener] : Json::Value{};
        played = player.replay(sub, openerRecords, ctx.random);
    }
    TurnUpload up;
    up.newTurnCount = turn + 1;
    up.subCategory = sub;
    up.score = played.score;
    up.records = played.records;
    // Starts from what the bot already has, so the entries of earlier rounds are kept and this
    // turn's are added behind them.
    up.other = game.other[bot.id].isObject() ? game.other[bot.id] : Json::Value{Json::objectValue};
    Json::Value& cats = up.other["catPlayed"];
    Json::Value& powerUps = up.other["powerUpsUsed"];
    if (!cats.isArray()) cats = Json::Value{Json::arrayValue};
    if (!powerUps.isArray()) powerUps = Json::Value{Json::arrayValue};
    // One entry for each turn the bot plays, as text, so the position in the list is the round,
    // the way openerSubCategory reads it.
    cats.append(std::to_string(sub));
    Json::Value none{Json::arrayValue};
    for (int i = 0; i < 3; ++i)
        none.append("0");
    // Adds one group of three "0" texts a turn, in step with catPlayed.
    powerUps.append(none);
    // An invited bot accepts by playing its first turn. The status is set before applyTurn so that
    // the game passed on already carries it.
    if (game.requestStatus == "00-PENDING" && bot.id == game.invited) game.requestStatus = "01-ACCEPTED";
    applyTurn(ctx, game, bot, up, false);
}
constexpr double kRecentlySeenSeconds = 15 * 60;
// The computer players' turns hold the server's lock: a few at a time, the longest waiting first, the rest on the
// next call, so that no player's request waits behind a burst of them.
constexpr int kTurnsAtOnce = 10;
constexpr int kInviteOdds = 300;  // per player and call: about one invitation in five minutes of play
}  // namespace

void seedBots(Context& ctx) {
    for (const BotProfile& b : kBots) {
        // A computer player already stored keeps its record and games, and takes this release's name and picture.
        if (auto stored = loadUser(ctx.db, b.id)) {
            // A bot whose name and picture are unchanged is not written again.
            if (stored->nick == b.nick && json::text(stored->profile, "currentAvatarId") == b.avatarId) continue;
            stored->nick = b.nick;
            stored->profile["currentAvatarId"] = b.avatarId;
            saveUser(ctx.db, *stored);
            continue;
        }
        User u;
        u.id = b.id;
        u.nick = b.nick;
        u.facebookId = b.facebookId;
        u.isBot = true;
        u.coins = ctx.config.maxCoins;
        u.coinTs = ctx.now;
        u.profile["country"] = b.country;
        u.profile["countryDisplayFlag"] = 1;
        u.profile["useFacebookProfilePicFlag"] = 0;
        u.profile["currentAvatarId"] = b.avatarId;
        u.profile["enableRoundReview"] = true;
        u.profile["isTutorialDone"] = true;
        // The row is inserted first with just its id and times; saveUser then stores the rest of
        // the record.
        ctx.db.exec("INSERT INTO users (id, created_ts, seen_ts) VALUES (?, ?, ?)", {u.id, ctx.now, ctx.now});
        saveUser(ctx.db, u);
    }
}

// Picks running two-player games with a bot on either side, fewer than six turns played and no
// change for at least delaySeconds. Returns how many turns were played, which can be less than the
// number of rows.
int actBots(Context& ctx, const BotPlayer& player, double delaySeconds) {
    int played = 0;
    const auto rows = ctx.db.query(
        "SELECT g.id FROM games g JOIN users u ON u.is_bot = 1 AND (u.id = g.initiator OR u.id = g.invited) "
        "WHERE g.single = 0 AND g.status = '00-INPROGRESS' AND g.turn_count < 6 AND g.modified_ts <= ? "
        "ORDER BY g.modified_ts LIMIT ?",
        {ctx.now - delaySeconds, std::int64_t{kTurnsAtOnce}});
    for (const DbRow& row : rows) {
        auto game = loadGame(ctx.db, row.text(0));
        if (!game || !game->inProgress()) continue;
        auto bot = loadUser(ctx.db, playerOfTurn(*game, game->turnCount));
        // The query does not look at whose turn it is, so a game waiting for its human player is
        // passed over here.
        if (!bot || !bot->isBot) continue;
        playTurn(ctx, *game, *bot, player);
        ++played;
        touch(ctx, bot->id);
        if (below(ctx.random, kSideActionOdds) == 0) sideAction(ctx, *game, *bot);
    }
    return played;
}

// Considers players seen in the last 15 minutes who have no pending invitation from a bot in a
// running game, so unanswered ones do not pile up. Each of them then has one chance in 300 on each
// call.
int inviteHumans(Context& ctx, const BotPlayer& player) {
    int sent = 0;
    const auto humans = ctx.db.query(
        "SELECT id FROM users u WHERE is_bot = 0 AND seen_ts >= ? AND NOT EXISTS (SELECT 1 FROM games g JOIN users b "
        "ON b.id = g.initiator AND b.is_bot = 1 WHERE g.invited = u.id AND g.request_status = '00-PENDING' AND "
        "g.status = '00-INPROGRESS')",
        {ctx.now - kRecentlySeenSeconds});
    for (const DbRow& row : humans) {
        if (below(ctx.random, kInviteOdds) != 0) continue;
        auto bot = loadUser(ctx.db, kBots[below(ctx.random, 5)].id);
        if (!bot) continue;
        Game game;
        game.id = newGameId(ctx.db);
        game.initiator = bot->id;
        game.invited = row.text(0);
        game.createdTs = game.modifiedTs = ctx.now;
        // The new game is only in memory until playTurn passes it to applyTurn, so its id, players
        // and times must be set before this call.
        playTurn(ctx, game, *bot, player);
        ++sent;
    }
    return sent;
}

}  // namespace gameserver

// The player's statistics: matches won, lost and drawn, and round scores, overall and per category.

#include <algorithm>

#include "server/Games.h"
#include "server/Json.h"
#include "server/Leaderboards.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
struct Figures {
    int played = 0, won = 0, lost = 0, drawn = 0;
    std::int64_t total = 0, highest = 0, lowest = 0;
    int rounds = 0;

    void addResult(std::int64_t mine, std::int64_t theirs) {
        ++played;
        if (mine > theirs)
            ++won;
        else if (mine < theirs)
            ++lost;
        else
            ++drawn;
    }
    void addScore(std::int64_t score) {
        highest = rounds == 0 ? score : std::max(highest, score);
        lowest = rounds == 0 ? score : std::min(lowest, score);
        total += score;
        ++rounds;
    }
    Json::Value toJson() const {
        Json::Value v{Json::objectValue};
        v["gamesPlayed"] = played;
        v["gamesWon"] = won;
        v["gamesLost"] = lost;
        v["gamesDrawn"] = drawn;
        v["highestScore"] = static_cast<Json::Int64>(highest);
        v["lowestScore"] = static_cast<Json::Int64>(lowest);
        v["averageScore"] = static_cast<Json::Int64>(rounds ? total / rounds : 0);
        return v;
    }
};

Json::Value parsedOr(const std::string& text, Json::ValueType kind) {
    Json::Value v = json::parse(text).value_or(Json::Value{kind});
    return v.type() == kind ? v : Json::Value{kind};
}

std::int64_t at(const Json::Value& scores, Json::ArrayIndex i) {
    return i < scores.size() && scores[i].isInt64() ? scores[i].asInt64() : 0;
}

int subCategoryOfRound(const Game& g, Json::ArrayIndex round) {
    // The round's opener chose it: the initiator opens rounds 0 and 2, the invited player round 1.
    const std::string& opener = round == 1 ? g.invited : g.initiator;
    const Json::Value played = g.other[opener]["catPlayed"];
    if (!played.isArray() || round >= played.size()) return 0;
    const Json::Value& v = played[round];
    if (v.isInt()) return v.asInt();
    return v.isString() && v.asString().size() == 1 ? v.asString()[0] - '0' : 0;
}

Json::Value onUserStats(Context& ctx, const Json::Value& body) {
    const auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    Figures figures[5];  // overall, memory, logic, maths, visual
    // Read without the question records, which the figures do not need and which are most of a match's size.
    for (Game& g : gamesOf(ctx.db, user->id, false, false, 100000)) {
        // A declined invitation is stored as resigned by the invited player, but no match was played.
        if (g.requestStatus == request::kRejected) continue;
        g.score1 = parsedOr(g.score1Text, Json::arrayValue);
        g.score2 = parsedOr(g.score2Text, Json::arrayValue);
        g.other = parsedOr(g.otherText, Json::objectValue);
        const bool mine1 = g.initiator == user->id;
        const Json::Value& mine = mine1 ? g.score1 : g.score2;
        const Json::Value& theirs = mine1 ? g.score2 : g.score1;
        std::int64_t myTotal = 0, theirTotal = 0;
        for (Json::ArrayIndex r = 0; r < 3; ++r) {
            myTotal += at(mine, r);
            theirTotal += at(theirs, r);
            if (r >= mine.size()) continue;
            figures[0].addScore(at(mine, r));
            const int category = categoryOf(subCategoryOfRound(g, r));
            if (category == 0) continue;
            figures[category].addScore(at(mine, r));
            if (r < theirs.size()) figures[category].addResult(at(mine, r), at(theirs, r));
        }
        if (g.status == status::kResigned) {
            ++figures[0].played;
            ++(g.resignedBy == user->id ? figures[0].lost : figures[0].won);
        } else {
            figures[0].addResult(myTotal, theirTotal);
        }
    }
    Json::Value reply{Json::objectValue};
    const char* keys[] = {"overall", "memory", "logic", "math", "puzzle"};
    for (int i = 0; i < 5; ++i)
        reply["stats"][keys[i]] = figures[i].toJson();
    return reply;
}
}  // namespace

void registerStats(Routes& routes) { routes.add("/userStats", onUserStats, false); }

}  // namespace gameserver

/*
 * Stores one row per played round and builds the boards from those rows when they are asked for,
 * so nothing needs resetting when a day or week ends: a board just reads the rows from periodStart
 * on. Times are seconds since 1970, in UTC. The number filed with a round comes from categoryOf,
 * and leaderboard maps its word to the same numbers, so the two must stay in step.
 */
#include "server/Leaderboards.h"

#include <cmath>
#include <set>

#include "round/puzzles/PuzzleTable.h"
#include "server/Json.h"
#include "server/Users.h"

namespace gameserver {

namespace {
constexpr double kDay = 86400;
constexpr int kRanksShown = 50;
}  // namespace

double periodStart(double now, Period period) {
    const double day = std::floor(now / kDay) * kDay;
    if (period == Period::Daily) return day;
    if (period == Period::Overall) return 0;
    // 1970-01-01 was a Thursday: day number + 3 counts from a Monday.
    const auto days = static_cast<std::int64_t>(day / kDay);
    // Day 10, a Sunday, gives 13 % 7 = 6 and so steps back to day 4, a Monday.
    return day - static_cast<double>((days + 3) % 7) * kDay;
}

double periodEnd(double now, Period period) {
    if (period == Period::Daily) return periodStart(now, period) + kDay;
    if (period == Period::Weekly) return periodStart(now, period) + 7 * kDay;
    return now;
}

int categoryOf(int subCategory) { return categoryOfPuzzle(subCategory); }

void recordRoundScore(Context& ctx, const std::string& userId, const std::string& gameId, int subCategory, int score) {
    ctx.db.exec("INSERT INTO round_scores (user_id, game_id, category, score, ts) VALUES (?, ?, ?, ?, ?)",
                {userId, gameId, std::int64_t{categoryOf(subCategory)}, std::int64_t{score}, ctx.now});
}

Json::Value leaderboard(Context& ctx, const std::string& word) {
    int category = -1;
    // The position is the category number, so "memory" must stay at 1 and "puzzle" at 4; an
    // unknown word leaves -1 and every board empty.
    const char* words[] = {"mc", "memory", "logic", "math", "puzzle"};
    for (int i = 0; i < 5; ++i)
        if (word == words[i]) category = i;
    Json::Value reply{Json::objectValue};
    std::set<std::string> ranked;
    const std::pair<const char*, Period> periods[] = {
        {"Daily", Period::Daily}, {"Weekly", Period::Weekly}, {"Overall", Period::Overall}};
    for (const auto& [name, period] : periods) {
        Json::Value board{Json::objectValue};
        board["currentMillis"] = static_cast<Json::Int64>(ctx.now);
        board["resetMillis"] = static_cast<Json::Int64>(periodEnd(ctx.now, period));
        Json::Value& ranks = board["ranksList"] = Json::Value{Json::arrayValue};
        if (category >= 0) {
            const std::string filter = category == 0 ? "" : " AND category = ?3";
            std::vector<DbValue> values{periodStart(ctx.now, period), std::int64_t{kRanksShown}};
            // The third value is bound just when the filter names ?3, so that values and
            // placeholders match.
            if (category != 0) values.emplace_back(std::int64_t{category});
            for (const DbRow& row : ctx.db.query("SELECT user_id, MAX(score) AS best FROM round_scores WHERE ts >= ?1" +
                                                     filter + " GROUP BY user_id ORDER BY best DESC LIMIT ?2",
                                                 values)) {
                Json::Value rank{Json::objectValue};
                rank["id"] = row.text(0);
                rank["score"] = static_cast<Json::Int64>(row.integer(1));
                ranks.append(rank);
                ranked.insert(row.text(0));
            }
        }
        // The board is copied here, so its ranks must be complete by now.
        reply[name] = board;
    }
    // A player ranked on several boards gets one profile, since the set holds each id once; an id
    // that does not load keeps its rank without one.
    Json::Value& info = reply["usersInfo"] = Json::Value{Json::objectValue};
    for (const std::string& id : ranked)
        if (const auto u = loadUser(ctx.db, id)) info[id] = publicProfile(*u);
    return reply;
}

}  // namespace gameserver

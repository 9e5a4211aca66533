#pragma once
// World leaderboards: the best round score of each player per category and period.

#include <json/json.h>

#include <string>

#include "server/Context.h"

namespace gameserver {

enum class Period { Daily, Weekly, Overall };

/// When the period that holds `now` ends: the next midnight (UTC) or the next Monday midnight; now for Overall.
double periodEnd(double now, Period period);
double periodStart(double now, Period period);

/// The leaderboard category of a sub-category: 1 memory, 2 logic, 3 maths, 4 visual; 0 for none.
int categoryOf(int subCategory);

/// Files a played round's score for the boards and the statistics.
void recordRoundScore(Context& ctx, const std::string& userId, const std::string& gameId, int subCategory, int score);

/// The reply of "/lb/fetch" for a category word ("mc" means every category; anything unknown, none).
Json::Value leaderboard(Context& ctx, const std::string& categoryWord);

}  // namespace gameserver

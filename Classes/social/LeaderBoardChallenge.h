#pragma once
// What both leaderboard rows (the list's and the friends' strip's) do to start a challenged match: the cost check,
// the opponent record, the match and its score screen, and the alerts of a refused friend match.

#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace board_challenge {
/// The coins to start a match, plus the extra cost once the random matches are at their free limit.
int newMatchCost();
bool canAffordNewMatch();
/// A world player's row ("usersInfo" record with "id"): a random match against that player.
void startWorldMatch(const eng::Dictionary* row);
/// A social friend, known by social id only.
void startFriendMatch(const std::string& friendId, const std::string& nick, bool reportPlacement);
/// "oops" with the text of the key, over the running scene.
void alert(std::string_view key);
/// "oops" with "only", the friend-match limit and "game_allowed_finish_previous_games", joined by the format.
void friendLimitAlert(std::string_view format);
}  // namespace board_challenge

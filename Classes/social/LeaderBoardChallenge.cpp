/*
 * Prices a match and hands opponents to MatchStarter, which launches both kinds of match; the
 * alerts go over whatever scene is running. Nothing is kept here between calls: purse, limit and
 * scene are read afresh each time.
 */
#include "social/LeaderBoardChallenge.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/MatchStarter.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"

namespace {
constexpr int kAlertZ = 100;

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
}  // namespace

namespace board_challenge {

int newMatchCost() {
    const MatchStarter::Purse purse = MatchStarter::purse();
    return purse.startCost + MatchStarter::extraCoins(purse);
}

// A start cost of 50 with 20 extra needs 70 coins: 70 passes, 69 does not. A free match passes
// whatever the balance.
bool canAffordNewMatch() {
    const int cost = newMatchCost();
    return cost <= 0 || MatchStarter::purse().coins >= cost;
}

void startWorldMatch(const eng::Dictionary* row) {
    if (!row) return;
    MatchStarter::startWithPlayer(MatchStarter::opponentFromPlayer(row).get(), true, 0, false);
}

void startFriendMatch(const std::string& friendId, const std::string& nick, bool reportPlacement) {
    eng::Director::shared().resume();
    // The empty "invitedID" goes with a friend known by social id alone; an empty nick is left out
    // rather than stored.
    eng::Ref<eng::Dictionary> opponent = eng::Dictionary::create();
    opponent->setText("", "invitedID");
    opponent->setText(friendId, "invitedFbid");
    if (!nick.empty()) opponent->setText(nick, "invitedNick");
    if (reportPlacement)
        AdsHandler::postTapjoyCompletionPlacement(Settings::shared().text("leaderboardChallengePlacementId"));
    MatchStarter::startWithPlayer(opponent.get(), false, 0, false);
}

void alert(std::string_view key) {
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc("oops"), loc(key), ZXPopup::kDefaultFrame, true);
    eng::Node* scene = eng::Director::shared().getRunningScene();
    if (popup && scene) scene->addChild(popup, kAlertZ);
}

// The format takes its three values in order, so "{} {}" would drop the closing text, and a fourth
// placeholder makes fmt throw. Without a game state the limit reads 0.
void friendLimitAlert(std::string_view format) {
    const GameState* state = GameManager::sharedManager()->getGameState();
    const int limit = state ? state->getMaxFbGamesCount() : 0;
    const std::string text =
        fmt::format(fmt::runtime(format), loc("only"), limit, loc("game_allowed_finish_previous_games"));
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc("oops"), text, ZXPopup::kDefaultFrame, true);
    eng::Node* scene = eng::Director::shared().getRunningScene();
    if (popup && scene) scene->addChild(popup, kAlertZ);
}

}  // namespace board_challenge

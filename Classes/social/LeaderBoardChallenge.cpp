#include "social/LeaderBoardChallenge.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"

namespace {
constexpr int kAlertZ = 100;
constexpr int kScoreWindowFromMenu = 27008;

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

void openScoreScreen(eng::Ref<Game> game) {
    if (!game) return;
    WindowManager::sharedWindowManager()->showScoreWindow(game.get(), kScoreWindowFromMenu, kTransitionSlideFromRight,
                                                          false, false, false, false, false);
}
}  // namespace

namespace LeaderBoardChallenge {

int newMatchCost() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    if (!state) return 0;
    int cost = state->getCoinRequiredToStartAGame();
    if (state->getCurrentRandomGamesBeingPlayedCount() >= state->getMaxAutoAccept())
        cost += state->getMoreRandomGamesCost();
    return cost;
}

bool canAffordNewMatch() {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state) return false;
    const int cost = newMatchCost();
    return cost <= 0 || state->getCoins() >= static_cast<unsigned>(cost);
}

void startWorldMatch(const eng::Dictionary* row) {
    if (!row) return;
    static constexpr std::pair<const char*, const char*> kFields[] = {{"id", "invitedID"},
                                                                      {"facebookId", "invitedFbid"},
                                                                      {"nick", "invitedNick"},
                                                                      {"currentAvatarId", "invitedAvatarID"},
                                                                      {"country", "invitedCountry"},
                                                                      {"useFacebookProfilePicFlag", "useInvitedFBPic"},
                                                                      {"countryDisplayFlag", "invitedCountryF"}};
    eng::Ref<eng::Dictionary> opponent = eng::Dictionary::create();
    for (const auto& [from, to] : kFields)
        if (const eng::String* value = row->stringForKey(from)) opponent->setText(value->value(), to);
    openScoreScreen(GameManager::sharedManager()->startGame(opponent.get(), true, nullptr, 0, false));
}

void startFriendMatch(const std::string& friendId, const std::string& nick, bool reportPlacement) {
    eng::Director::shared().resume();
    eng::Ref<eng::Dictionary> opponent = eng::Dictionary::create();
    opponent->setText("", "invitedID");
    opponent->setText(friendId, "invitedFbid");
    if (!nick.empty()) opponent->setText(nick, "invitedNick");
    if (reportPlacement)
        AdsHandler::postTapjoyCompletionPlacement(Settings::shared().text("leaderboardChallengePlacementId"));
    openScoreScreen(GameManager::sharedManager()->startGame(opponent.get(), false, nullptr, 0, false));
}

void alert(std::string_view key) {
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc("oops"), loc(key), ZXPopup::kDefaultFrame, true);
    eng::Node* scene = eng::Director::shared().getRunningScene();
    if (popup && scene) scene->addChild(popup, kAlertZ);
}

void friendLimitAlert(std::string_view format) {
    const GameState* state = GameManager::sharedManager()->getGameState();
    const int limit = state ? state->getMaxFbGamesCount() : 0;
    const std::string text =
        fmt::format(fmt::runtime(format), loc("only"), limit, loc("game_allowed_finish_previous_games"));
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc("oops"), text, ZXPopup::kDefaultFrame, true);
    eng::Node* scene = eng::Director::shared().getRunningScene();
    if (popup && scene) scene->addChild(popup, kAlertZ);
}

}  // namespace LeaderBoardChallenge

#pragma once
// What the model reaches outside its room: the game server, screens and the bridges to the phone. The app supplies
// the body; until it does, every request fails at once and every screen or bridge call does nothing.

#include <string>

#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"

namespace eng {
class Node;
}
class TutorialPopupDelegate;

class ModelLinks {
public:
    using Reply = eng::HttpRequest::Callback;
    virtual ~ModelLinks() = default;

    // Game server: a new match's first turn, a turn of a known match, a practice round.
    virtual void startGame(bool isBot, eng::Dictionary* fields, const std::string& roundData,
                           const std::string& otherData, Reply reply) {
        reply(nullptr, nullptr);
    }
    virtual void doTurn(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                        Reply reply) {
        reply(nullptr, nullptr);
    }
    virtual void doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& otherData, Reply reply) {
        reply(nullptr, nullptr);
    }

    // Screens.
    virtual bool isCoinStoreShowing() const { return false; }
    /// The main menu refreshes from the server when it next appears.
    virtual void setMainMenuServerFetch() {}
    virtual void rateThisApp() {}
    virtual eng::Ref<eng::Node> makeCoinsReceivedAnimation(int amount);
    virtual eng::Ref<eng::Node> makeMainMenuTutorial(int step);
    virtual eng::Ref<eng::Node> makeCategorySelectionTutorial();
    virtual eng::Ref<eng::Node> makeTutorialPopup(int step, TutorialPopupDelegate* delegate, bool flag);
    /// The leaderboard cache that lives as long as the game manager.
    virtual eng::Ref<eng::Object> makeLeaderBoardManager() { return nullptr; }

    // Bridges.
    virtual void parseAdsSetting(const std::string& settings) {}
    virtual void showBannerAd(bool on, bool second) {}
    virtual void showRewardedVideoAds() {}
    virtual void showVideoAdsForFreePowerUps() {}
    virtual void removeAds() {}
    virtual void postTapjoyCompletionPlacement(const std::string& placementId) {}
    /// Seconds since 1970; 0 when no boost runs.
    virtual void saveBoostEndTimestamp(unsigned long long endTime) {}
};

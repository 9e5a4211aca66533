#pragma once
// What the model reaches outside its room, bound at start-up: the game server's turn uploads, the coin store's
// showing flag, the app's store page, the main menu's refresh, the tutorials and the rising coins it puts on screen,
// the leaderboards, and the ads and boost bridges.

#include "model/ModelLinks.h"

class AppLinks : public ModelLinks {
public:
    void startGame(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                   Reply reply) override;
    void doTurn(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                Reply reply) override;
    void doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& otherData, Reply reply) override;

    bool isCoinStoreShowing() const override;
    void rateThisApp() override;

    void parseAdsSetting(const std::string& settings) override;
    void showBannerAd(bool on, bool second) override;
    void showRewardedVideoAds() override;
    void showVideoAdsForFreePowerUps() override;
    void removeAds() override;
    void postTapjoyCompletionPlacement(const std::string& placementId) override;
    void saveBoostEndTimestamp(unsigned long long endTime) override;

    void setMainMenuServerFetch() override;
    eng::Ref<eng::Node> makeCoinsReceivedAnimation(int amount) override;
    eng::Ref<eng::Node> makeCategorySelectionTutorial() override;
    eng::Ref<eng::Node> makeMainMenuTutorial(int step) override;
    eng::Ref<eng::Node> makeTutorialPopup(int step, TutorialPopupDelegate* delegate, bool flag) override;

    eng::Ref<eng::Object> makeLeaderBoardManager() override;
};

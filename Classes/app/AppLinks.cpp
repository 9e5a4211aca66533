/*
 * Carries the model's calls to the server, ad, video, menu and tutorial classes, so the model
 * depends only on ModelLinks and not on those classes. Each method passes its arguments on to a
 * shared instance or a static function and keeps nothing here. The make methods return what they
 * build as a plain eng::Node or eng::Object, which leaves it to the caller to put it on screen or
 * hold it.
 */
#include "app/AppLinks.h"

#include "account/InAppWindowPopup.h"
#include "bridges/AdsHandler.h"
#include "bridges/FreeVideoManager.h"
#include "hub/MainMenuGameTutorial.h"
#include "hub/MainMenuLayer.h"
#include "kit/CoinsRecievedAnimation.h"
#include "net/LeaderBoardManager.h"
#include "net/Server.h"
#include "round/CategorySelectionTutorial.h"
#include "round/GameTutorialPopup.h"
#include "support/Utility.h"

void AppLinks::startGame(bool isBot, eng::Dictionary* fields, const std::string& roundData,
                         const std::string& otherData, Reply reply) {
    // The reply handler is taken by value and moved on, so it must not be used here after this
    // call.
    Server::sharedServer()->startGame(isBot, fields, roundData, otherData, std::move(reply));
}

void AppLinks::doTurn(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                      Reply reply) {
    Server::sharedServer()->doTurn(isBot, fields, roundData, otherData, std::move(reply));
}

void AppLinks::doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& otherData, Reply reply) {
    Server::sharedServer()->doTurnForSinglePlayer(fields, otherData, std::move(reply));
}

// Asked afresh on each call, so the answer cannot go stale here.
bool AppLinks::isCoinStoreShowing() const { return InAppWindowPopup::isPopupShowing(); }
void AppLinks::rateThisApp() { Utility::rateThisApp(); }

void AppLinks::parseAdsSetting(const std::string& settings) { AdsHandler::parseAdsSetting(settings); }
void AppLinks::showBannerAd(bool on, bool second) { AdsHandler::showBannerAd(on, second); }
void AppLinks::showRewardedVideoAds() { AdsHandler::showRewardedVideoAds(); }
void AppLinks::showVideoAdsForFreePowerUps() { AdsHandler::showVideoAdsForFreePowerUps(); }
void AppLinks::removeAds() { AdsHandler::removeAds(); }
void AppLinks::postTapjoyCompletionPlacement(const std::string& placementId) {
    AdsHandler::postTapjoyCompletionPlacement(placementId);
}
// The cast keeps the low 32 bits, so endTime has to be in seconds: a time in milliseconds would be
// cut to an unrelated value.
void AppLinks::saveBoostEndTimestamp(unsigned long long endTime) {
    // Seconds since 1970 fit the bridge's unsigned field until 2106.
    FreeVideoManager::sharedManager()->saveBoostEndTimestamp(static_cast<unsigned>(endTime));
}

// Can only raise the flag; the model has no way to clear it through this link.
void AppLinks::setMainMenuServerFetch() { MainMenuLayer::setServerFetch(true); }

eng::Ref<eng::Node> AppLinks::makeCoinsReceivedAnimation(int amount) {
    return CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(amount);
}

eng::Ref<eng::Node> AppLinks::makeTutorialPopup(int step, TutorialPopupDelegate* delegate, bool flag) {
    return GameTutorialPopup::getGameTutorialPopupFromCCB(step, delegate, flag);
}

eng::Ref<eng::Node> AppLinks::makeCategorySelectionTutorial() {
    return CategorySelectionTutorial::getCategorySelectionTutorialFromCCB();
}

eng::Ref<eng::Node> AppLinks::makeMainMenuTutorial(int step) {
    return MainMenuGameTutorial::getMainMenuGameTutorialFromUIFile(step);
}

eng::Ref<eng::Object> AppLinks::makeLeaderBoardManager() { return LeaderBoardManager::create(); }

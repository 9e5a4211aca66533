/*
 * Offers two buttons that each play an ad behind a "Loading..." blocker. Both go through showAd,
 * which raises the blocker, registers this layer as ads delegate and asks GameManager for the ad.
 * The delegate callbacks then lower the blocker, whichever of them comes first.
 */
#include "extras/InAppCoinEarn.h"

#include "bridges/AdsHandler.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "model/GameManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
// The same owner value raises and lowers the blocker, so the two calls refer to the same one.
constexpr BlockerOwner kAdBlocker{0, "coin earning ad"};
}  // namespace

using eng::Ref;

Ref<InAppCoinEarn> InAppCoinEarn::getInAppCoinEarnUIFile() {
    return kit_scene::read<InAppCoinEarn>("InAppCoinEarn", {{"InAppCoinEarn", eng::make<InAppCoinEarnLoader>()}});
}

Ref<InAppCoinEarn> InAppCoinEarn::create() {
    Ref<InAppCoinEarn> layer{new InAppCoinEarn};
    return layer->init() ? layer : nullptr;
}

bool InAppCoinEarn::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // These members are plain nodes, so they are stored without a cast, unlike typed labels or
    // buttons.
    if (name == "m_earnCoins") return (m_earnCoins = node), true;
    if (name == "m_earnCoinsButton") return (m_earnCoinsButton = node), true;
    if (name == "m_earnCoinsSprite") return (m_earnCoinsSprite = node), true;
    if (name == "m_coinsFor") return (m_coinsFor = node), true;
    if (name == "m_video") return (m_video = node), true;
    if (name == "m_watchVideoSprite") return (m_watchVideoSprite = node), true;
    return false;
}

eng::Handler<void(eng::Object*)> InAppCoinEarn::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "EarnCoinsCallback") return {this, &InAppCoinEarn::EarnCoinsCallback};
    if (name == "WatchVideoEarnCoinsCallback") return {this, &InAppCoinEarn::WatchVideoEarnCoinsCallback};
    return {};
}

void InAppCoinEarn::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node == this) kit_text::localiseLabels(this);
}

void InAppCoinEarn::EarnCoinsCallback(eng::Object*) {
    // Must run before the ad is played below, since it puts the delegate in place that hears of
    // the ad's end.
    showAd(kAdKind);
    // The ads policy shows nothing for this kind: the ad is played here, so that its end takes the blocker down, and
    // without one the blocker goes at once.
    if (AdsHandler::isNonRewardedVideoAdsAvailable())
        AdsHandler::showNonRewardedVideoAds();
    else
        removeBlocker();
    Utility::logFlurryEvent("FLURRY_EVENT_FREE_COINS_BUTTON_CLICKED");
}

// Nothing is played or checked here: the request in showAd is all, and the blocker stays until a
// delegate callback arrives.
void InAppCoinEarn::WatchVideoEarnCoinsCallback(eng::Object*) { showAd(kRewardedVideoKind); }

void InAppCoinEarn::showAd(int kind) {
    // The blocker goes up first: an ad that answers at once takes it down again.
    BlockingLayer::addBlockingLayerWithText("Loading...", kAdBlocker);
    // Set before showAds, as an ad may report back during that call and would otherwise not reach
    // this layer.
    AdsHandler::sharedAdsHandler()->setdelegate(this);
    SoundManager::sharedSoundManager()->playButtonsAppearSound();
    GameManager::sharedManager()->showAds(kind);
}

void InAppCoinEarn::removeBlocker() { BlockingLayer::removeBlockingLayer(kAdBlocker); }

void InAppCoinEarn::onExit() {
    // Another owner may have taken the delegate role since; only this layer's own registration is
    // withdrawn.
    if (AdsHandler::sharedAdsHandler()->getdelegate() == this) AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    eng::Layer::onExit();
}

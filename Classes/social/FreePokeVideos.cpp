/*
 * Plays a video on request and keeps a count of the videos watched. The scene file binds the label
 * and button, and onNodeLoaded writes the first count. A press on the watch button raises a
 * blocking layer, makes this screen the ads delegate and starts the video. When the ad disappears,
 * adDidDisappear raises the count in FreeVideoManager, redraws it and schedules the blocker's
 * removal.
 */
#include "social/FreePokeVideos.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "bridges/FreeVideoManager.h"
#include "engine/scene/Director.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class FreePokeVideosLoader : public eng::ClassLoader<FreePokeVideos, eng::LayerLoader> {};
constexpr int kAdsVideo = 7;
constexpr float kBlockerDelay = 0.1f;  // seconds
}  // namespace

eng::Ref<FreePokeVideos> FreePokeVideos::create() {
    eng::Ref<FreePokeVideos> screen{new FreePokeVideos};
    if (!screen->init()) return nullptr;
    screen->setTouchPriority(-128);
    screen->setSwallowsTouches(true);
    screen->setTouchEnabled(true);
    screen->setKeypadEnabled(true);
    return screen;
}

eng::Ref<FreePokeVideos> FreePokeVideos::getFreePokeVideosFromUIFile() {
    return eng::cast<FreePokeVideos>(gift_screens::readFile(
        "poke-free-videos.ccbi",
        {{"FreePokeVideos", eng::make<FreePokeVideosLoader>()}, {"IconLoader", eng::make<IconLoaderLoader>()}}));
}

bool FreePokeVideos::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_currentCount", node, m_currentCount) || bindMember(name, "m_watchBtn", node, m_watchBtn);
}

eng::Handler<void(eng::Object*)> FreePokeVideos::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &FreePokeVideos::menuAction};
}

void FreePokeVideos::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // The listener can be told of other nodes in the file as well; the count waits for the screen
    // itself, when the label has been bound.
    if (node == this) showCount();
}

void FreePokeVideos::showCount() {
    if (m_currentCount)
        m_currentCount->setString(
            fmt::format("Current Count: {}", FreeVideoManager::sharedManager()->getFreeBurnVideoWatchCount()));
}

void FreePokeVideos::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kBackTag) return keyBackClicked();
    if (item->getTag() != kWatchTag) return;
    // Tested before the blocker goes up, since without a video no adDidDisappear would follow to
    // take it down again.
    if (!AdsHandler::isNonRewardedVideoAdsAvailable()) return gift_screens::showAlert("oops", "no_video_available");
    BlockingLayer::addInvisibleBlokingLayer(nullptr);
    // Set before the video starts, so that its end is reported to this screen.
    AdsHandler::sharedAdsHandler()->setdelegate(this);
    GameManager::sharedManager()->showAds(kAdsVideo);
}

void FreePokeVideos::adDidDisappear() {
    FreeVideoManager::sharedManager()->incrementFreeBurnVideoWatchCount();
    showCount();
    scheduleOnce(&FreePokeVideos::lowerBlocker, kBlockerDelay);
}

void FreePokeVideos::lowerBlocker(float) { BlockingLayer::removeBlockingLayer(0); }

void FreePokeVideos::keyBackClicked() { eng::Director::shared().popScene(); }

void FreePokeVideos::onExit() {
    // Another object may have become the delegate in the meantime, so the registration is cleared
    // only if it is still this screen's.
    if (AdsHandler::sharedAdsHandler()->getdelegate() == this) AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    UILayer::onExit();
}

/*
 * Plays a non-rewarded video on request and shows how many have been watched. The count lives in
 * FreeVideoManager; this screen adds to it in adDidDisappear and redraws the label from it. A
 * press runs through menuCallback to playVideo, which sets up the blocker and the delegate, and
 * then to the ads handler that plays the video.
 */
#include "extras/FreePokeVideos.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "bridges/FreeVideoManager.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "store/IconLoaderLoader.h"

using eng::Ref;

namespace {
constexpr int kNonRewardedVideo = 7;  // GameManager::showAds kind
}

Ref<FreePokeVideos> FreePokeVideos::getFreePokeVideosFromUIFile() {
    return kit_scene::read<FreePokeVideos>("poke-free-videos", {{"FreePokeVideos", eng::make<FreePokeVideosLoader>()},
                                                                {"IconLoader", eng::make<IconLoaderLoader>()}});
}

Ref<FreePokeVideos> FreePokeVideos::create() {
    Ref<FreePokeVideos> screen{new FreePokeVideos};
    return screen->init() ? screen : nullptr;
}

bool FreePokeVideos::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // A node of another type leaves the member null yet still reports the name as handled;
    // refreshCount therefore checks the label.
    if (name == "m_currentCount") return (m_currentCount = dynamic_cast<eng::LabelTTF*>(node)), true;
    if (name == "m_watchBtn") return (m_watchBtn = dynamic_cast<eng::MenuItem*>(node)), true;
    return false;
}

eng::Handler<void(eng::Object*)> FreePokeVideos::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuCallback") return {this, &FreePokeVideos::menuCallback};
    return {};
}

void FreePokeVideos::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    refreshCount();
}

void FreePokeVideos::refreshCount() {
    if (m_currentCount)
        m_currentCount->setString(
            fmt::format("Current Count: {}", FreeVideoManager::sharedManager()->getFreeBurnVideoWatchCount()));
}

void FreePokeVideos::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kBackTag) return keyBackClicked();
    // Tags other than back and watch are ignored.
    if (item->getTag() != kWatchTag) return;
    if (!AdsHandler::isNonRewardedVideoAdsAvailable()) return showAlert("no_video_available");
    // Has to come before the video is started below: it makes this screen the delegate, and the
    // end of the video is what counts it and lowers the blocker.
    playVideo(kNonRewardedVideo);
    // The ads policy shows nothing for this kind; the video the player asked for is played here, so that the
    // invisible blocker comes down when it ends.
    AdsHandler::showNonRewardedVideoAds();
}

void FreePokeVideos::adDidDisappear() {
    FreeVideoManager::sharedManager()->incrementFreeBurnVideoWatchCount();
    // Runs after the increment, so the label shows the new total, for example 3 after the third
    // video.
    refreshCount();
    removeBlockerSoon();
}

/*
 * Counts watched videos and asks the server for a coin booster at the fourth. Once the scene file
 * has filled the members, refresh runs on every frame and redraws the labels from
 * FreeVideoManager, which holds both the count and the booster's time. A video goes from
 * menuCallback through watchVideo to playVideo in the base class and comes back as adDidDisappear,
 * which may call startBoost. The reply reaches boostResponse, which stores the end time. Two flags
 * tell refresh when the count may go back to zero.
 */
#include "extras/FreeCoinBoostVideos.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "bridges/FreeVideoManager.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "store/IconLoaderLoader.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kRewardedVideo = 6;  // GameManager::showAds kind
}

Ref<FreeCoinBoostVideos> FreeCoinBoostVideos::getFreeCoinBoostVideosFromUIFile() {
    return kit_scene::read<FreeCoinBoostVideos>("boost-free-videos",
                                                {{"FreeCoinBoostVideos", eng::make<FreeCoinBoostVideosLoader>()},
                                                 {"IconLoader", eng::make<IconLoaderLoader>()}});
}

Ref<FreeCoinBoostVideos> FreeCoinBoostVideos::create() {
    Ref<FreeCoinBoostVideos> screen{new FreeCoinBoostVideos};
    return screen->init() ? screen : nullptr;
}

bool FreeCoinBoostVideos::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // The name counts as handled even if the node has another type. The cast then leaves the
    // member null, so each later use tests it.
    if (name == "m_currentCount") return (m_currentCount = dynamic_cast<eng::LabelTTF*>(node)), true;
    if (name == "m_endTime") return (m_endTime = dynamic_cast<eng::LabelTTF*>(node)), true;
    if (name == "m_watchBtn") return (m_watchBtn = dynamic_cast<eng::MenuItem*>(node)), true;
    return false;
}

eng::Handler<void(eng::Object*)> FreeCoinBoostVideos::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuCallback") return {this, &FreeCoinBoostVideos::menuCallback};
    return {};
}

void FreeCoinBoostVideos::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    // This direct call fills the labels at once instead of leaving the scene file's texts up until
    // the first scheduled tick.
    refresh(0);
    schedule(&FreeCoinBoostVideos::refresh);
}

void FreeCoinBoostVideos::refresh(float) {
    FreeVideoManager* videos = FreeVideoManager::sharedManager();
    const long long remaining = videos->getBoostTimeRemaining();
    if (remaining > 0) {
        m_boostSeen = true;
        if (m_endTime)
            m_endTime->setString(
                fmt::format("Boost ends in: {}", Utility::formatTimeDHMS(static_cast<int>(remaining))));
    } else {
        if (m_endTime) m_endTime->setString("Boost is not active.");
        // The count starts again once the booster it earned has run out; reset on every frame without a booster, it
        // could never reach the four videos that turn one on.
        if (!m_boostPending && (m_boostSeen || videos->getFreeBoostVideoCount() >= kVideosForBoost)) {
            m_boostSeen = false;
            if (videos->getFreeBoostVideoCount() != 0) videos->resetFreeBoostVideoCount();
        }
        if (m_watchBtn) m_watchBtn->setEnabled(true);
    }
    if (m_currentCount) m_currentCount->setString(fmt::format("Current Count: {}", videos->getFreeBoostVideoCount()));
}

void FreeCoinBoostVideos::adDidDisappear() {
    FreeVideoManager* videos = FreeVideoManager::sharedManager();
    videos->incrementFreeBoostVideoCount();
    // The equality makes one request per round: going from 3 to 4 asks the server, a fifth video
    // does not.
    if (videos->getFreeBoostVideoCount() == kVideosForBoost) startBoost();
    removeBlockerSoon();
}

void FreeCoinBoostVideos::startBoost() {
    // Set before the request leaves, so that no refresh in between takes the full count for a used
    // one.
    m_boostPending = true;
    Server::sharedServer()->startGiftBoost({this, &FreeCoinBoostVideos::boostResponse});
}

void FreeCoinBoostVideos::boostResponse(eng::HttpClient*, eng::HttpResponse* response) {
    m_boostPending = false;
    const ServerReply reply{response};
    // A negative response code selects the "unreachable" text; no response at all, or any other
    // code, gives the general server error.
    if (!reply.received())
        return showAlert(response && response->getResponseCode() < 0 ? "server_unreachable_try_again_later"
                                                                     : "server_error_try_again_later");
    Ref<eng::Dictionary> body = reply.ok() ? reply.dictionary() : nullptr;
    if (!body || body->count() == 0) return showAlert("server_error_try_again_later");
    // The end time must be stored before refresh(0) below, which reads the remaining time back
    // from the manager. The button stays disabled until refresh finds no time left.
    FreeVideoManager::sharedManager()->saveBoostEndTimestamp(static_cast<unsigned>(reply.longValue("boosterEndTs")));
    if (m_watchBtn) m_watchBtn->setEnabled(false);
    refresh(0);
}

void FreeCoinBoostVideos::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kBackTag) return keyBackClicked();
    if (item->getTag() == kBoostTag) startBoost();
    if (item->getTag() == kWatchTag) watchVideo();
}

void FreeCoinBoostVideos::watchVideo() {
    // Tested before playVideo, so that no blocker goes up when there is no video to take it down.
    if (!AdsHandler::isVideoAdsAvailable()) return showAlert("no_video_available");
    playVideo(kRewardedVideo);
}

/*
 * Shows the state of a timed gift booster and asks the server to start one. The screen is read
 * from a scene file, whose labels and button arrive through assignMember and whose presses arrive
 * through resolveMenuSelector. The texts are refreshed in update, which runs from onEnter to
 * onExit and takes its figures from FreeVideoManager. startBoost sends the request, and
 * boostCompleted stores the end time from the reply in that same manager.
 */
#include "social/FreeCoinBoostVideos.h"

#include <fmt/format.h>

#include <algorithm>

#include "bridges/FreeVideoManager.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/BlockingLayer.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class FreeCoinBoostVideosLoader : public eng::ClassLoader<FreeCoinBoostVideos, eng::LayerLoader> {};
constexpr float kBlockerDelay = 0.1f;  // seconds

FreeVideoManager& videos() { return *FreeVideoManager::sharedManager(); }
}  // namespace

eng::Ref<FreeCoinBoostVideos> FreeCoinBoostVideos::create() {
    eng::Ref<FreeCoinBoostVideos> screen{new FreeCoinBoostVideos};
    if (!screen->init()) return nullptr;
    screen->setTouchPriority(-128);
    screen->setSwallowsTouches(true);
    screen->setTouchEnabled(true);
    screen->setKeypadEnabled(true);
    return screen;
}

eng::Ref<FreeCoinBoostVideos> FreeCoinBoostVideos::getFreeCoinBoostVideosFromUIFile() {
    // The loaders are looked up by the class names used in the scene file, so the two strings here
    // must match the names in it.
    return eng::cast<FreeCoinBoostVideos>(gift_screens::readFile(
        "boost-free-videos.ccbi", {{"FreeCoinBoostVideos", eng::make<FreeCoinBoostVideosLoader>()},
                                   {"IconLoader", eng::make<IconLoaderLoader>()}}));
}

bool FreeCoinBoostVideos::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // Names are bound for this object alone; false tells the reader that the node was not taken.
    if (target != this) return false;
    return bindMember(name, "m_currentCount", node, m_currentCount) || bindMember(name, "m_endTime", node, m_endTime) ||
           bindMember(name, "m_watchBtn", node, m_watchBtn);
}

eng::Handler<void(eng::Object*)> FreeCoinBoostVideos::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &FreeCoinBoostVideos::menuAction};
}

void FreeCoinBoostVideos::onEnter() {
    UILayer::onEnter();
    scheduleUpdate();
}

void FreeCoinBoostVideos::update(float) {
    const long long left = videos().getBoostTimeRemaining();
    if (left > 0) {
        // The label is tested each time because a scene file without that name leaves the
        // reference null.
        if (m_endTime)
            m_endTime->setString(fmt::format("Boost ends in: {}", Utility::formatTimeDHMS(static_cast<int>(left))));
    } else {
        if (m_endTime) m_endTime->setString("Boost is not active.");
        if (videos().getFreeBoostVideoCount() != 0) videos().resetFreeBoostVideoCount();
        // Undoes the disabling done in boostCompleted, once no boost time remains.
        if (m_watchBtn) m_watchBtn->setEnabled(true);
    }
    if (m_currentCount) m_currentCount->setString(fmt::format("Current Count: {}", videos().getFreeBoostVideoCount()));
}

void FreeCoinBoostVideos::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kBackTag) return keyBackClicked();
    if (item->getTag() == kWatchTag) startBoost();
}

void FreeCoinBoostVideos::adDidDisappear() {
    videos().incrementFreeBoostVideoCount();
    if (videos().getFreeBoostVideoCount() == kVideosForBoost) startBoost();
    // The blocking layer comes down 0.1 seconds after the ad has gone, not in the same call.
    scheduleOnce(&FreeCoinBoostVideos::lowerBlocker, kBlockerDelay);
}

void FreeCoinBoostVideos::lowerBlocker(float) { BlockingLayer::removeBlockingLayer(0); }

void FreeCoinBoostVideos::startBoost() {
    Server::sharedServer()->startGiftBoost({this, &FreeCoinBoostVideos::boostCompleted});
}

void FreeCoinBoostVideos::boostCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // The reply can arrive after the player has left. A failure is then dropped without an alert,
    // while a success is still saved.
    const bool shown = isRunning();
    eng::Ref<eng::Dictionary> body = gift_screens::successBody(response);
    if (!body) {
        if (shown) gift_screens::showAlert("oops", gift_screens::failureMessage(response));
        return;
    }
    // A missing or negative end time must not reach the unsigned cast, where -1 would become a
    // huge value; max turns it into 0 first.
    videos().saveBoostEndTimestamp(static_cast<unsigned>(std::max(0LL, body->longValue("boosterEndTs"))));
    if (m_watchBtn) m_watchBtn->setEnabled(false);
}

void FreeCoinBoostVideos::keyBackClicked() { eng::Director::shared().popScene(); }

void FreeCoinBoostVideos::onExit() {
    unscheduleUpdate();
    UILayer::onExit();
}

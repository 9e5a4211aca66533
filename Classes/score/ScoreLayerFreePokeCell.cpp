/*
 * Crossfades three pictures in a cell and turns a press into a video advertisement whose
 * completion is reported to the parent layer. The scene-file reader binds the nodes first, since
 * setCellContent needs m_freePokeSprite before it can build the pictures. A press makes the cell
 * the delegate of the shared ads handler, and the ad callbacks then work through m_watched.
 * Whichever way the ad ends, by failure, by completion or by the cell's exit, giveBackAds restores
 * the earlier delegate.
 */
#include "score/ScoreLayerFreePokeCell.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "engine/actions/FadeTo.h"
#include "engine/scene/Director.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "score/ScoreLayer.h"
#include "social/GiftScreens.h"
#include "store/ResourceIconLoaderLoader.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
constexpr BlockerOwner kAdBlocker{0, "free poke video"};
constexpr int kPictureInset = 5;
const eng::Color3B kEnabledTint{255, 255, 255}, kDisabledTint{125, 125, 125};
constexpr int kDimZ = 1000;
}  // namespace

eng::Ref<ScoreLayerFreePokeCell> ScoreLayerFreePokeCell::create() {
    eng::Ref<ScoreLayerFreePokeCell> cell{new ScoreLayerFreePokeCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<ScoreLayerFreePokeCell> ScoreLayerFreePokeCell::getCellFromUIFile() {
    return eng::cast<ScoreLayerFreePokeCell>(gift_screens::readFile(
        Utility::getUIFileName(kSceneFile), {{"ScoreLayerFreePokeCell", eng::make<ScoreLayerFreePokeCellLoader>()},
                                             {"ResourceIconLoader", eng::make<ResourceIconLoaderLoader>()}}));
}

bool ScoreLayerFreePokeCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first bindMember that returns true, so a name matching no member
    // yields false.
    return bindMember(name, "m_iconLoader", node, m_iconLoader) || bindMember(name, "m_watchBtn", node, m_watchBtn) ||
           bindMember(name, "m_playBtn", node, m_playBtn) || bindMember(name, "m_pokeTitle", node, m_pokeTitle) ||
           bindMember(name, "m_pokeDescription", node, m_pokeDescription) ||
           bindMember(name, "m_scrollLayerNode", node, m_scrollLayerNode) ||
           bindMember(name, "m_freePokeSprite", node, m_freePokeSprite);
}

eng::Handler<void(eng::Object*)> ScoreLayerFreePokeCell::resolveMenuSelector(eng::Object* target,
                                                                             std::string_view name) {
    if (target != this || name != "menuCallBack") return {};
    return {this, &ScoreLayerFreePokeCell::menuCallBack};
}

void ScoreLayerFreePokeCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    if (m_pokeTitle) m_pokeTitle->setString(gift_screens::localized("free_burn"));
    kit_text::fitToBox(m_pokeTitle.get());
    if (m_pokeDescription) m_pokeDescription->setString("");
}

void ScoreLayerFreePokeCell::setCellContent(VItem*, ScoreLayer* parent, bool canSend) {
    m_parent = parent;
    setSendButton(canSend);
    // The parent and button are refreshed on each call, but the pictures are built once: a filled
    // slot 0 marks them as present.
    if (!m_freePokeSprite || m_pictures[0]) return;
    for (int i = 0; i < 3; ++i) {
        m_pictures[i] = eng::Sprite::create(fmt::format("poke-thumbnail-{}.png", i + 1));
        if (!m_pictures[i]) continue;
        const eng::Size size = m_pictures[i]->getContentSize();
        m_pictures[i]->setAnchorPoint({0.5f, 0.5f});
        // With a centred anchor, half the size plus the inset leaves a 5-unit margin: a 60 by 40
        // picture goes to (35, 25).
        m_pictures[i]->setPosition({size.width / 2 + kPictureInset, size.height / 2 + kPictureInset});
        m_pictures[i]->setOpacity(i == 0 ? 255 : 0);
        m_freePokeSprite->addChild(m_pictures[i]);
    }
    m_shown = 0;
    schedule(&ScoreLayerFreePokeCell::nextPicture, kTurnSeconds);
}

void ScoreLayerFreePokeCell::nextPicture(float) {
    // The index runs 0, 1, 2, 0; both fades start together, and a slot without a picture still
    // takes its turn.
    const int next = (m_shown + 1) % 3;
    if (m_pictures[m_shown]) m_pictures[m_shown]->runAction(eng::FadeTo::create(kFadeSeconds, 0));
    if (m_pictures[next]) m_pictures[next]->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    m_shown = next;
}

void ScoreLayerFreePokeCell::setSendButton(bool enabled) {
    for (eng::MenuItem* button : {m_watchBtn.get(), m_playBtn.get()})
        if (button) button->setEnabled(enabled);
    if (m_watchBtn) m_watchBtn->setColor(enabled ? kEnabledTint : kDisabledTint);
}

void ScoreLayerFreePokeCell::menuCallBack(eng::Object*) {
    // Checked before any state changes, so a refusal leaves the button enabled and the delegate
    // untouched.
    if (!AdsHandler::isNonRewardedVideoAdsAvailable()) return gift_screens::showAlert("oops", "no_video_available");
    setSendButton(false);
    BlockingLayer::addVisibleBlokingLayer(eng::Director::shared().getRunningScene(), kDimZ, kAdBlocker);
    AdsHandler* ads = AdsHandler::sharedAdsHandler();
    // The current delegate has to be read before setdelegate replaces it, and the cell must be in
    // place before the video is requested.
    m_previousAds.set(ads->getdelegate());
    m_watched = false;
    m_waitingForAd = true;
    ads->setdelegate(this);
    AdsHandler::showNonRewardedVideoAds();
}

void ScoreLayerFreePokeCell::adWillAppear() { BlockingLayer::removeBlockingLayer(kAdBlocker); }
void ScoreLayerFreePokeCell::adWillDisappear() { BlockingLayer::removeBlockingLayer(kAdBlocker); }
void ScoreLayerFreePokeCell::adDidAppear() { BlockingLayer::removeBlockingLayer(kAdBlocker); }

void ScoreLayerFreePokeCell::adDidFailed() {
    BlockingLayer::removeBlockingLayer(kAdBlocker);
    m_watched = false;
    giveBackAds();
    gift_screens::showAlert("oops", "ads_unavailable_try_later");
}

void ScoreLayerFreePokeCell::adDidDisappear() {
    BlockingLayer::removeBlockingLayer(kAdBlocker);
    if (!m_watched) return;
    // Spending the flag here means a repeated callback cannot schedule a second reward for one
    // video.
    m_watched = false;
    scheduleOnce(&ScoreLayerFreePokeCell::videoFinished, 0.1f);
}

void ScoreLayerFreePokeCell::videoFinished(float) {
    BlockingLayer::removeBlockingLayer(kAdBlocker);
    giveBackAds();
    // Keeps the cell alive through the call, even if the parent drops it while handling the press.
    eng::Ref<ScoreLayerFreePokeCell> hold{this};
    if (eng::Ref<ScoreLayer> parent = m_parent.lock()) parent->freePokeCellButtonPressed();
}

void ScoreLayerFreePokeCell::giveBackAds() {
    if (!m_waitingForAd) return;
    m_waitingForAd = false;
    AdsHandler* ads = AdsHandler::sharedAdsHandler();
    // A delegate installed by someone else in the meantime is left alone.
    if (ads->getdelegate() == this) ads->setdelegate(m_previousAds.get());
    m_previousAds.set(nullptr);
}

void ScoreLayerFreePokeCell::onExit() {
    // Leaving the scene during a video must not leave the shared handler with this cell as its
    // delegate.
    giveBackAds();
    eng::Layer::onExit();
}

// Reward videos of a round: once a power-up is used up, a video may earn one more free use of it.

#include "bridges/AdsHandler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BadgeWord.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "round/Category.h"
#include "round/HUDLayer.h"
#include "support/LocalizationManager.h"

namespace {
constexpr int kFreeBadgeTag = 30;
constexpr int kRewardVideo = 8;  // the ads policy's rewarded video for a free power-up
constexpr int kMaxVideoFailures = 3;
std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
GameState& state() { return *GameManager::sharedManager()->getGameState(); }
}  // namespace

// Builds one hidden video button for each of the two power-ups, laid over the power-up button it
// stands in for. The tag is the kind itself, by which the other methods find the button again and
// which watchVideoSelected reads back from its sender.
void Category::showVideoButtonForPowerUps() {
    m_videoMenu = eng::Menu::create();
    for (const kPowerUp kind : {kPowerUpFreeze, kPowerUpHint}) {
        auto item =
            eng::MenuItemImage::create("powerup-watchvideo.png", "powerup-watchvideo.png", "powerup-watchvideo-p.png",
                                       eng::MenuItem::Callback(this, &Category::watchVideoSelected));
        item->setTag(kind);
        item->setAnchorPoint({0.5f, 0});
        // Over the power-up button of the same kind, its free badge where that button shows its count.
        if (eng::MenuItem* button = powerUpButton(kind == kPowerUpHint ? kHintButtonTag : kFreezeButtonTag)) {
            item->setPosition(button->getPosition());
            const eng::Size s = button->getContentSize();
            if (auto badge = eng::Sprite::create("free-badge.png")) {
                badge->setAnchorPoint({0.5f, 0});
                // The badge sits a little right of the button's middle, at its top edge: a width
                // of 100 at scale 1 puts it at x = 55.
                badge->setPosition({s.width * button->getScaleX() * 0.5f * 1.1f, s.height * button->getScaleY()});
                kit_text::addBadgeWord(badge.get(), "badge_free");
                item->addChild(badge.get(), 10, kFreeBadgeTag);
            }
            item->setScale(button->getScale());
        }
        item->setVisible(false);
        m_videoMenu->addChild(item.get());
    }
    // Button positions are relative to their menu, so both menus need the same position for the
    // buttons to overlap.
    if (m_powerUpMenu) m_videoMenu->setPosition(m_powerUpMenu->getPosition());
    m_videoMenu->setVisible(false);
    addChild(m_videoMenu.get(), 101);
}

// A video is offered only for a used power-up whose video has not been played. For hints, slot 2
// must reach the round's maximum, so with a maximum of 2 the second hint brings the button up; for
// freezes one use is enough, once the running freeze is over. While the server offers no video
// ads, the buttons stay as they were.
void Category::updateVideoButton() {
    if (!m_videoMenu) return;
    if (m_videoFailCount >= kMaxVideoFailures) return m_videoMenu->setVisible(false);
    if (!AdsHandler::isVideoAdsAvailableOnServer()) return;
    const auto show = [this](kPowerUp kind, bool shown) {
        if (eng::MenuItem* item = m_videoMenu->getChildByTag<eng::MenuItem>(kind)) {
            item->setVisible(shown);
            item->setEnabled(shown);
        }
    };
    const bool hint = m_usedPowerUps[2] >= state().getMaxHintPerRound() && !m_hintVideoPlayed;
    show(kPowerUpHint, hint);
    if (hint) m_videoButtonShown = m_freeHintVideoButtonShown = true;
    const bool freeze = m_usedPowerUps[1] > 0 && !m_freezeVideoPlayed && !m_isFreezeRunning;
    show(kPowerUpFreeze, freeze);
    if (freeze) m_videoButtonShown = m_freeFreezeVideoButtonShown = true;
    m_videoMenu->setVisible(true);
}

void Category::enableVideoHintButton() {
    if (eng::MenuItem* item = m_videoMenu ? m_videoMenu->getChildByTag<eng::MenuItem>(kPowerUpHint) : nullptr)
        item->setEnabled(true);
}

void Category::watchVideoSelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item || (item->getTag() != kPowerUpFreeze && item->getTag() != kPowerUpHint)) return;
    if (m_isRoundOver || m_timeIsUp) return;
    BlockingLayer::addBlockingLayerWithText(text("loading_video"), kBlockerOwner);
    // Set before the ad is requested, because the ad callbacks know only from this which power-up
    // the video is for.
    m_videoPowerUp = static_cast<kPowerUp>(item->getTag());
    m_hud->pauseClock();
    AdsHandler::sharedAdsHandler()->setdelegate(this);
    GameManager::sharedManager()->showAds(kRewardVideo);
}

void Category::adWillAppear() {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    m_ignoreNextPause = true;  // the video takes the app's focus; the pause that follows is not the player's
}

void Category::adDidAppear() { adWillAppear(); }

// Hides the button and grants one free use. The played flag keeps updateVideoButton from offering
// that kind again. adDidSuccess also comes through here, and a repeat sets the same flags to the
// same values.
void Category::adWillDisappear() {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (eng::MenuItem* item = m_videoMenu ? m_videoMenu->getChildByTag<eng::MenuItem>(m_videoPowerUp) : nullptr)
        item->setVisible(false);
    if (m_videoPowerUp == kPowerUpHint) m_hintVideoPlayed = m_freeHintAvailable = true;
    if (m_videoPowerUp == kPowerUpFreeze) m_freezeVideoPlayed = m_freeFreezeAvailable = true;
}

void Category::adDidSuccess() {
    adWillDisappear();
    if (eng::MenuItem* button = powerUpButton(m_videoPowerUp == kPowerUpHint ? kHintButtonTag : kFreezeButtonTag))
        button->setEnabled(true);
    m_ignoreNextPause = true;
}

// The other half of watchVideoSelected: the delegate is released and the clock it stopped runs
// again.
void Category::adDidDisappear() {
    AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    m_hud->resumeClock();
}

// The clock stays stopped behind the alert and restarts when it is closed. The third failure hides
// the whole menu, and updateVideoButton keeps it hidden.
void Category::adDidFailed() {
    ++m_videoFailCount;
    if (m_videoFailCount >= kMaxVideoFailures && m_videoMenu) m_videoMenu->setVisible(false);
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (eng::Scene* scene = eng::Director::shared().getRunningScene())
        if (auto alert = AlertMessagePopup::create(text("oops"), text("video_add_unavailable"), this,
                                                   &Category::videoFailedPopupClosed))
            scene->addChild(alert.get(), 100);
    // No video took the focus, so the next pause counts as the player's own.
    m_ignoreNextPause = false;
}

void Category::videoFailedPopupClosed(eng::Object*) {
    m_hud->resumeClock();
    m_ignoreNextPause = false;
}

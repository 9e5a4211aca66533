/*
 * Carries the common course of a video screen: playVideo raises the blocker, registers the screen
 * as ads delegate and starts the ad, and the delegate callbacks lower the blocker again. Alerts
 * and the way back are handled here too, and onExit gives up the delegate role.
 */
#include "extras/FreeVideosWindow.h"

#include "bridges/AdsHandler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

bool FreeVideosWindow::init() {
    if (!eng::Layer::init()) return false;
    setTouchPriority(-128);
    // Works together with touchBegan, which claims touches while the layer is visible, so that
    // they do not reach what lies below.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void FreeVideosWindow::playVideo(int adsKind) {
    BlockingLayer::addInvisibleBlokingLayer(nullptr, kVideoBlocker);
    AdsHandler::sharedAdsHandler()->setdelegate(this);
    GameManager::sharedManager()->showAds(adsKind);
}

void FreeVideosWindow::removeBlockerSoon() { scheduleOnce(&FreeVideosWindow::removeBlocker, 0.1f); }

void FreeVideosWindow::removeBlocker(float) { BlockingLayer::removeBlockingLayer(kVideoBlocker); }

void FreeVideosWindow::showAlert(const char* messageKey) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // A server reply can arrive after the player has left; the message is then dropped instead of
    // appearing over another screen.
    if (!scene || !isRunning()) return;
    LocalizationManager* texts = LocalizationManager::getInstance();
    if (eng::Ref<AlertMessagePopup> alert = AlertMessagePopup::create(
            texts->getLocalizedString("oops"), texts->getLocalizedString(messageKey), "zx-popup.png", true))
        scene->addChild(alert, 100);
}

void FreeVideosWindow::keyBackClicked() {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    // Popping the only scene would end the game: the main menu takes its place then.
    if (eng::Director::shared().sceneStackSize() > 1) return eng::Director::shared().popScene();
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void FreeVideosWindow::onExit() {
    // Cleared only while it is still this screen, so a delegate that another screen has set in the
    // meantime stays in place.
    if (AdsHandler::sharedAdsHandler()->getdelegate() == this) AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    eng::Layer::onExit();
}

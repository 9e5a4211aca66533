// The gift and poke screens of WindowManager.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "kit/WindowManager.h"
#include "social/FreeCoinBoostVideos.h"
#include "social/FreePokeVideos.h"
#include "social/GiftPopupWithLeaderboard.h"
#include "social/GiftRequestPopup.h"
#include "social/PokeLayer.h"
#include "social/PokeShop.h"
#include "support/SoundManager.h"

// The tab is handed to the popup's factory, and the popup always lies over the running scene, so
// the caller chooses no transition.
void WindowManager::showGiftPopup(const std::string& tab) {
    if (auto popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard(tab)) showWindow(popup, kTransitionOverlay);
}

// The popup is already on screen when it is returned, so the caller must not show it again. Null
// means that it could not be made.
eng::Ref<eng::Node> WindowManager::showGiftRequestPopup(const std::string& type) {
    eng::Ref<GiftRequestPopup> popup = GiftRequestPopup::getGiftRequestPopupFromUIFile(type);
    if (popup) showWindow(popup, kTransitionOverlay);
    return popup;
}

// The shop gets its data before it is shown. Unlike the main menu, it plays the swipe for every
// transition, but not when the shop cannot be read.
void WindowManager::showPokeShop(Game* game, int originTag, int scoreWindowParam, kTransitionType transition,
                                 bool viewOnly) {
    eng::Ref<PokeShop> shop = PokeShop::getPokeShopFromUIFile();
    if (!shop) return;
    shop->setWindowForData(game, originTag, scoreWindowParam, viewOnly);
    showWindow(shop, transition);
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void WindowManager::showPokeLayer(const std::string& file, kTransitionType transition) {
    if (eng::Ref<PokeLayer> layer = PokeLayer::getPokeLayerFromUIFile(file)) showWindow(layer, transition);
}

namespace {
/// Over the running scene, as a new scene of the stack sliding in from the right; back pops it.
void pushScreen(eng::Node* layer) {
    // The factories' results are passed in unchecked, so null ends here. A caller's temporary
    // reference lasts until this call returns, by which time the layer belongs to the scene.
    if (!layer) return;
    auto scene = eng::Scene::create();
    scene->addChild(layer);
    // The same duration as kTransitionSeconds in WindowManager.cpp, which is private to that file;
    // a change of pace has to be made in both places.
    if (auto slide = eng::TransitionSlideIn::create(0.25f, scene, eng::TransitionScene::Edge::Right))
        eng::Director::shared().pushScene(slide);
}
}  // namespace

void WindowManager::showFreePokeVideos() { pushScreen(FreePokeVideos::getFreePokeVideosFromUIFile()); }

void WindowManager::showFreeBoostVideos() { pushScreen(FreeCoinBoostVideos::getFreeCoinBoostVideosFromUIFile()); }

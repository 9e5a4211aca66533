#include "extras/FreePokeVideos.h"

#include <fmt/format.h>

#include "bridges/AdsHandler.h"
#include "bridges/FreeVideoManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

using eng::Ref;

namespace {
constexpr int kNonRewardedVideo = 7;  // GameManager::showAds kind
}

Ref<FreePokeVideos> FreePokeVideos::getFreePokeVideosFromUIFile() {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("FreePokeVideos", eng::make<FreePokeVideosLoader>());
    library->registerLoader("IconLoader", eng::make<IconLoaderLoader>());
    auto reader = eng::SceneReader::create(library);
    return eng::cast<FreePokeVideos>(reader->readNodeGraphFromFile("poke-free-videos"));
}

Ref<FreePokeVideos> FreePokeVideos::create() {
    Ref<FreePokeVideos> screen{new FreePokeVideos};
    return screen->init() ? screen : nullptr;
}

bool FreePokeVideos::init() {
    if (!eng::Layer::init()) return false;
    setTouchPriority(-128);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool FreePokeVideos::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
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
    if (item->getTag() != kWatchTag) return;
    if (!AdsHandler::isNonRewardedVideoAdsAvailable()) {
        LocalizationManager* texts = LocalizationManager::getInstance();
        if (eng::Scene* scene = eng::Director::shared().getRunningScene())
            if (Ref<AlertMessagePopup> alert =
                    AlertMessagePopup::create(texts->getLocalizedString("oops"),
                                              texts->getLocalizedString("no_video_available"), "zx-popup.png", true))
                scene->addChild(alert, 100);
        return;
    }
    BlockingLayer::addInvisibleBlokingLayer(nullptr);
    AdsHandler::sharedAdsHandler()->setdelegate(this);
    // The ads policy shows nothing for this kind; the video the player asked for is played here, so that the
    // invisible blocker comes down when it ends.
    GameManager::sharedManager()->showAds(kNonRewardedVideo);
    AdsHandler::showNonRewardedVideoAds();
}

void FreePokeVideos::adDidDisappear() {
    FreeVideoManager::sharedManager()->incrementFreeBurnVideoWatchCount();
    refreshCount();
    scheduleOnce(&FreePokeVideos::removeBlocker, 0.1f);
}

void FreePokeVideos::removeBlocker(float) { BlockingLayer::removeBlockingLayer(0); }

void FreePokeVideos::keyBackClicked() {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    // Popping the only scene would end the game: the main menu takes its place then.
    if (eng::Director::shared().sceneStackSize() > 1) return eng::Director::shared().popScene();
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void FreePokeVideos::onExit() {
    if (AdsHandler::sharedAdsHandler()->getdelegate() == this) AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    eng::Layer::onExit();
}

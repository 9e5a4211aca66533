// Showing a screen, and the screens of the login road and the hub.
#include "kit/WindowManager.h"
#include "kit/SceneFile.h"

#include "account/InAppWindowPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/storage/UserDefault.h"
#include "hub/MainMenuLayer.h"
#include "kit/AlertMessagePopup.h"
#include "login/LoginLayer.h"
#include "round/CategorySelectionLayer.h"
#include "score/ScoreLayer.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
// Shared by the six animated transitions in sceneFor, so a slide and a move-in both last a quarter
// of a second.
constexpr float kTransitionSeconds = 0.25f;
using Edge = eng::TransitionScene::Edge;

// Wraps the new scene in the effect for the transition. A plain replace gives the scene back as it
// is, and the slide and move-in cases differ only in effect and edge. An overlay or an unlisted
// value gives null, which showWindow takes as nothing to show.
eng::Ref<eng::Scene> sceneFor(eng::Scene* scene, kTransitionType transition) {
    switch (transition) {
        case kTransitionReplace:
            return scene;
        case kTransitionSlideFromRight:
            return eng::TransitionSlideIn::create(kTransitionSeconds, scene, Edge::Right);
        case kTransitionSlideFromLeft:
            return eng::TransitionSlideIn::create(kTransitionSeconds, scene, Edge::Left);
        case kTransitionMoveInFromTop:
            return eng::TransitionMoveIn::create(kTransitionSeconds, scene, Edge::Top);
        case kTransitionMoveInFromBottom:
            return eng::TransitionMoveIn::create(kTransitionSeconds, scene, Edge::Bottom);
        case kTransitionSlideFromTop:
            return eng::TransitionSlideIn::create(kTransitionSeconds, scene, Edge::Top);
        case kTransitionSlideFromBottom:
            return eng::TransitionSlideIn::create(kTransitionSeconds, scene, Edge::Bottom);
        default:
            return nullptr;
    }
}
}  // namespace

// The manager is made on the first call and the static reference keeps it until the program ends.
// Callers get a borrowed pointer and must not release it.
WindowManager* WindowManager::sharedWindowManager() {
    static const eng::Ref<WindowManager> manager{new WindowManager};
    return manager.get();
}

// The common last step of the show operations. An overlay joins the running scene and leaves the
// screen below in place; every other transition puts the layer into a scene of its own. A null
// layer is ignored, and so is an overlay while no scene is running.
void WindowManager::showWindow(eng::Node* layer, kTransitionType transition) {
    if (!layer) return;
    eng::Director& director = eng::Director::shared();
    if (transition == kTransitionOverlay) {
        if (eng::Scene* running = director.getRunningScene()) running->addChild(layer);
        return;
    }
    // The check relies on the order of the enum: a new transition needs a value inside this range
    // as well as a case in sceneFor, or its screen never opens.
    if (transition < kTransitionReplace || transition > kTransitionSlideFromBottom) return;
    auto scene = eng::Scene::create();
    scene->addChild(layer);
    eng::Ref<eng::Scene> next = sceneFor(scene, transition);
    if (!next) return;
    // The first screen of the program has nothing to replace, so it starts the director; later
    // ones take the place of the current scene.
    if (director.getRunningSceneRoot())
        director.replaceScene(next);
    else
        director.runWithScene(next);
}

// The message is used only together with withAlert. The alert becomes a child of the menu before
// the menu is shown, so both arrive in the same transition; if the alert cannot be made, the menu
// still opens without it.
void WindowManager::showMainMenu(kTransitionType transition, bool withAlert, const std::string& message) {
    eng::log("WindowManager::showMainMenu");
    eng::Ref<eng::Node> menu = MainMenuLayer::getMainMenuLayar();
    if (!menu) return;
    if (withAlert) {
        if (auto alert = AlertMessagePopup::create(LocalizationManager::getInstance()->getLocalizedString("oops"),
                                                   message, "zx-popup.png", true))
            menu->addChild(alert, 100);
    }
    showWindow(menu, transition);
    // Only the sideways slides have a swipe sound; replacing, overlays and vertical moves stay
    // silent.
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void WindowManager::showLoginWindow(kTransitionType transition) {
    eng::log("WindowManager::showLoginWindow");
    auto layer = kit_scene::readListening<LoginLayer>(Utility::getCCBFileName("Login-screen-main"),
                                                      {{"LoginLayer", eng::make<LoginLayerLoader>()}});
    // Leaving here also skips the first-launch mark below, so a launch that fails to show the
    // login screen is not counted.
    if (!layer) {
        eng::log("WindowManager: the login screen cannot be read");
        return;
    }
    showWindow(layer, transition);

    eng::UserDefault& defaults = eng::UserDefault::shared();
    // A missing key counts as a first launch, like any value other than "Yes". The mark is flushed
    // before the event is logged, so a stop between the two loses the event rather than sending it
    // twice.
    if (defaults.getStringForKey("GAME_LAUNCHED_FIRST_TIME") != "Yes") {
        defaults.setStringForKey("GAME_LAUNCHED_FIRST_TIME", "Yes");
        defaults.flush();
        Utility::logGameAnalyticsDesignEvent("10_POST_INSTALL_1ST_LAUNCH");
    }
}

// The four flags go on to the score screen in the same order. The resigned flag does not: it only
// adds the alert on top.
void WindowManager::showScoreWindow(Game* game, int originTag, kTransitionType transition, bool b1, bool b2, bool b3,
                                    bool b4, bool resigned) {
    eng::Ref<ScoreLayer> layer = ScoreLayer::getScoreLayerFromCCB();
    if (!layer) return;
    if (resigned) {
        auto alert = AlertMessagePopup::create(
            LocalizationManager::getInstance()->getLocalizedString("oops"),
            LocalizationManager::getInstance()->getLocalizedString("other_player_resigned_game"), "zx-popup.png", true);
        if (alert) layer->addChild(alert, 100);
    }
    // The match data is set before the screen is shown, so the layer already has its game when the
    // transition begins.
    layer->setWindowForData(game, originTag, b1, b2, b3, b4);
    showWindow(layer, transition);
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playVSScreenSound();
}

void WindowManager::showInAppWindow(kTransitionType transition) {
    if (auto popup = InAppWindowPopup::create(false)) showWindow(popup, transition);
}

void WindowManager::showCategorySelectionWindow(Game* game, short originTag, int subCategory,
                                                const eng::Array* opponentQuestions, kTransitionType transition) {
    auto layer = CategorySelectionLayer::getCategorySelectionLayerFromCCB();
    if (!layer) return;
    // The screen keeps a list of its own; the caller's stays as it is.
    eng::Ref<eng::Array> questions;
    // A null list stays null and an empty one becomes a new empty array, so the screen can still
    // tell "no list" from "no questions".
    if (opponentQuestions) {
        questions = eng::Array::create();
        for (const auto& item : *opponentQuestions)
            questions->addObject(item);
    }
    layer->setWindowForData(game, subCategory, questions, originTag);
    showWindow(layer, transition);
}

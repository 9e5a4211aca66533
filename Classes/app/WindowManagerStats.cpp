// The window manager's operation for the player's statistics: pushed over the screen that opens it, so that leaving
// pops back to that screen as it was.
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "kit/WindowManager.h"
#include "score/UserStatsWindow.h"

namespace {
constexpr float kSlideSeconds = 0.25f;
}

void WindowManager::showUserStatsWindow() {
    eng::Ref<UserStatsWindow> window = UserStatsWindow::getUserStatsWindowFromUIFile();
    if (!window) return eng::log("WindowManager: the statistics window cannot be read");
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(window);
    eng::Director::shared().pushScene(
        eng::TransitionSlideIn::create(kSlideSeconds, scene.get(), eng::TransitionScene::Edge::Right).get());
}

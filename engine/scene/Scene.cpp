/*
 * Sets up a scene with the size the window has at init; nothing here follows a later change of it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Ref<Scene> Scene::create() {
    Ref<Scene> scene{new Scene};
    return scene->init() ? scene : nullptr;
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

}  // namespace eng

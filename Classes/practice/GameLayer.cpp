#include "practice/GameLayer.h"

#include "engine/scene/Scene.h"

eng::Ref<GameLayer> GameLayer::create() {
    eng::Ref<GameLayer> layer{new GameLayer};
    return layer->init() ? layer : nullptr;
}

eng::Ref<eng::Scene> GameLayer::scene() {
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    if (eng::Ref<GameLayer> layer = create()) scene->addChild(layer);
    return scene;
}

GameLayer* GameLayer::sharedLayer() {
    // Kept for the program's life: never destroyed, so nothing runs after the engine has gone.
    static auto* const layer = new eng::Ref<GameLayer>(create());
    return layer->get();
}

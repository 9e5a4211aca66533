#pragma once
// An empty layer of the game, kept once for the program's life. Nothing in the game shows it.

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

class GameLayer : public eng::Layer {
public:
    static eng::Ref<eng::Scene> scene();
    static eng::Ref<GameLayer> create();
    static GameLayer* sharedLayer();

private:
    GameLayer() = default;
};

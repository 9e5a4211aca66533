#pragma once
// One of the two freeze overlays, read from the scene file "freeze-back", which holds all its pictures and its
// timeline, which plays as it is read. It lies on the HUD, behind the puzzle.

#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"

class FreezeTimeBackLayer : public eng::Layer {
public:
    static eng::Ref<FreezeTimeBackLayer> create();
    static eng::Ref<FreezeTimeBackLayer> fromFile();

    class Loader : public eng::ClassLoader<FreezeTimeBackLayer, eng::LayerLoader> {};

private:
    FreezeTimeBackLayer() = default;
};

#pragma once
// One of the two freeze overlays, read from the scene file "freeze-front", which holds all its pictures and its
// timeline, which plays as it is read. It lies over the puzzle and keeps to the screen's edges, so the puzzle stays in
// view.

#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"

class FreezeTimeFrontLayer : public eng::Layer {
public:
    static eng::Ref<FreezeTimeFrontLayer> create();
    static eng::Ref<FreezeTimeFrontLayer> fromFile();

    class Loader : public eng::ClassLoader<FreezeTimeFrontLayer, eng::LayerLoader> {};

private:
    FreezeTimeFrontLayer() = default;
};

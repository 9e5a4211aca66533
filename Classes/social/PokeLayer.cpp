/*
 * Makes the layer in code or from a scene file, giving null when that fails; on leaving the stage
 * it runs the base class's exit, then drops its user object.
 */
#include "social/PokeLayer.h"

#include "social/GiftScreens.h"

namespace {
class PokeLayerLoader : public eng::ClassLoader<PokeLayer, eng::LayerLoader> {};
}  // namespace

eng::Ref<PokeLayer> PokeLayer::create() {
    eng::Ref<PokeLayer> layer{new PokeLayer};
    return layer->init() ? layer : nullptr;
}

eng::Ref<PokeLayer> PokeLayer::getPokeLayerFromUIFile(const std::string& file) {
    return eng::cast<PokeLayer>(gift_screens::readFile(file, {{"PokeLayer", eng::make<PokeLayerLoader>()}}));
}

void PokeLayer::onExit() {
    eng::Layer::onExit();
    setUserObject(nullptr);
}

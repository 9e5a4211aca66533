/*
 * Creates the overlay over the puzzle, bare through create, which gives null when init fails, or
 * from its scene file.
 */
#include "round/FreezeTimeFrontLayer.h"

#include "round/RoundSceneFile.h"

eng::Ref<FreezeTimeFrontLayer> FreezeTimeFrontLayer::create() {
    eng::Ref<FreezeTimeFrontLayer> layer{new FreezeTimeFrontLayer};
    return layer->init() ? layer : nullptr;
}

eng::Ref<FreezeTimeFrontLayer> FreezeTimeFrontLayer::fromFile() {
    return round_scene::read<FreezeTimeFrontLayer>("freeze-front", "FreezeTimeFrontLayer", nullptr);
}

/*
 * Creates the overlay behind the puzzle, bare through create, which gives null when init fails, or
 * from its scene file.
 */
#include "round/FreezeTimeBackLayer.h"

#include "round/RoundSceneFile.h"

eng::Ref<FreezeTimeBackLayer> FreezeTimeBackLayer::create() {
    eng::Ref<FreezeTimeBackLayer> layer{new FreezeTimeBackLayer};
    return layer->init() ? layer : nullptr;
}

eng::Ref<FreezeTimeBackLayer> FreezeTimeBackLayer::fromFile() {
    return round_scene::read<FreezeTimeBackLayer>("freeze-back", "FreezeTimeBackLayer", nullptr);
}

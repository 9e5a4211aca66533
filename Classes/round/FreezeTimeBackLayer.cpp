#include "round/FreezeTimeBackLayer.h"

#include "round/RoundSceneFile.h"

eng::Ref<FreezeTimeBackLayer> FreezeTimeBackLayer::create() {
    eng::Ref<FreezeTimeBackLayer> layer{new FreezeTimeBackLayer};
    return layer->init() ? layer : nullptr;
}

eng::Ref<FreezeTimeBackLayer> FreezeTimeBackLayer::fromFile() {
    return RoundSceneFile::read<FreezeTimeBackLayer>("freeze-back", "FreezeTimeBackLayer", nullptr);
}

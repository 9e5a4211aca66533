/*
 * Makes the small shop cell in two ways: bare through create, or laid out from its scene file with
 * the loaders registered here.
 */
#include "social/PokeSmallCell.h"

#include "engine/scenefile/NodeLoader.h"
#include "social/GiftScreens.h"
#include "store/ResourceIconLoaderLoader.h"
#include "support/Utility.h"

namespace {
// Ties the class name in the scene file to PokeSmallCell; properties are read as for a plain node.
class PokeSmallCellLoader : public eng::ClassLoader<PokeSmallCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<PokeSmallCell> PokeSmallCell::create() {
    eng::Ref<PokeSmallCell> cell{new PokeSmallCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<PokeSmallCell> PokeSmallCell::getPokeSmallCell() {
    return eng::cast<PokeSmallCell>(gift_screens::readFile(
        Utility::getUIFileName("poke-smallcell"), {{"PokeSmallCell", eng::make<PokeSmallCellLoader>()},
                                                   {"ResourceIconLoader", eng::make<ResourceIconLoaderLoader>()}}));
}

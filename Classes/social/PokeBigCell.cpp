/*
 * Builds the big variant of a poke cell from its scene file; content and taps are handled by
 * PokeCell.
 */
#include "social/PokeBigCell.h"

#include "engine/scenefile/NodeLoader.h"
#include "social/GiftScreens.h"
#include "store/ResourceIconLoaderLoader.h"
#include "support/Utility.h"

namespace {
class PokeBigCellLoader : public eng::ClassLoader<PokeBigCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<PokeBigCell> PokeBigCell::create() {
    eng::Ref<PokeBigCell> cell{new PokeBigCell};
    return cell->init() ? cell : nullptr;
}

// The scene file names two custom classes, the cell and its thumbnail node, and each needs its
// loader in this map.
eng::Ref<PokeBigCell> PokeBigCell::getPokeBigCell() {
    return eng::cast<PokeBigCell>(gift_screens::readFile(
        Utility::getUIFileName("poke-bigcell"), {{"PokeBigCell", eng::make<PokeBigCellLoader>()},
                                                 {"ResourceIconLoader", eng::make<ResourceIconLoaderLoader>()}}));
}

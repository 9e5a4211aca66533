/*
 * Supplies what PokeRow leaves open for the first row: cells built from the big cell's scene file,
 * and the event logged for a tap.
 */
#include "social/PokeBigTableView.h"

#include "social/PokeBigCell.h"
#include "support/Utility.h"

eng::Ref<PokeBigTableView> PokeBigTableView::create(const eng::Rect& rect, eng::Array* items, PokeShop* shop) {
    eng::Ref<PokeBigTableView> row{new PokeBigTableView};
    return row->initRow(rect, items, shop) ? row : nullptr;
}

eng::Ref<PokeCell> PokeBigTableView::newCell() const { return PokeBigCell::getPokeBigCell(); }

void PokeBigTableView::cellTapped() { Utility::logFlurryEvent("FLURRY_EVENT_FEATURED_POKE_CLICKED"); }

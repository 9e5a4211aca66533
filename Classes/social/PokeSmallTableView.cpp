/*
 * Makes a shop row whose cells are read from the small cell's scene file; create gives null when
 * initRow fails.
 */
#include "social/PokeSmallTableView.h"

#include "social/PokeSmallCell.h"

eng::Ref<PokeSmallTableView> PokeSmallTableView::create(const eng::Rect& rect, eng::Array* items, PokeShop* shop) {
    eng::Ref<PokeSmallTableView> row{new PokeSmallTableView};
    return row->initRow(rect, items, shop) ? row : nullptr;
}

eng::Ref<PokeCell> PokeSmallTableView::newCell() const { return PokeSmallCell::getPokeSmallCell(); }

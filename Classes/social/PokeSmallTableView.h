#pragma once
// A row of the poke shop below the first: cells of 172 x 210.

#include "social/PokeRow.h"

class PokeSmallTableView : public PokeRow {
public:
    static eng::Ref<PokeSmallTableView> create(const eng::Rect& rect, eng::Array* items, PokeShop* shop);

protected:
    PokeSmallTableView() = default;
    eng::Size cellSize() const override { return {172, 210}; }
    eng::Ref<PokeCell> newCell() const override;
};

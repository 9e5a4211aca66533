#pragma once
// The first row of the poke shop: cells of 280 x 266, and an analytics event for a tapped cell.

#include "social/PokeRow.h"

class PokeBigTableView : public PokeRow {
public:
    static eng::Ref<PokeBigTableView> create(const eng::Rect& rect, eng::Array* items, PokeShop* shop);

protected:
    PokeBigTableView() = default;
    eng::Size cellSize() const override { return {280, 266}; }
    eng::Ref<PokeCell> newCell() const override;
    void cellTapped() override;
};

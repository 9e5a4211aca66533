#pragma once
// The first row's cell, 280 x 266, with the big thumbnail. Built from "poke-bigcell".

#include "social/PokeCell.h"

class PokeBigCell : public PokeCell {
public:
    static eng::Ref<PokeBigCell> create();
    static eng::Ref<PokeBigCell> getPokeBigCell();

protected:
    PokeBigCell() = default;
    bool isBig() const override { return true; }
};

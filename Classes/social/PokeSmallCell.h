#pragma once
// The cell of the other rows, 172 x 210, with the small thumbnail. Built from "poke-smallcell".

#include "social/PokeCell.h"

class PokeSmallCell : public PokeCell {
public:
    static eng::Ref<PokeSmallCell> create();
    static eng::Ref<PokeSmallCell> getPokeSmallCell();

protected:
    PokeSmallCell() = default;
    bool isBig() const override { return false; }
};

#pragma once
// The card pair puzzle's question: two to four pairs of the pictures 1-25, dealt face down on a grid of 12 cells,
// and how many times two cards may change places while the player plays.

#include <json/json.h>

#include <optional>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"

struct CardPairQuestion {
    static constexpr int kPictures = 25;

    std::vector<int> cards;  // the picture of each pair, distinct
    int swapCount = 0;       // "cardswapcount": 0, 2 or 3

    /// Complexity 0 up to counter 1, 1 for 2-4, 2 from 5 on.
    static int complexityForCounter(int counter);
    /// Complexity 0-2: 2, 3 or 4 pairs with 0, 2 or 3 swaps.
    static CardPairQuestion generate(int complexity, PuzzleRandom random);
    /// None for a record without 2-4 distinct pictures of 1-25 or with another swap count: more than six pairs
    /// would never find a free cell.
    static std::optional<CardPairQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// A card's picture: the first card of a pair is tagged with it, its twin with it + 10000.
    static int pictureOfCard(int tag) { return tag > 10000 ? tag - 10000 : tag; }

    bool operator==(const CardPairQuestion&) const = default;
};

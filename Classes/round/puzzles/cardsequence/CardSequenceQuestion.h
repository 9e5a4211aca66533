#pragma once
// The card sequence puzzle's question: a row of 3-5 pictures to rebuild from left to right by picking among 4, 7 or
// 8 offered pictures. Half of the rows show one picture twice (and miss another).

#include <json/json.h>

#include <optional>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"

struct CardSequenceQuestion {
    static constexpr int kPictures = 25;

    std::vector<int> options;  // "options": distinct pictures offered, in draw order
    std::vector<int> row;      // "correctoptions": the row, left to right; every entry is one of the options

    /// Complexity 0 up to counter 8, 1 for 9-25, 2 from 26 on.
    static int complexityForCounter(int counter);
    /// Complexity 0-2: 4, 7 or 8 options and a row of 3, 4 or 5.
    static CardSequenceQuestion generate(int complexity, PuzzleRandom random);
    /// None unless 4, 7 or 8 distinct pictures of 1-25 are offered and the row holds 3-5 of them.
    static std::optional<CardSequenceQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The picks so far: wrong at the first pick that is not the next card of the row, right once the row is
    /// rebuilt.
    Verdict judge(const std::vector<int>& picks) const;

    bool operator==(const CardSequenceQuestion&) const = default;
};

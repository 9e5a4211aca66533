#pragma once
// The path puzzle's question: a self-avoiding walk over a 4 x 4 grid of circles, each step to one of the up to
// eight neighbours (straight or diagonal). Cell (x, y), both 0-3, is numbered x * 4 + y.

#include <json/json.h>

#include <optional>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"

struct PathQuestion {
    static constexpr int kSide = 4;
    static constexpr int kShortest = 5;
    static constexpr int kLongest = 10;

    std::vector<int> cells;  // distinct cells of the 4 x 4 grid, in tracing order

    /// The path length for a complexity counter: 5 cells below 3, one more for every four counts, 10 from 19 on.
    static int getGridComplexityCount(int counter);
    /// A walk of length cells (held within 5-10), found by a randomised backtracking search.
    static PathQuestion generate(int length, PuzzleRandom random);
    /// None when the record is not a playable path: it may come from another player's device.
    static std::optional<PathQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// A trace so far: wrong at the first cell that is not the next of the path, right once the whole path is
    /// traced, else pending.
    Verdict judge(const std::vector<int>& nodesTried) const;
    /// Whether two cells are distinct neighbours on the grid.
    static bool adjacent(int a, int b);

    bool operator==(const PathQuestion&) const = default;
};

#pragma once
// The picture puzzle's question: a picture of 5 x 5 cells (cell n at column n % 5 and row n / 5, rows counted from
// the bottom) with one to three holes, and the loose pieces offered to fill them: the holes' own and some decoys.

#include <json/json.h>

#include <optional>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"

struct PictureQuestion {
    static constexpr int kCells = 25;

    int puzzleId = 1;         // "puzzle_id": the picture, 1-34
    std::vector<int> holes;   // "correct_options": cells of the holes
    std::vector<int> decoys;  // "incorrect_options": cells of the wrong pieces

    /// Complexity 0-2 (the score level): 1 hole and 3 decoys, 2 and 4, or 3 and 4; every cell distinct.
    static PictureQuestion generate(int complexity, int puzzleId, PuzzleRandom random);
    /// None unless the picture is 1-34, the holes and decoys are as many as one complexity makes, and every cell is
    /// one of 0-24 and used once.
    static std::optional<PictureQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The pieces tapped so far: wrong at a decoy (or a piece not offered, or one already placed), right once every
    /// hole is filled.
    Verdict judge(const std::vector<int>& piecesTried) const;

    bool operator==(const PictureQuestion&) const = default;
};

/*
 * Draws the holes and decoys of a picture question, converts them to and from the JSON record, and
 * judges the pieces tapped. Both lists come from one draw of distinct cells, and fromRecord holds
 * foreign records to the same shape: matching counts and no cell used twice.
 */
#include "round/puzzles/picture/PictureQuestion.h"

#include <algorithm>

#include "round/puzzles/RecordFields.h"
#include "round/puzzles/picture/PuzzleGenerator.h"

namespace {
// Indexed by complexity together with the decoys below, for 4, 6 or 7 pieces in all.
constexpr int kHolesByComplexity[] = {1, 2, 3};
constexpr int kDecoysByComplexity[] = {3, 4, 4};
}  // namespace

PictureQuestion PictureQuestion::generate(int complexity, int puzzleId, PuzzleRandom random) {
    complexity = std::clamp(complexity, 0, 2);
    PictureQuestion question;
    question.puzzleId = puzzleId;
    const int holes = kHolesByComplexity[complexity];
    const int pieces = holes + kDecoysByComplexity[complexity];
    std::vector<int> cells;
    // Repeated cells are drawn again; at most 7 of the 25 are needed, so free ones remain.
    while (static_cast<int>(cells.size()) < pieces) {
        const int row = random.below(5);
        const int cell = row * 5 + random.below(5);
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
    // The first cells drawn become the holes. At complexity 1, six cells split into 2 holes and 4
    // decoys.
    question.holes.assign(cells.begin(), cells.begin() + holes);
    question.decoys.assign(cells.begin() + holes, cells.end());
    return question;
}

std::optional<PictureQuestion> PictureQuestion::fromRecord(const Json::Value& record) {
    const std::optional<int> id = RecordFields::integerIn(record, "puzzle_id", 1, PuzzleGenerator::kPictures);
    std::optional<std::vector<int>> holes =
        RecordFields::integers(RecordFields::member(record, "correct_options"), 1, 3, 0, kCells - 1);
    std::optional<std::vector<int>> decoys =
        RecordFields::integers(RecordFields::member(record, "incorrect_options"), 3, 4, 0, kCells - 1);
    if (!id || !holes || !decoys) return std::nullopt;
    // The range check above keeps this index within 0-2. Two holes give index 1, so a record with
    // two holes and three decoys is refused.
    const size_t complexity = holes->size() - 1;
    if (static_cast<int>(decoys->size()) != kDecoysByComplexity[complexity]) return std::nullopt;
    // The lists are joined to catch a cell that is both hole and decoy.
    std::vector<int> all = *holes;
    all.insert(all.end(), decoys->begin(), decoys->end());
    if (!RecordFields::distinct(all)) return std::nullopt;
    return PictureQuestion{*id, std::move(*holes), std::move(*decoys)};
}

Json::Value PictureQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Puzzle";
    record["subtype"] = "Puzzle";
    record["puzzle_id"] = std::to_string(puzzleId);
    record["correct_options"] = RecordFields::decimalTexts(holes);
    record["incorrect_options"] = RecordFields::decimalTexts(decoys);
    return record;
}

Verdict PictureQuestion::judge(const std::vector<int>& piecesTried) const {
    // A filled hole leaves this copy, so the order is free but a repeat is wrong. With holes 3 and
    // 8, the taps 8, 3 are right, 8 alone is pending, and 8, 8 is wrong.
    std::vector<int> open = holes;
    for (const int cell : piecesTried) {
        const auto hole = std::find(open.begin(), open.end(), cell);
        if (hole == open.end()) return Verdict::Wrong;
        open.erase(hole);
    }
    return open.empty() ? Verdict::Right : Verdict::Pending;
}

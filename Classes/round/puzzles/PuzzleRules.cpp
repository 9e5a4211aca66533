/*
 * Builds the rules of a sub-category from the puzzle table, and chooses between replaying an
 * opponent's question and generating one.
 */
#include "round/puzzles/PuzzleRules.h"

#include <type_traits>

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"

std::unique_ptr<PuzzleRules> PuzzleRules::forRound(int subCategory, PuzzleRandom random) {
    std::unique_ptr<PuzzleRules> rules;
    visitPuzzleKind(subCategory, [&]<class Row>() {
        using Rules = typename Row::Rules;
        // Tested per row at compile time: rules with a constructor from the random handle get it,
        // the others are default-constructed.
        if constexpr (std::is_constructible_v<Rules, PuzzleRandom>)
            rules = std::make_unique<Rules>(random);
        else
            rules = std::make_unique<Rules>();
    });
    // Still null when no row has the number.
    return rules;
}

int PuzzleRules::categoryType() const { return categoryOfPuzzle(subCategory()); }

Json::Value PuzzleRules::question(const Json::Value& opponentRecords, int questionNo, const RoundProgress& progress,
                                  PuzzleRandom random) {
    if (opponentRecords.isArray() && questionNo >= 1 &&
        static_cast<Json::ArrayIndex>(questionNo) <= opponentRecords.size()) {
        const Json::Value& entry = opponentRecords[static_cast<Json::ArrayIndex>(questionNo - 1)];
        // A missing "question" reads as a null value, which goes through accept like any other
        // record.
        if (std::optional<Json::Value> replayed = accept(RecordFields::member(entry, "question"))) return *replayed;
    }
    return generate(progress, random);
}

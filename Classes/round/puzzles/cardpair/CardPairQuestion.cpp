/*
 * Creates the puzzle's question at a given complexity and converts it to and from its JSON record.
 * fromRecord accepts just the sizes, pictures and swap counts that generate can produce, so a
 * question read back can be dealt like a fresh one.
 */
#include "round/puzzles/cardpair/CardPairQuestion.h"

#include <algorithm>

#include "round/puzzles/RecordFields.h"

namespace {
constexpr int kSwapsByComplexity[] = {0, 2, 3};
}

int CardPairQuestion::complexityForCounter(int counter) {
    if (counter <= 1) return 0;
    return counter <= 4 ? 1 : 2;
}

CardPairQuestion CardPairQuestion::generate(int complexity, PuzzleRandom random) {
    // The clamp keeps the index into kSwapsByComplexity valid for any argument.
    complexity = std::clamp(complexity, 0, 2);
    std::vector<int> pictures;
    for (int id = 1; id <= kPictures; ++id)
        pictures.push_back(id);
    CardPairQuestion question;
    for (int i = 0; i < complexity + 2; ++i) {
        const auto index = static_cast<size_t>(random.below(static_cast<int>(pictures.size())));
        question.cards.push_back(pictures[index]);
        // A drawn picture leaves the list, so no pair repeats: complexity 1 draws from 25, then
        // 24, then 23 pictures.
        pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(index));
    }
    question.swapCount = kSwapsByComplexity[complexity];
    return question;
}

std::optional<CardPairQuestion> CardPairQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<int>> cards =
        RecordFields::integers(RecordFields::member(record, "cards"), 2, 4, 1, kPictures);
    const std::optional<int> swaps = RecordFields::integerIn(record, "cardswapcount", 0, 3);
    if (!cards || !swaps || !RecordFields::distinct(*cards)) return std::nullopt;
    // The range check above lets 1 through, but no complexity has one swap.
    if (std::find(std::begin(kSwapsByComplexity), std::end(kSwapsByComplexity), *swaps) == std::end(kSwapsByComplexity))
        return std::nullopt;
    return CardPairQuestion{std::move(*cards), *swaps};
}

Json::Value CardPairQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Memory";
    record["subtype"] = "CardPair";
    record["cards"] = RecordFields::decimalTexts(cards);
    record["cardswapcount"] = std::to_string(swapCount);
    return record;
}

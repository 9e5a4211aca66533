#include "round/puzzles/PuzzleRules.h"

#include "round/puzzles/RecordFields.h"
#include "round/puzzles/bubbles/BubblesRules.h"
#include "round/puzzles/cardpair/CardPairRules.h"
#include "round/puzzles/cardsequence/CardSequenceRules.h"
#include "round/puzzles/maths/AnswerOptionRules.h"
#include "round/puzzles/maths/MissingAnswerRules.h"
#include "round/puzzles/maths/MissingOpRules.h"
#include "round/puzzles/path/PathRules.h"
#include "round/puzzles/picture/PictureRules.h"
#include "round/puzzles/weights/WeightRules.h"

std::unique_ptr<PuzzleRules> PuzzleRules::forRound(int subCategory, PuzzleRandom random) {
    switch (subCategory) {
        case 1:
            return std::make_unique<CardPairRules>();
        case 2:
            return std::make_unique<CardSequenceRules>();
        case 3:
            return std::make_unique<PathRules>();
        case 4:
            return std::make_unique<WeightRules>();
        case 5:
            return std::make_unique<BubblesRules>(random);
        case 6:
            return std::make_unique<PictureRules>(random);
        case 7:
            return std::make_unique<MissingAnswerRules>();
        case 8:
            return std::make_unique<MissingOpRules>();
        case 9:
            return std::make_unique<AnswerOptionRules>();
        default:
            return nullptr;
    }
}

Json::Value PuzzleRules::question(const Json::Value& opponentRecords, int questionNo, const RoundProgress& progress,
                                  PuzzleRandom random) {
    if (opponentRecords.isArray() && questionNo >= 1 &&
        static_cast<Json::ArrayIndex>(questionNo) <= opponentRecords.size()) {
        const Json::Value& entry = opponentRecords[static_cast<Json::ArrayIndex>(questionNo - 1)];
        if (std::optional<Json::Value> replayed = accept(RecordFields::member(entry, "question"))) return *replayed;
    }
    return generate(progress, random);
}

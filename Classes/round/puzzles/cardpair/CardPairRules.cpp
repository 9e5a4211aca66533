/*
 * Makes and checks card pair questions as JSON records, judges the recorded answer and applies
 * right pairs, wrong pairs and resuming to the round's progress. Both answer and judge parse the
 * question again with CardPairQuestion::fromRecord, so an unreadable question gets no answer
 * record and a Wrong verdict.
 */
#include "round/puzzles/cardpair/CardPairRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/cardpair/CardPairQuestion.h"

int CardPairRules::subCategory() const { return subCategoryOf<CardPairRules>(); }

Json::Value CardPairRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return CardPairQuestion::generate(CardPairQuestion::complexityForCounter(progress.complexityCounter), random)
        .toRecord();
}

std::optional<Json::Value> CardPairRules::accept(const Json::Value& question) {
    return playableRecord<CardPairQuestion>(question);
}

std::optional<Json::Value> CardPairRules::answer(const Json::Value& question, bool right, PuzzleRandom) const {
    if (!right || !CardPairQuestion::fromRecord(question)) return std::nullopt;
    Json::Value record{Json::objectValue};
    record["correct"] = "1";
    return record;
}

Verdict CardPairRules::judge(const Json::Value& question, const Json::Value& answer) const {
    if (!CardPairQuestion::fromRecord(question)) return Verdict::Wrong;
    // Only the value 1 closes the question; any other value leaves it Pending, so a board with
    // pairs still to find is not counted as wrong.
    return RecordFields::integer(RecordFields::member(answer, "correct")) == 1 ? Verdict::Right : Verdict::Pending;
}

void CardPairRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    progress.raiseLevelAt(2, 5);
}

bool CardPairRules::wrong(RoundProgress& progress) const {
    // A wrong pair ends no question: it counts no answer and never lowers the level.
    progress.breakStreak();
    return false;
}

void CardPairRules::resume(RoundProgress& progress) const { progress.resumeLevel(1, 4); }

/*
 * Runs the card sequence puzzle over JSON records: a question is generated from the progress
 * counter, and answering or judging it parses the record afresh through
 * CardSequenceQuestion::fromRecord, so the methods here keep no question between calls. A record
 * that does not parse yields no sample answer and is judged Wrong. The three progress methods work
 * on the same two thresholds, 9 and 25, and have to be changed together.
 */
#include "round/puzzles/cardsequence/CardSequenceRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/cardsequence/CardSequenceQuestion.h"

int CardSequenceRules::subCategory() const { return subCategoryOf<CardSequenceRules>(); }

Json::Value CardSequenceRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return CardSequenceQuestion::generate(CardSequenceQuestion::complexityForCounter(progress.complexityCounter),
                                          random)
        .toRecord();
}

std::optional<Json::Value> CardSequenceRules::accept(const Json::Value& question) {
    return playableRecord<CardSequenceQuestion>(question);
}

std::optional<Json::Value> CardSequenceRules::answer(const Json::Value& question, bool right,
                                                     PuzzleRandom random) const {
    const std::optional<CardSequenceQuestion> q = CardSequenceQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    std::vector<int> picks = q->row;
    if (!right) {
        // A wrong answer is a right beginning of random length, from no picks up to all but one,
        // followed by one bad pick. With a row of 3, 7, 9 and reached at 1, the 3 stays and the
        // next pick is an option other than 7.
        const auto reached = static_cast<size_t>(random.below(static_cast<int>(picks.size())));
        // Read before the resize below, which drops this element.
        const int expected = picks[reached];
        picks.resize(reached);
        std::vector<int> others;
        for (const int id : q->options)
            if (id != expected) others.push_back(id);
        picks.push_back(others[static_cast<size_t>(random.below(static_cast<int>(others.size())))]);
    }
    Json::Value record{Json::objectValue};
    record["sequence"] = RecordFields::decimalTexts(picks);
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict CardSequenceRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<CardSequenceQuestion> q = CardSequenceQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const Json::Value& sequence = RecordFields::member(answer, "sequence");
    // No sequence yet means the player is still at it; one that is present but cannot be read
    // within the limits below counts as Wrong.
    if (sequence.isNull()) return Verdict::Pending;
    const std::optional<std::vector<int>> picks = RecordFields::integers(sequence, 0, 5, 1, 25);
    return picks ? q->judge(*picks) : Verdict::Wrong;
}

void CardSequenceRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    progress.raiseLevelAt(9, 25);
}

bool CardSequenceRules::wrong(RoundProgress& progress) const {
    if (!progress.baseWrong()) return false;
    // Each pair names a threshold from correct() and the counter to return to.
    progress.fallBack({{25, 9}, {9, 1}});
    return true;
}

// 8 and 24 are the last counters before the thresholds 9 and 25 in correct().
void CardSequenceRules::resume(RoundProgress& progress) const { progress.resumeLevel(8, 24); }

/*
 * Connects the round's progress with the bubbles question: the difficulty counter picks the size
 * of a question, and each judged answer moves counter, level and score. Questions and answers pass
 * through as records and are parsed again on each call; one that cannot be read yields nothing, or
 * a wrong verdict. The round's order in m_ascending fills in wherever a record states none.
 */
#include "round/puzzles/bubbles/BubblesRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/bubbles/BubblesQuestion.h"

int BubblesRules::subCategory() const { return subCategoryOf<BubblesRules>(); }

Json::Value BubblesRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return BubblesQuestion::generate(BubblesQuestion::levelForCounter(progress.complexityCounter), m_ascending, random)
        .toRecord();
}

std::optional<Json::Value> BubblesRules::accept(const Json::Value& question) {
    std::optional<BubblesQuestion> q = BubblesQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    if (q->ascending)
        m_ascending = *q->ascending;
    else
        q->ascending = m_ascending;
    return q->toRecord();
}

std::optional<Json::Value> BubblesRules::answer(const Json::Value& question, bool right, PuzzleRandom random) const {
    const std::optional<BubblesQuestion> q = BubblesQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    std::vector<std::string> taps = q->tapOrder(q->ascending.value_or(m_ascending));
    if (!right) {
        // This is the number of right taps before the wrong one. For the order 2, 5, 8, 11 and a
        // draw of 2, the taps are 2, 5 and then one of 2, 5 or 11. A readable question has at
        // least four distinct texts, so others is never empty.
        const auto reached = static_cast<size_t>(random.below(static_cast<int>(taps.size())));
        std::vector<std::string> others;
        // A bubble already popped counts as wrong too, as it may still be under the finger.
        for (const std::string& text : q->numbers)
            if (text != taps[reached]) others.push_back(text);
        taps.resize(reached);
        taps.push_back(others[static_cast<size_t>(random.below(static_cast<int>(others.size())))]);
    }
    Json::Value record{Json::objectValue};
    record["correct"] = right ? "1" : "0";
    record["sequence"] = RecordFields::textArray(taps);
    return record;
}

Verdict BubblesRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<BubblesQuestion> q = BubblesQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const Json::Value& sequence = RecordFields::member(answer, "sequence");
    // No sequence yet means no answer yet, whereas a sequence that cannot be read is wrong.
    if (sequence.isNull()) return Verdict::Pending;
    const std::optional<std::vector<std::string>> taps = RecordFields::texts(sequence, 0, 7);
    return taps ? q->judge(*taps, q->ascending.value_or(m_ascending)) : Verdict::Wrong;
}

void BubblesRules::correct(RoundProgress& progress) const {
    // Not the controller's right answer: the wrong answers of the whole round keep counting.
    ++progress.correctCount;
    const ScoreTables tables = scoreTables();
    progress.addPoints(tables.points);
    progress.increaseStreak(tables.bonuses);
    ++progress.complexityCounter;
    // Must follow the counter's increase. The answer that brings the counter to 5 is still paid at
    // the old level; the next one gets the raised level.
    progress.raiseLevelAt(5, 10);
}

bool BubblesRules::wrong(RoundProgress& progress) const {
    if (!progress.baseWrong()) return false;
    // Reached only when the level fell, so misses at level 0 leave the counter alone.
    progress.fallBack({{15, 10}, {10, 5}, {5, 1}});
    return true;
}

// The bounds match correct, which raises the level at 5 and 10: a counter of 7 resumes at level 1,
// and 10 at level 2.
void BubblesRules::resume(RoundProgress& progress) const { progress.resumeLevel(4, 9); }

/*
 * Connects the puzzle's question type to the common rules interface, where questions and answers
 * travel as JSON. The question is parsed again on each call to answer or judge, so no question is
 * kept here between calls.
 */
#include "round/puzzles/maths/MissingAnswerRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/maths/MissingAnswerQuestion.h"

int MissingAnswerRules::subCategory() const { return subCategoryOf<MissingAnswerRules>(); }

Json::Value MissingAnswerRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return MissingAnswerQuestion::generate(difficulty(progress), random).toRecord();
}

std::optional<Json::Value> MissingAnswerRules::accept(const Json::Value& question) {
    return playableRecord<MissingAnswerQuestion>(question);
}

std::optional<Json::Value> MissingAnswerRules::answer(const Json::Value& question, bool right,
                                                      PuzzleRandom random) const {
    const std::optional<MissingAnswerQuestion> q = MissingAnswerQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    std::string typed = q->answer;
    if (!right) {
        // Another number of as many digits: a one-digit answer can be missed with 0, which the keypad offers.
        const int value = RecordFields::integerText(q->answer).value_or(0);
        const int low = typed.size() == 1 ? 0 : 10;
        const int high = typed.size() == 1 ? 9 : 99;
        // Draws from a range one value short and steps over the right answer, so no second draw is
        // needed. For the answer 42, a draw of 41 stays, 42 becomes 43 and 98 becomes 99.
        int other = random.between(low, high - 1);
        if (other >= value) ++other;
        typed = std::to_string(other);
    }
    Json::Value record{Json::objectValue};
    record["selectedOption"] = typed;
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict MissingAnswerRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<MissingAnswerQuestion> q = MissingAnswerQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const std::optional<std::string> typed = RecordFields::text(RecordFields::member(answer, "selectedOption"));
    if (!typed) return Verdict::Pending;
    // An unreadable question is wrong and a missing text is pending, but a text longer than the
    // keypad allows is wrong before it is compared at all.
    return typed->size() > MissingAnswerQuestion::kMostTyped ? Verdict::Wrong : q->judge(*typed);
}

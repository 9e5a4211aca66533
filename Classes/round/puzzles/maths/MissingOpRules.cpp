/*
 * Connects the missing operator question to the round's rules, with questions and answers passed
 * as JSON; answer and judge parse the question anew on each call and keep no state between calls.
 */
#include "round/puzzles/maths/MissingOpRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/maths/MissingOpQuestion.h"

int MissingOpRules::subCategory() const { return subCategoryOf<MissingOpRules>(); }

Json::Value MissingOpRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return MissingOpQuestion::generate(difficulty(progress), random).toRecord();
}

std::optional<Json::Value> MissingOpRules::accept(const Json::Value& question) {
    return playableRecord<MissingOpQuestion>(question);
}

std::optional<Json::Value> MissingOpRules::answer(const Json::Value& question, bool right, PuzzleRandom random) const {
    const std::optional<MissingOpQuestion> q = MissingOpQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    const int tag = MathEquation::getTagForOp(q->answer[0]);
    // A wrong press steps one to three places round the four tags, so it cannot land on the right
    // one. For tag 2, draws of 0, 1 and 2 give 3, 4 and 1.
    const int pressed = right ? tag : 1 + (tag + random.below(3)) % 4;
    Json::Value record{Json::objectValue};
    record["selectedOption"] = std::to_string(pressed);
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict MissingOpRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<MissingOpQuestion> q = MissingOpQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const Json::Value& pressed = RecordFields::member(answer, "selectedOption");
    // No press yet leaves the question open, whereas an unreadable question above counts as wrong.
    if (pressed.isNull()) return Verdict::Pending;
    // A press that is no integer becomes 0, which matches no operator's tag and so is judged
    // wrong.
    return q->judge(RecordFields::integer(pressed).value_or(0));
}

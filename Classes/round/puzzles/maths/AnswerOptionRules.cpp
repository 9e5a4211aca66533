/*
 * Connects AnswerOptionQuestion to the rules interface: the difficulty comes from the progress
 * counter, and questions and answers travel as JSON records that are parsed again on each call.
 * Scores and level changes are inherited from MathRules.
 */
#include "round/puzzles/maths/AnswerOptionRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/maths/AnswerOptionQuestion.h"

int AnswerOptionRules::subCategory() const { return subCategoryOf<AnswerOptionRules>(); }

Json::Value AnswerOptionRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return AnswerOptionQuestion::generate(difficulty(progress), random).toRecord();
}

std::optional<Json::Value> AnswerOptionRules::accept(const Json::Value& question) {
    return playableRecord<AnswerOptionQuestion>(question);
}

std::optional<Json::Value> AnswerOptionRules::answer(const Json::Value& question, bool right,
                                                     PuzzleRandom random) const {
    const std::optional<AnswerOptionQuestion> q = AnswerOptionQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    std::string chosen = q->answer;
    if (!right) {
        std::vector<std::string> wrong;
        // fromRecord() lets through just one option equal to the answer, so three texts remain and
        // the random index below has a non-empty range.
        for (const std::string& option : q->options)
            if (option != q->answer) wrong.push_back(option);
        chosen = wrong[static_cast<size_t>(random.below(static_cast<int>(wrong.size())))];
    }
    Json::Value record{Json::objectValue};
    record["selectedOption"] = chosen;
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict AnswerOptionRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<AnswerOptionQuestion> q = AnswerOptionQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const std::optional<std::string> chosen = RecordFields::text(RecordFields::member(answer, "selectedOption"));
    // A missing choice leaves the question open, while a text that is not the answer is Wrong,
    // even if it is none of the options.
    return chosen ? q->judge(*chosen) : Verdict::Pending;
}

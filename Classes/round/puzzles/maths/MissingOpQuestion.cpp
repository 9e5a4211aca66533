/*
 * Draws missing operator questions and turns them into and out of JSON records, with both ways in
 * keeping the same rule: exactly one operator fits the gap.
 */
#include "round/puzzles/maths/MissingOpQuestion.h"

#include "round/puzzles/RecordFields.h"

MissingOpQuestion MissingOpQuestion::generate(MathDifficulty difficulty, PuzzleRandom random) {
    while (true) {
        MathEquation equation = MathEquation::generate(difficulty, random);
        std::vector<size_t> ops;
        // The result is never the gap.
        for (size_t i = 0; i + 1 < equation.tokens.size(); ++i)
            if (MathEquation::isOp(equation.tokens[i])) ops.push_back(i);
        // Needs at least one operator among the tokens before the result, since the draw is an
        // index into ops.
        const size_t gap = ops[static_cast<size_t>(random.below(static_cast<int>(ops.size())))];
        MissingOpQuestion question;
        // The operator is copied out first, because the next line overwrites its token with the
        // gap mark.
        question.answer = equation.tokens[gap];
        equation.tokens[gap] = MathEquation::kMissing;
        question.equation = std::move(equation.tokens);
        // An equation such as 4 _ 2 = 2 takes both - and /, so it is dropped and the loop draws
        // another.
        if (MathEquation::fittingOps(question.equation) == 1) return question;
    }
}

std::optional<MissingOpQuestion> MissingOpQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<std::string>> equation =
        RecordFields::texts(RecordFields::member(record, "equation"), 4, 8);
    std::optional<std::string> answer = RecordFields::text(RecordFields::member(record, "answer"));
    // The size test comes before the index, so an empty answer is turned away without reading its
    // first character; tag 0 means the character is no operator.
    if (!equation || !answer || answer->size() != 1 || MathEquation::getTagForOp((*answer)[0]) == 0)
        return std::nullopt;
    const std::optional<std::vector<std::string>> filled = MathEquation::filledIn(*equation, *answer);
    if (!filled || !MathEquation::holds(*filled) || MathEquation::fittingOps(*equation) != 1) return std::nullopt;
    return MissingOpQuestion{std::move(*equation), std::move(*answer)};
}

Json::Value MissingOpQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Math";
    record["subtype"] = "MissingOp";
    record["equation"] = RecordFields::textArray(equation);
    record["answer"] = answer;
    return record;
}

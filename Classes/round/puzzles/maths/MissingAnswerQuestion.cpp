/*
 * Makes the question from a full equation by moving its last token, the result, into the answer,
 * converts it to and from a JSON record, and judges typed digits. fromRecord checks what it reads,
 * so a malformed record yields no question.
 */
#include "round/puzzles/maths/MissingAnswerQuestion.h"

#include "round/puzzles/RecordFields.h"

MissingAnswerQuestion MissingAnswerQuestion::generate(MathDifficulty difficulty, PuzzleRandom random) {
    MathEquation equation = MathEquation::generate(difficulty, random);
    MissingAnswerQuestion question;
    question.answer = equation.tokens.back();
    // The result must be copied out before this line overwrites it with the placeholder.
    equation.tokens.back() = MathEquation::kMissing;
    question.equation = std::move(equation.tokens);
    return question;
}

std::optional<MissingAnswerQuestion> MissingAnswerQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<std::string>> equation =
        RecordFields::texts(RecordFields::member(record, "equation"), 4, 8);
    std::optional<std::string> answer = RecordFields::text(RecordFields::member(record, "answer"));
    if (!equation || !answer || !MathEquation::missesResult(*equation, *answer)) return std::nullopt;
    return MissingAnswerQuestion{std::move(*equation), std::move(*answer)};
}

Json::Value MissingAnswerQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Math";
    record["subtype"] = "Answer";
    record["equation"] = RecordFields::textArray(equation);
    record["answer"] = answer;
    return record;
}

// With the answer 12, "1" is pending, "12" is right and "13" is wrong. A wrong first digit such as
// "2" stays pending until a second one is typed.
Verdict MissingAnswerQuestion::judge(const std::string& typed) const {
    if (typed == answer) return Verdict::Right;
    return typed.size() >= answer.size() ? Verdict::Wrong : Verdict::Pending;
}

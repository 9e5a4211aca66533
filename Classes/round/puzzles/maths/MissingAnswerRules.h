#pragma once
// The missing answer puzzle's rules (sub-category 7): the result is typed, and judged after every key.

#include "round/puzzles/maths/MathRules.h"

class MissingAnswerRules : public MathRules {
public:
    int subCategory() const override;

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "selectedOption" (the digits typed) and "correct"; a wrong answer is as long as the right one.
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;
};

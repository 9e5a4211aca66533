#pragma once
// The answer options puzzle's rules (sub-category 9): one press among four numbers answers the question.

#include "round/puzzles/maths/MathRules.h"

class AnswerOptionRules : public MathRules {
public:
    int subCategory() const override;

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "selectedOption" (the chosen option's text) and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;
};

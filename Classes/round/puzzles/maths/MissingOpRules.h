#pragma once
// The missing operator puzzle's rules (sub-category 8): one press of an operator button answers the question.

#include "round/puzzles/maths/MathRules.h"

class MissingOpRules : public MathRules {
public:
    int subCategory() const override;

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "selectedOption" (the pressed button's tag, "1" to "4") and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;
};

#pragma once
// The card sequence puzzle's rules (sub-category 2): the first wrong pick ends the question; the level falls with
// every third miss in a row and takes the counter back with it.

#include "round/puzzles/PuzzleRules.h"

class CardSequenceRules : public PuzzleRules {
public:
    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {30, 60, 90}; }

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "sequence" (the picks, a wrong one last) and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;
};

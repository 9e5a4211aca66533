#pragma once
// The card pair puzzle's rules (sub-category 1): a question ends only when every pair is found; a wrong pair breaks
// the streak but never lowers the level.

#include "round/puzzles/PuzzleRules.h"

class CardPairRules : public PuzzleRules {
public:
    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {30, 60, 90}; }

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// {"correct": "1"} once every pair is found; a wrong pair writes nothing.
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    /// Right with "correct" "1", else still open.
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;
};

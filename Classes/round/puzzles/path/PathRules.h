#pragma once
// The path puzzle's rules (sub-category 3): the path grows by a cell for every four right answers, and the third
// miss in a row sets the counter and the level back by one step.

#include "round/puzzles/PuzzleRules.h"

class PathRules : public PuzzleRules {
public:
    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {30, 60, 90}; }

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "nodes_tried" and "correct"; a wrong trace ends at its first wrong cell.
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;
};

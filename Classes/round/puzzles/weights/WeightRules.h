#pragma once
// The weights puzzle's rules (sub-category 4): the level sets the number of scales and the counter how many objects
// they carry; the third miss in a row lowers the level and starts a new run of misses.

#include <optional>

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/weights/ScaleFactory.h"

class WeightRules : public PuzzleRules {
public:
    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {10, 20, 30}; }

    /// From the factory of the round's level, made anew whenever the level has changed.
    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "selectedOption" (the object id tapped) and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;

private:
    std::optional<ScaleFactory> m_scaleFactory;
};

#pragma once
// The bubbles puzzle's rules (sub-category 5): one order for the whole round, drawn when it starts or taken from
// the opponent's questions; the level falls at every third wrong answer of the round, not only of a run.

#include "round/puzzles/PuzzleRules.h"

class BubblesRules : public PuzzleRules {
public:
    explicit BubblesRules(PuzzleRandom random) : m_ascending(random.coin()) {}
    explicit BubblesRules(bool ascending) : m_ascending(ascending) {}

    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {30, 60, 90}; }
    bool ascending() const { return m_ascending; }

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    /// A record that states its order sets the order for the rest of the round; the record taken always states it.
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "sequence" (the tapped texts, a wrong tap last) and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;

private:
    bool m_ascending;
};

#pragma once
// The picture puzzle's rules (sub-category 6): the pictures follow one another from a random start; the score
// level sets the number of holes, and the third miss in a row lowers it and starts a new run of misses.

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/picture/PuzzleGenerator.h"

class PictureRules : public PuzzleRules {
public:
    explicit PictureRules(PuzzleRandom random) { m_generator.generatePuzzles(random); }

    int subCategory() const override;
    std::array<int, 3> scoreTable() const override { return {30, 60, 90}; }

    Json::Value generate(const RoundProgress& progress, PuzzleRandom random) override;
    std::optional<Json::Value> accept(const Json::Value& question) override;
    /// "pieces_tried" (the cells tapped, a decoy last) and "correct".
    std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const override;
    Verdict judge(const Json::Value& question, const Json::Value& answer) const override;

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;

private:
    PuzzleGenerator m_generator;
};

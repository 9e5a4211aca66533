#pragma once
// Builds the balance scales of the weights puzzle's questions, one to three by level. Exactly one choice weighs 100
// and is the answer; the others weigh 50, 25 or 12. A scale may also carry copies of objects, never offered as
// choices, and at the hardest a weight of 5, which is never a choice either.

#include <vector>

#include "round/puzzles/PuzzleRandom.h"

/// An object on a pan or among the choices: the picture 1-25 and its weight.
struct WeightObject {
    int objectId = 0;
    int weight = 0;
    bool operator==(const WeightObject&) const = default;
};

/// The objects on each pan of one balance.
struct WeightScale {
    std::vector<WeightObject> left;
    std::vector<WeightObject> right;
    bool operator==(const WeightScale&) const = default;
};

class ScaleFactory {
public:
    /// The 25 object pictures, 1 to 25.
    static std::vector<int> getAllWeightObjects();

    /// A factory drawing from the given object ids for level 0 (one scale), 1 (two) or 2 (three).
    ScaleFactory(std::vector<int> objects, int level);

    /// The scales of a new question, scale 1 first; its choices (in the order drawn) and its answer stay in the
    /// factory until the next question. The complexity (0-3) adds objects to the pans.
    std::vector<WeightScale> generateScales(int complexity, PuzzleRandom random);

    int level() const { return m_level; }
    int getCorrectAnswer() const { return m_correctAnswer; }
    void setCorrectAnswer(int objectId) { m_correctAnswer = objectId; }
    const std::vector<WeightObject>& getChosanObjects() const { return m_chosanObjects; }
    void setChosanObjects(std::vector<WeightObject> objects) { m_chosanObjects = std::move(objects); }

private:
    std::vector<WeightScale> generateOneScale(int complexity, PuzzleRandom random);
    std::vector<WeightScale> generateTwoScales(int complexity, PuzzleRandom random);
    std::vector<WeightScale> generateThreeScales(int complexity, PuzzleRandom random);
    /// Takes a random id from the pool; the object joins the choices when asked.
    WeightObject draw(std::vector<int>& pool, int weight, bool choice, PuzzleRandom random);

    std::vector<int> m_weightObjects;
    int m_level = 0;
    int m_correctAnswer = 0;
    std::vector<WeightObject> m_chosanObjects;
};

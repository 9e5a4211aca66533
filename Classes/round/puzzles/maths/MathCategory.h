#pragma once
// What the three maths screens share: the difficulty of the next question, the level rule (from the maths rules),
// the feedback of their answer buttons, the removed look of a hinted-away button, and one way of laying an equation
// out across its question box.

#include <string>

#include "engine/render/LabelTTF.h"
#include "round/puzzles/ChoiceScreen.h"
#include "round/puzzles/maths/MathEquation.h"

class MathCategory : public ChoiceScreen {
public:
    // Tags on the game layer.
    static constexpr int kTokenTag = 1;
    static constexpr int kQuestionBoxTag = 12;
    static constexpr int kArrowTag = 13;
    static constexpr const char* kTokenFont = "Grobold.ttf";
    static constexpr float kTokenSize = 55;

    /// The scale and gap that lay tokens of total width `tokens` across a box of width `box`: evenly spaced when they
    /// fit, else shrunk to the box with no gap (never a negative one, which would make them overlap).
    struct Spacing {
        float scale = 1;
        float gap = 0;
    };
    static Spacing spacing(float box, float tokens, int count);

    void showCorrectAnimation(eng::MenuItem* item) override;
    void showWrongAnimation(eng::MenuItem* item) override;
    static void disableWrongMathChoice(eng::MenuItem* item);

    MathDifficulty difficulty() const { return m_difficulty; }

protected:
    explicit MathCategory(int subCategory) : ChoiceScreen(subCategory) {}

    void generateDifficulty();
    /// The question record of the next question, with the difficulty it was made at.
    void takeNextMathQuestion();
    /// A token of the equation as the two button screens draw it.
    eng::Ref<eng::LabelTTF> tokenLabel(const std::string& text) const;
    /// Lays the token children (tag 1, and `slotTag` when not 0) out across the question box in child order; the
    /// arrow (tag 13) follows the slot.
    void alignTokens(int slotTag);
    /// The verdict: the boxes tint green or red and the tick or the cross shows beside the equation.
    void showVerdict(bool right, std::initializer_list<int> boxTags);

    MathDifficulty m_difficulty = MathDifficulty::Easy;
};

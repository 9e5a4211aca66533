#pragma once
// A round whose puzzle keeps its rules apart from its screen: each question comes from the rules (the opponent's
// question of the same number when it can be played, else a fresh one), and the level moves as the rules say. Also
// the answer feedback of the puzzles whose answers are menu items, and the verdict pause that leads to the next
// question.

#include <memory>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "round/Category.h"
#include "round/puzzles/PuzzleRules.h"

class RuledCategory : public Category {
public:
    static constexpr int kLabelTag = 604;  // an answer item's label, moved onto the game layer by the feedback

    virtual void showCorrectAnimation(eng::MenuItem* item);
    virtual void showWrongAnimation(eng::MenuItem* item);
    /// A sprite of the picture; an empty one when it is missing (the texture cache reports it).
    static eng::Ref<eng::Sprite> picture(std::string_view file);

    /// The look of a choice taken away by the hint; the caller disables the item.
    void disableWrongChoice(eng::MenuItem* item);

    void correctAnswer() override;
    bool wrongAnswer() override;

    // Read by tests and the driver.
    const eng::Dictionary* questionData() const { return m_questionData.get(); }
    const eng::Dictionary* answerData() const { return m_answerData.get(); }
    eng::Node* gameLayer() const { return m_gameLayer.get(); }
    unsigned short complexityCounter() const { return m_complexityCounter; }
    bool isShowingVerdict() const { return !canShowHint(); }

protected:
    explicit RuledCategory(int subCategory);

    void initQuestionScoreAndBonusPoints() override;
    /// An empty game layer over the round layer.
    void loadGameLayer() override;
    /// The record of question m_questionNo from the rules, as the question record; the answer record is emptied.
    void takeNextQuestion();
    /// Rebuilds the level from the restored counter and checks the saved question. False when the round must ask
    /// another question instead: the saved one had been answered (saved during its verdict) or cannot be played.
    /// The question number is then set for the question to ask.
    bool resumeQuestion();
    /// Hands both records to the game, then after `seconds` the next question; the hint waits meanwhile.
    void endQuestion(bool right, float seconds);
    /// The label of an answer item, on the game layer at the item's place; null when the item has none.
    eng::Node* feedbackLabel(eng::MenuItem* item);
    RoundProgress progress() const;
    void restartHintBounce();

    std::unique_ptr<PuzzleRules> m_rules;

private:
    void askNextQuestion();
};

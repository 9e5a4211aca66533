#pragma once
// A puzzle screen whose answers are buttons: the feedback of a pressed button (its label moves onto the game layer
// and bounces or shakes with it), the removed look of a button the hint takes away, and the records of a question
// from its first press to the next question.

#include <string_view>

#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "round/puzzles/PuzzleScreen.h"

class ChoiceScreen : public PuzzleScreen {
public:
    static constexpr int kLabelTag = 604;  // an answer button's label

    /// A sprite of the picture; an empty one when it is missing (the texture cache reports it).
    static eng::Ref<eng::Sprite> picture(std::string_view file);

    virtual void showCorrectAnimation(eng::MenuItem* item);
    virtual void showWrongAnimation(eng::MenuItem* item);
    /// The look of a choice taken away by the hint; the caller disables the button.
    void disableWrongChoice(eng::MenuItem* item);

    void correctAnswer() override;
    bool wrongAnswer() override;

    // Read by tests and the driver.
    const eng::Dictionary* questionData() const { return m_questionData.get(); }
    const eng::Dictionary* answerData() const { return m_answerData.get(); }
    eng::Node* gameLayer() const { return m_gameLayer.get(); }
    bool isShowingVerdict() const { return inVerdict(); }

protected:
    explicit ChoiceScreen(int subCategory) : PuzzleScreen(subCategory) {}

    /// An empty game layer over the round layer.
    void loadGameLayer() override;
    /// The question to ask as m_questionNo, with an empty answer record.
    void takeNextQuestion();
    /// On resume: the level of the restored counter, and the saved question when it can be asked again. False when
    /// it had been answered (the save was made during its verdict): the question number then moves on, and the
    /// caller asks the next question.
    bool resumeQuestion();
    /// Hands both records to the game; the next question follows after `seconds`, and the hint waits meanwhile.
    void endQuestion(bool right, float seconds);
    /// The label of an answer button, on the game layer where the button shows it; null when it has none.
    eng::Node* feedbackLabel(eng::MenuItem* item);
    /// The squeeze and spring of a right answer's button, and the shake of a wrong one's back to where it stands.
    static eng::Ref<eng::Sequence> bounce();
    static eng::Ref<eng::Sequence> shake(eng::Vec2 at);

private:
    void askNextQuestion() { nextQuestion(this); }
};

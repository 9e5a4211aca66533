#pragma once
// The bubbles puzzle's screen: numbered bubbles spin, wobble and drift apart; the player pops them in the round's
// order, ascending or descending. One wrong tap ends the question.

#include <string>
#include <vector>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "round/puzzles/PuzzleScreen.h"
#include "round/puzzles/bubbles/BubblesQuestion.h"

class NumberOrder : public PuzzleScreen {
public:
    static constexpr int kBubbleTag = 1;
    static constexpr int kPauseTag = 2;  // the pause after a question is judged

    static eng::Ref<NumberOrder> node();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool touchBegan(eng::Touch*) override { return true; }
    void touchEnded(eng::Touch* touch) override;

    struct Bubble {
        eng::Ref<eng::Sprite> node;
        eng::Ref<eng::LabelTTF> label;
        eng::Ref<eng::Sprite> image;
        std::string text;
        int value = 0;
        int direction = 0;  // drift, 0-7
    };
    // Read by tests and the driver.
    const BubblesQuestion& question() const { return m_question; }
    bool isAscending() const { return m_isAscending; }
    const std::vector<Bubble>& bubbles() const { return m_bubbles; }
    /// The texts in the order to pop them.
    std::vector<std::string> tapOrder() const { return m_question.tapOrder(m_isAscending); }
    /// The bubble showing a text; null when there is none.
    eng::Sprite* bubbleFor(const std::string& text) const;

protected:
    NumberOrder();

    void loadGameLayer() override;
    void generateQuestionData() override;
    void showQuestion() override;
    void showHintPowerUp() override;
    bool canShowHint() const override;
    void resumeSavedGame() override;
    void showQuestionAnimation() override;
    void correctAnswer() override;
    bool wrongAnswer() override;

private:
    void makeGameLayer();
    void clearBubbles();
    void takeQuestion();
    void positionNumbers();
    bool circlePackingIteration();
    static eng::Vec2 getNextPointFromPoint(eng::Vec2 point, int direction);
    void runAnimations();
    void showAscendingLabel();
    void handleCircleTouch(size_t index);
    void removeNumberCallback(eng::Node* node);
    void showHiddenFirst();
    void endQuestion(bool right);
    /// The index in m_bubbles of the bubble to pop next; none once all are popped or after a wrong tap.
    std::optional<size_t> expected() const;

    BubblesQuestion m_question;
    std::vector<Bubble> m_bubbles;              // in the question's order, which is the layer's child order
    std::vector<std::string> m_orderedBubbles;  // texts not yet popped, by value ascending
    std::vector<std::string> m_tappedNumbers;
    bool m_isAscending = true;
    float m_topBand = 0, m_bottomBand = 0;  // points kept free at the top and bottom
};

#pragma once
// The card sequence puzzle's screen: a row of picture cards turns face up one by one and, after 3 s or a tap, face
// down again; the player rebuilds the row from left to right by picking pictures below it.

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "round/puzzles/PuzzleScreen.h"
#include "round/puzzles/cardsequence/CardSequenceQuestion.h"

class CardSequence : public PuzzleScreen {
public:
    static constexpr int kPictureTag = 10;
    static constexpr int kFaceTag = 13;
    static constexpr int kBackTag = 14;
    static constexpr int kResultTag = 15;
    static constexpr int kShadowTag = 16;
    static constexpr int kOptionPictureTag = 604;
    static constexpr int kMemoriseTag = 11;
    static constexpr int kSkipLabelTag = 12;

    static eng::Ref<CardSequence> create();

    bool touchBegan(eng::Touch* touch) override;

    // Read by tests and the driver.
    const CardSequenceQuestion& question() const { return m_question; }
    const std::vector<eng::Ref<eng::Sprite>>& cards() const { return m_cards; }
    /// The option button of a picture; null when it is not offered.
    eng::MenuItem* option(int picture) const;
    bool isPicking() const { return m_optionMenu && m_optionMenu->isEnabled(); }
    void optionSelected(eng::Object* sender);

protected:
    CardSequence();

    void loadGameLayer() override;
    void generateQuestionData() override;
    void showQuestion() override;
    void showHintPowerUp() override;
    void resumeSavedGame() override;
    void showQuestionAnimation() override;
    void correctAnswer() override;
    bool wrongAnswer() override;

private:
    void makeGameLayer();
    void createObjects();
    void createOptions();
    eng::Ref<eng::Sprite> createCard(int picture, float scale);
    void showFlipAnimation();
    void flipCard(eng::Sprite* card);
    void cardQuaterFlipped(eng::Node* card);
    void flipBackCard(eng::Sprite* card);
    void cardBackShown(eng::Node* card);
    void cardTurned(eng::Node* card);
    void showTapToContinueLabel();
    void flipBackAllCards();
    void enableUserIntraction();
    void hintFlipBack(eng::Node* card);
    void endQuestion(bool right);

    CardSequenceQuestion m_question;
    std::vector<eng::Ref<eng::Sprite>> m_cards;
    std::vector<eng::Ref<eng::Sprite>> m_optionPictures;
    eng::Ref<eng::Menu> m_optionMenu;
    std::vector<int> m_picks;
    int m_cardsTurned = 0;
    int m_position = 0;
    bool m_skipBlocked = false;
};

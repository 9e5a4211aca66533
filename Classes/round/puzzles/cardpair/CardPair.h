#pragma once
// The card pair round (sub-category 1): two to four pairs of picture cards are dealt face down on a grid of 12 cells,
// shown for 3 seconds (or until a tap), turned over, and found two at a time. From the second difficulty on, cards
// change places while the player plays. The rules (question records, level moves) are CardPairRules'.

#include <string>
#include <vector>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "round/Category.h"
#include "round/puzzles/cardpair/CardPairRules.h"

class CardPair : public Category {
public:
    static constexpr int kTwinTag = 10000;     // a pair's second card: the picture + this
    static constexpr int kFaceTag = 10;        // the face sprite on a card
    static constexpr int kCardActionTag = 10;  // a card's turn or swap
    static constexpr int kMemoriseActionTag = 11;
    static constexpr int kSkipLabelTag = 12;
    static constexpr float kMemoriseTime = 3;  // seconds the faces show
    static constexpr float kTurnTime = 0.15f;  // seconds of each half of a turn
    static constexpr const char* kFaceBackground = "zx_ingame_memory_cardback.png";

    static eng::Ref<CardPair> create();
    void backBtnPressed(eng::Object* sender) { goBack(); }

    bool touchBegan(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // Read by tests and the driver.
    const std::vector<eng::Ref<eng::MenuItemSprite>>& cards() const { return m_cards; }
    const std::vector<eng::Ref<eng::MenuItemSprite>>& remainingCards() const { return m_remaining; }
    bool isPlayable() const { return m_cardMenu && m_cardMenu->isEnabled(); }
    int swapsDone() const { return m_swapsDone; }
    void cardSelected(eng::Object* sender);

protected:
    CardPair();

    void loadGameLayer() override;
    void generateQuestionData() override;
    void showQuestion() override;
    void showHintPowerUp() override;
    bool canShowHint() const override;
    void resumeSavedGame() override;
    void showQuestionAnimation() override;
    void initQuestionScoreAndBonusPoints() override;
    void correctAnswer() override;
    bool wrongAnswer() override;

private:
    eng::Ref<eng::MenuItemSprite> makeCard(int tag);
    void turnAllFaceUp();
    /// The faces show: taps may end the memorising, and the skip hint says so.
    void facesShown();
    void flipBackAllCards();
    void flipBackAllCards(float) { flipBackAllCards(); }
    void enableUserIntraction();
    void flipCard(eng::MenuItemSprite* card, bool faceUp, float delay = 0);
    void showFace(eng::Node* card);
    void showBack(eng::Node* card);
    void setCardPicture(eng::MenuItemSprite* card, const std::string& picture, bool faceShown);
    void pairFound(eng::MenuItemSprite* first, eng::MenuItemSprite* second);
    void swapRandomCards();
    void questionSolved();
    void goToNextQuestion() { nextQuestion(nullptr); }
    bool verdictPending() const;

    CardPairRules m_rules;
    std::vector<eng::Ref<eng::MenuItemSprite>> m_cards;      // creation order: a pair's first card, then its twin
    std::vector<eng::Ref<eng::MenuItemSprite>> m_remaining;  // not matched yet, same order
    eng::Weak<eng::MenuItemSprite> m_openCard;
    bool m_cardOpen = false;
    int m_swapCount = 0;
    int m_swapsDone = 0;
    bool m_skipBlocked = true;  // false only while the faces are memorised: a tap then turns them over
    eng::Ref<eng::Menu> m_cardMenu;
    std::string m_backPicture;
    int m_pairsMatched = 1;  // numbers the pair-found sound
};

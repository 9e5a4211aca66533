// The card sequence puzzle's cards: the opening turn one by one, the 3 s to memorise (a tap skips them), the turn
// face down, and the hint's glimpse of the next card.

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "round/puzzles/cardsequence/CardSequence.h"
#include "support/SoundManager.h"

namespace {
constexpr float kTurnHalf = 0.11f;  // seconds for half a turn
constexpr float kMemorise = 3.0f;   // seconds the row stays face up
// Counted from the start of the hint's turn, which itself takes 0.22 s, so the card rests face up
// for about 0.22 s.
constexpr float kHintGlimpse = 0.44f;
}  // namespace

// Builds a card as an empty sprite with five stacked layers, of which only the back and the shadow
// show at first. Turning a card just switches the visibility of these layers, found by their tags.
// The card's own tag is its picture id, which optionSelected compares with the pick.
eng::Ref<eng::Sprite> CardSequence::createCard(int picture, float scale) {
    auto card = eng::Sprite::create();
    const eng::Size size = eng::Sprite::create("zx-memorysequence-animalbg0.png")->getContentSize();
    // The card has no picture of its own to take a size from, and its layers are centred by this
    // size.
    card->setContentSize(size);
    card->setTag(picture);
    const std::pair<int, std::string> children[] = {{kPictureTag, "weight-" + std::to_string(picture) + ".png"},
                                                    {kResultTag, "zx-memorysequence-animalbg0.png"},
                                                    {kFaceTag, "zx-memorysequence-animalbg01.png"},
                                                    {kBackTag, "zx-memorysequence-hiddenbtn.png"},
                                                    {kShadowTag, "zx-memorysequence-buttonsshadow.png"}};
    for (const auto& [tag, file] : children) {
        auto child = eng::Sprite::create(file);
        child->setPosition({size.width / 2, size.height / 2});
        child->setScale(scale);
        child->setVisible(tag == kBackTag || tag == kShadowTag);
        // From bottom to top: shadow, then result and back, then face, then picture.
        const int z = tag == kPictureTag ? 2 : (tag == kShadowTag ? -1 : (tag == kFaceTag ? 1 : 0));
        card->addChild(child.get(), z, tag);
    }
    card->setScale(scale);
    return card;
}

void CardSequence::showQuestionAnimation() { showFlipAnimation(); }

// Opens one card per call and schedules itself again after a full turn, with m_cardsTurned as its
// place in the row. Three cards start turning at 0, 0.22 and 0.44 s; the call at 0.66 s finds none
// left and starts the 3 s wait, so the row turns back at about 3.66 s.
void CardSequence::showFlipAnimation() {
    if (static_cast<size_t>(m_cardsTurned) < m_cards.size()) {
        flipCard(m_cards[static_cast<size_t>(m_cardsTurned++)].get());
        m_gameLayer->runAction(eng::Sequence::create(eng::DelayTime::create(2 * kTurnHalf),
                                                     eng::CallFunc::create(this, &CardSequence::showFlipAnimation))
                                   .get());
        return;
    }
    auto wait = eng::Sequence::create(eng::DelayTime::create(kMemorise),
                                      eng::CallFunc::create(this, &CardSequence::flipBackAllCards));
    // The tag lets touchBegan and showQuestion stop just this wait, without touching other actions
    // on the screen.
    wait->setTag(kMemoriseTag);
    runAction(wait.get());
    // Enabled only now, so a tap cannot skip the wait while cards are still opening.
    setTouchEnabled(true);
    showTapToContinueLabel();
}

void CardSequence::showTapToContinueLabel() {
    const eng::Size w = eng::Director::shared().getWinSize();
    auto label = eng::LabelTTF::create("Tap to skip", "Grobold.ttf", 28);
    // Between the row and the options, clear of the power-up buttons.
    label->setPosition({w.width / 2, 0.56f * w.height});
    label->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::TintTo::create(0.5f, 255, 0, 0),
                                                                      eng::TintTo::create(0.5f, 255, 255, 255)))
                         .get());
    // Over the cards and under the pause menu (z 100), which hides it while the round is paused.
    addChild(label.get(), 99, kSkipLabelTag);
    coverWithPauseMenu(label.get());
    // The round may already be paused when the last card has opened; the label then starts hidden.
    if (isPauseMenuOpen()) label->setVisible(false);
}

// A tap ends the memorise wait early. The timer is stopped first, or flipBackAllCards would run a
// second time when it fires; m_skipBlocked refuses further taps for this question.
bool CardSequence::touchBegan(eng::Touch*) {
    if (m_skipBlocked) return false;
    stopActionByTag(kMemoriseTag);
    flipBackAllCards();
    return true;
}

// Turns a card face up by squeezing its width to almost nothing, swapping the visible layers at
// the narrowest point and widening it again. The shadow is hidden for the turn and comes back in
// cardTurned.
void CardSequence::flipCard(eng::Sprite* card) {
    if (auto* shadow = card->getChildByTag(kShadowTag)) shadow->setVisible(false);
    // A turn animates only the width, so the height still holds the full scale even if an earlier
    // turn was stopped halfway. Reading the width here could leave the card narrow.
    const float scale = card->getScaleY();
    card->runAction(eng::Sequence::create(eng::ScaleTo::create(kTurnHalf, 0.01f, scale),
                                          eng::CallFunc::create(this, &CardSequence::cardQuaterFlipped),
                                          eng::ScaleTo::create(kTurnHalf, scale, scale),
                                          eng::CallFunc::create(this, &CardSequence::cardTurned))
                        .get());
    SoundManager::sharedSoundManager()->playCardTurnBackSound();
}

void CardSequence::cardQuaterFlipped(eng::Node* card) {
    // Shows the result layer along with the face and the picture, so a colour set by
    // optionSelected becomes visible here.
    for (const auto& child : card->getChildren())
        child->setVisible(child->getTag() != kBackTag && child->getTag() != kShadowTag);
}

void CardSequence::cardTurned(eng::Node* card) {
    if (auto* shadow = card->getChildByTag(kShadowTag)) shadow->setVisible(true);
}

// The same turn in the other direction, but without a sound: a whole row turns back silently, and
// hintFlipBack plays the sound for its single card.
void CardSequence::flipBackCard(eng::Sprite* card) {
    if (auto* shadow = card->getChildByTag(kShadowTag)) shadow->setVisible(false);
    const float scale = card->getScaleY();
    card->runAction(eng::Sequence::create(eng::ScaleTo::create(kTurnHalf, 0.01f, scale),
                                          eng::CallFunc::create(this, &CardSequence::cardBackShown),
                                          eng::ScaleTo::create(kTurnHalf, scale, scale),
                                          eng::CallFunc::create(this, &CardSequence::cardTurned))
                        .get());
}

void CardSequence::cardBackShown(eng::Node* card) {
    for (const auto& child : card->getChildren())
        child->setVisible(child->getTag() == kBackTag || child->getTag() == kShadowTag);
}

void CardSequence::flipBackAllCards() {
    m_skipBlocked = true;
    setTouchEnabled(false);
    removeChildByTag(kSkipLabelTag);
    // With m_showAnswers set the row stays face up, yet the delay below still runs, so picking
    // opens after the same 0.22 s in both cases.
    if (!m_showAnswers)
        for (const auto& card : m_cards)
            flipBackCard(card.get());
    m_gameLayer->runAction(eng::Sequence::create(eng::DelayTime::create(2 * kTurnHalf),
                                                 eng::CallFunc::create(this, &CardSequence::enableUserIntraction))
                               .get());
}

// Opens the picking phase: the option pictures appear, and the buttons and the power-ups start to
// work.
void CardSequence::enableUserIntraction() {
    for (const auto& picture : m_optionPictures)
        picture->setVisible(true);
    if (m_optionMenu) m_optionMenu->setEnabled(true);
    setPowerUps(true);
    restartHintBounce();
}

// Shows the next card to pick for a moment without advancing m_position, so the player still has
// to pick it.
void CardSequence::showHintPowerUp() {
    if (inVerdict() || static_cast<size_t>(m_position) >= m_cards.size()) return;
    eng::Sprite* card = m_cards[static_cast<size_t>(m_position)].get();
    // A second hint on the same card cancels the first one's flip back, so the glimpse starts
    // afresh.
    card->stopAllActions();
    flipCard(card);
    // Run on the card itself, so that the stopAllActions of a pick cancels it together with the
    // turn.
    card->runAction(eng::Sequence::create(eng::DelayTime::create(kHintGlimpse),
                                          eng::CallFunc::create(this, &CardSequence::hintFlipBack))
                        .get());
}

void CardSequence::hintFlipBack(eng::Node* node) {
    auto* card = dynamic_cast<eng::Sprite*>(node);
    if (m_showAnswers || !card) return;
    flipBackCard(card);
    SoundManager::sharedSoundManager()->playCardTurnBackSound();
}

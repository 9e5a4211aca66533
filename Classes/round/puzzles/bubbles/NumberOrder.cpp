// The bubbles puzzle: the question, the bubbles and their order, taps, the hint and the level rule. The bubbles'
// placement and drift are in NumberOrderPacking.cpp.

#include "round/puzzles/bubbles/NumberOrder.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/bubbles/BubblesRules.h"
#include "support/SoundManager.h"

// Gives null when init fails; the reference then lets go of the half-made screen.
eng::Ref<NumberOrder> NumberOrder::node() {
    eng::Ref<NumberOrder> screen{new NumberOrder};
    return screen->init() ? screen : nullptr;
}

NumberOrder::NumberOrder() : PuzzleScreen(subCategoryOf<NumberOrder>()) {}

bool NumberOrder::init() {
    if (!Category::init()) return false;
    m_tappedNumbers.clear();
    setTouchPriority(0);
    setSwallowsTouches(true);
    return true;
}

void NumberOrder::onEnter() {
    PuzzleScreen::onEnter();
    setTouchEnabled(true);
    scheduleUpdate();
}

// Undoes onEnter in reverse, so frame updates and touches are off before the base class leaves.
void NumberOrder::onExit() {
    unscheduleUpdate();
    setTouchEnabled(false);
    PuzzleScreen::onExit();
}

void NumberOrder::loadGameLayer() { makeGameLayer(); }

// Replaces the whole layer. m_bubbles still holds the nodes of the old one, so clearBubbles has to
// follow before new bubbles are shown.
void NumberOrder::makeGameLayer() {
    if (m_gameLayer) m_gameLayer->removeFromParent();
    m_gameLayer = eng::Layer::create();
    addChild(m_gameLayer.get(), 1);
}

void NumberOrder::clearBubbles() {
    // This also ends an action tagged kPauseTag on the layer, which would otherwise keep taps and
    // hints blocked during the next question.
    m_gameLayer->stopAllActions();
    m_gameLayer->removeAllChildren();
    m_bubbles.clear();
    m_orderedBubbles.clear();
    m_tappedNumbers.clear();
}

void NumberOrder::generateQuestionData() {
    clearBubbles();
    startRecords("Logic", "NumberOrder");
    m_questionData = drawQuestion();
    takeQuestion();
}

// Brings m_question and m_isAscending in line with m_questionData, so it must run after each
// change of that record. An unreadable record gives an empty question, which showQuestion logs and
// does not show. The cast relies on this screen's rules being BubblesRules.
void NumberOrder::takeQuestion() {
    m_question = PuzzleRecords::read<BubblesQuestion>(m_questionData.get()).value_or(BubblesQuestion{});
    m_isAscending = m_question.ascending.value_or(static_cast<BubblesRules&>(rules()).ascending());
}

void NumberOrder::showQuestion() {
    static const struct {
        const char* image;
        eng::Color3B colour;
    } kColours[] = {{"zx-logic-bubble-blue.png", {26, 118, 185}},
                    {"zx-logic-bubble-green.png", {0, 121, 39}},
                    {"zx-logic-bubble-pink.png", {141, 71, 133}},
                    {"zx-logic-bubble-red.png", {128, 15, 8}},
                    {"zx-logic-bubble-turquoise.png", {0, 141, 133}}};
    if (m_question.numbers.empty()) return eng::log("numbers not found in questionData");
    for (const std::string& text : m_question.numbers) {
        const auto& colour = kColours[random().below(5)];
        Bubble b;
        b.text = text;
        b.value = BubblesQuestion::getNumberOfString(text).value_or(0);
        b.image = eng::Sprite::create(colour.image);
        const eng::Size size = b.image->getContentSize();
        b.node = eng::Sprite::create();
        b.node->setContentSize(size);
        b.node->setTag(kBubbleTag);
        b.node->setUserObject(eng::String::create(text));
        b.label = eng::LabelTTF::create(text, "Grobold.ttf", 50);
        b.label->setColor(colour.colour);
        const float labelWidth = b.label->getContentSize().width;
        // Long texts shrink to leave 60 points of the bubble's width free: a label 125 wide on an
        // image 160 wide is scaled by 0.8.
        if (labelWidth > size.width - 60) b.label->setScale((size.width - 60) / labelWidth);
        b.label->setPosition({size.width / 2, size.height / 2});
        b.image->setPosition({size.width / 2, size.height / 2});
        b.direction = random().below(8);
        b.node->addChild(b.label.get(), 7, b.direction);
        b.node->addChild(b.image.get(), 6, b.direction);
        m_gameLayer->addChild(b.node.get());
        m_bubbles.push_back(std::move(b));
    }
    // Kept ascending whatever the round's order is; expected takes from the front or the back to
    // suit.
    m_orderedBubbles = m_question.tapOrder(true);
    positionNumbers();
    runAnimations();
    setPowerUps(true);
    showAscendingLabel();
    showHiddenFirst();
}

void NumberOrder::showAscendingLabel() {
    const eng::Size w = eng::Director::shared().getWinSize();
    auto banner = eng::Sprite::create("ascend.png");
    banner->setPosition({0.498f * w.width, 0.83958f * w.height});
    m_gameLayer->addChild(banner.get());
    auto label = eng::LabelTTF::create(m_isAscending ? "Ascending" : "Descending", "Grobold.ttf", 45);
    label->setPosition(banner->getPosition() - eng::Vec2{0, label->getContentSize().height / 16});
    m_gameLayer->addChild(label.get());
}

// With "-7", "three" and "12" left, the next is "-7" when ascending and "12" when descending. The
// search by text finds one bubble at most, because a readable question has distinct values.
std::optional<size_t> NumberOrder::expected() const {
    if (m_orderedBubbles.empty()) return std::nullopt;
    const std::string& text = m_isAscending ? m_orderedBubbles.front() : m_orderedBubbles.back();
    for (size_t i = 0; i < m_bubbles.size(); ++i)
        if (m_bubbles[i].text == text) return i;
    return std::nullopt;
}

void NumberOrder::showHiddenFirst() {
    if (!m_showAnswers) return;
    // Only the label changes. The bubble's text stays, so finding it and judging its tap work as
    // before.
    if (const auto next = expected()) m_bubbles[*next].label->setString(".");
}

eng::Sprite* NumberOrder::bubbleFor(const std::string& text) const {
    for (const Bubble& b : m_bubbles)
        if (b.text == text) return b.node.get();
    return nullptr;
}

void NumberOrder::touchEnded(eng::Touch* touch) {
    if (m_gameLayer->getActionByTag(kPauseTag) || isRoundOver()) return;
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        // The tap is tested in the bubble's own space, so its spin and pulse are allowed for. The
        // whole rectangle counts, corners included, and where bubbles overlap the earlier one in
        // m_bubbles takes the tap.
        const eng::Vec2 local = m_bubbles[i].node->convertToNodeSpace(touch->getLocation());
        const eng::Size size = m_bubbles[i].node->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        restartHintBounce();
        return handleCircleTouch(i);
    }
}

void NumberOrder::handleCircleTouch(size_t index) {
    // Must be read before m_orderedBubbles changes below, since the answer depends on what is left
    // in it.
    const std::optional<size_t> next = expected();
    Bubble& b = m_bubbles[index];
    m_tappedNumbers.push_back(b.text);
    eng::log("number of Bubble: {}", b.value);
    SoundManager::sharedSoundManager()->playSelectedSound(2, static_cast<int>(m_tappedNumbers.size()), 5);
    // A popped bubble stays in m_bubbles until its animation ends, but its text is no longer
    // expected, so a second tap on it lands here as wrong.
    if (next != index) {
        eng::log("Incorrect!!");
        // With nothing left to pop, expected gives none, which also rules out a hint for the
        // judged question.
        m_orderedBubbles.clear();
        wrongAnswer();
        return endQuestion(false);
    }
    eng::log("Correct!!");
    // Ends the endless spin and pulse, which would work against the scaling of the pop.
    b.node->stopAllActions();
    b.node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.12f, 1.35f),
                                            eng::CallFunc::create(this, &NumberOrder::removeNumberCallback))
                          .get());
    auto splash = eng::Sprite::create("zx_ingame_logic-bubble_droplets.png");
    splash->setPosition(b.node->getPosition());
    splash->setOpacity(0);
    m_gameLayer->addChild(splash.get(), 0, b.direction);
    // The splash is fully visible after 0.03 seconds, starts to fade at 0.12 and removes itself at
    // 0.3. The growth and the fall run beside this sequence.
    splash->runAction(eng::Sequence::create(eng::FadeIn::create(0.03f), eng::DelayTime::create(0.09f),
                                            eng::FadeOut::create(0.18f), eng::RemoveSelf::create())
                          .get());
    splash->runAction(eng::Sequence::create(eng::DelayTime::create(0.09f), eng::ScaleTo::create(0.15f, 1.2f)).get());
    splash->runAction(eng::Sequence::create(eng::DelayTime::create(0.12f), eng::MoveBy::create(0.21f, {0, -50})).get());
    b.label->runAction(eng::FadeOut::create(0.12f).get());
    b.image->runAction(eng::FadeOut::create(0.3f).get());
    // The text is certain to be found, because the tapped bubble is the expected one and that was
    // looked up from this list.
    m_orderedBubbles.erase(std::find(m_orderedBubbles.begin(), m_orderedBubbles.end(), b.text));
    if (!m_orderedBubbles.empty()) {
        showHiddenFirst();
        return setPowerUps(true);
    }
    eng::log("Complete!");
    correctAnswer();
    endQuestion(true);
}

// Runs at the end of the pop, 0.12 seconds after the tap. Erasing the entry shifts the later
// bubbles down, so an index from expected must not be kept across frames.
void NumberOrder::removeNumberCallback(eng::Node* node) {
    node->setVisible(false);
    // Erasing the entry drops the bubble's own reference; this one keeps the node alive until it
    // has left its parent.
    eng::Ref<eng::Node> hold{node};
    std::erase_if(m_bubbles, [node](const Bubble& b) { return b.node.get() == node; });
    node->removeFromParent();
}

// Both outcomes end here, after scoring. The verdict and the taps, a wrong one last, are stored
// before questionEnded is called, under the same names that BubblesRules::answer uses.
void NumberOrder::endQuestion(bool right) {
    m_answerData->setText(right ? "1" : "0", "correct");
    auto taps = eng::Array::create();
    for (const std::string& text : m_tappedNumbers)
        taps->addObject(eng::String::create(text));
    m_answerData->setObject(taps, "sequence");
    questionEnded();
    setPowerUps(false);
    const eng::Size w = eng::Director::shared().getWinSize();
    // The tag is the one touchEnded and canShowHint look for on the layer: while an action carries
    // it, taps are ignored and no hint is offered.
    showVerdict(right, {w.width / 2, w.height / 2}, 1.0f, kPauseTag);
}

bool NumberOrder::canShowHint() const {
    // The layer is tested first, as there is none until loadGameLayer or a resume has made it.
    return m_gameLayer && !m_gameLayer->getActionByTag(kPauseTag) && expected().has_value();
}

void NumberOrder::showHintPowerUp() {
    const std::optional<size_t> next = expected();
    if (!canShowHint() || !next) return;
    const Bubble& b = m_bubbles[*next];
    b.node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.4f),
                                            eng::Ease::elasticOut(eng::ScaleTo::create(0.72f, 1.0f)))
                          .get());
    auto shine = eng::Sprite::create("zx-round-background-shine.png");
    shine->setScale(0.25f);
    shine->setPosition({b.node->getContentSize().width / 2, b.node->getContentSize().height / 2});
    // Order 1 puts the shine behind the bubble's image at 6 and label at 7.
    b.node->addChild(shine.get(), 1, b.direction);
    // Growing and shrinking take 1.5 seconds together, the same as the wait and fade below, so the
    // shine goes as it reaches its first size again.
    shine->runAction(eng::Sequence::create(eng::ScaleTo::create(0.6f, 0.5f), eng::ScaleTo::create(0.9f, 0.25f)).get());
    shine->runAction(eng::RotateTo::create(0.75f, 34).get());
    shine->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.75f), eng::FadeOut::create(0.75f), eng::RemoveSelf::create())
            .get());
}

void NumberOrder::showQuestionAnimation() { restartHintBounce(); }

// A question already judged is not played again: a new one is drawn. Otherwise the saved question
// is shown afresh with all its bubbles, and because clearBubbles emptied the taps, the player
// starts it from the first bubble.
void NumberOrder::resumeSavedGame() {
    const bool judged = savedQuestionJudged();
    makeGameLayer();
    clearBubbles();
    // Comes before a question is drawn, since BubblesRules sizes questions by the difficulty
    // counter.
    resumeLevels();
    m_answerData = eng::Dictionary::create();
    if (judged) {
        generateAndShowQuestion();
        return showQuestionAnimation();
    }
    m_questionData = resumedQuestion();
    takeQuestion();
    showQuestion();
    showQuestionAnimation();
}

void NumberOrder::correctAnswer() {
    scoreRight();
    SoundManager::sharedSoundManager()->playCorrectSound(2, 1, 5);
}

// Passes on the result of scoreWrong, which handleCircleTouch does not use.
bool NumberOrder::wrongAnswer() {
    const bool lowered = scoreWrong();
    SoundManager::sharedSoundManager()->playWrongSound(2, 5);
    return lowered;
}

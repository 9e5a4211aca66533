/*
 * Runs a round as a chain of delayed calls. showQuestion deals disabled cards,
 * showQuestionAnimation starts the timers that turn them up and back, and enableUserIntraction
 * opens play. From then on cardSelected compares cards in twos, and pairFound shrinks m_remaining
 * until questionSolved scores the question and schedules the next. Two flags steer this:
 * m_skipBlocked ends the memorising once, and the card menu's enabled state marks play. Delayed
 * actions carry tags so that other methods can find or cancel them.
 */
#include "round/puzzles/cardpair/CardPair.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/GameManager.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/cardpair/CardPairQuestion.h"
#include "support/SoundManager.h"

namespace {
constexpr int kRows = 3, kColumns = 4;
constexpr float kDealTime = 0.15f;  // seconds from the centre to the cell
constexpr float kSwapTime = 0.5f;
constexpr float kWrongPairShown = 0.3f;  // seconds before a wrong pair turns back
constexpr float kNextQuestionDelay = 0.5f;
// Heights of the rows as fractions of the screen; the odd columns sit a little higher.
constexpr float kRowHeight[kRows][2] = {{0.27f, 0.3016f}, {0.49916f, 0.53083f}, {0.7283f, 0.76f}};
const eng::Color3B kPressedTint{150, 150, 150};
constexpr int kSkipLabelZ = 99;  // over the cards, under the pause menu and the other popups (z 100)
constexpr float kTrayTop = 165;  // points: the power-up tray below, which the skip hint must not cover

SoundManager* sounds() { return SoundManager::sharedSoundManager(); }
// Cards tagged 7 and 10007 both give picture 7, which is how two cards are recognised as a pair.
int pictureOf(const eng::Node* card) { return CardPairQuestion::pictureOfCard(card->getTag()); }
}  // namespace

eng::Ref<CardPair> CardPair::create() {
    eng::Ref<CardPair> layer{new CardPair};
    return layer->init() ? layer : nullptr;
}

CardPair::CardPair() {
    m_categoryType = m_rules.categoryType();
    m_subCategoryType = subCategoryOf<CardPair>();
}

void CardPair::initQuestionScoreAndBonusPoints() { setScoreTables(m_rules.scoreTables()); }

void CardPair::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, 1, true);
}

// Ends the memorising early. The flag makes a second tap return false, and stopping the tagged
// timer keeps flipBackAllCards from running again when the 3 seconds are over.
bool CardPair::touchBegan(eng::Touch*) {
    if (m_skipBlocked) return false;
    m_skipBlocked = true;
    stopActionByTag(kMemoriseActionTag);
    flipBackAllCards();
    return true;
}

void CardPair::loadGameLayer() {
    m_gameLayer = eng::Layer::create();
    m_gameLayer->setPosition({0, 0});
    addChild(m_gameLayer.get(), 1);
    setTouchEnabled(true);
}

void CardPair::generateQuestionData() {
    // A replayed record that is not a playable question (it comes from another device) gives way to a fresh one.
    m_questionData =
        PuzzleRecords::question(m_rules, m_opponentQuestions.get(), m_questionNo, progress(), eng::random());
    // The answer starts empty for each generated question. questionSolved writes "correct" into it
    // and resumeSavedGame takes that as the sign of a scored question, so a leftover "1" would
    // make a resumed round skip an unsolved one.
    m_answerData = eng::Dictionary::create();
}

// Gives null when the back picture cannot be loaded, and showQuestion then leaves the card out. A
// missing face picture is tolerated: the card is made without the face child, which setCardPicture
// checks for.
eng::Ref<eng::MenuItemSprite> CardPair::makeCard(int tag) {
    auto normal = eng::Sprite::create(m_backPicture);
    auto pressed = eng::Sprite::create(m_backPicture);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(kPressedTint);
    auto card = eng::MenuItemSprite::create(normal.get(), pressed.get(),
                                            eng::MenuItem::Callback(this, &CardPair::cardSelected));
    // The tag must be set before the face is loaded, because pictureOf reads the picture number
    // from it.
    card->setTag(tag);
    if (auto face = eng::Sprite::create("weight-" + std::to_string(pictureOf(card.get())) + ".png")) {
        const eng::Size size = card->getContentSize();
        face->setPosition({size.width / 2, size.height / 2});
        face->setVisible(false);
        card->addChild(face.get(), 1, kFaceTag);
    }
    return card;
}

void CardPair::showQuestion() {
    // Taps stay off until facesShown, so the deal itself cannot be skipped.
    setTouchEnabled(false);
    // Delayed calls of the previous question, such as facesShown, run on this layer and would
    // otherwise act on the new cards.
    m_gameLayer->stopAllActions();
    m_gameLayer->removeAllChildren();
    m_cards.clear();
    m_remaining.clear();
    m_openCard = nullptr;
    m_cardOpen = false;
    m_cardMenu = nullptr;
    m_swapsDone = 0;
    m_pairsMatched = 1;
    // The remainder plus 1 picks one of ten backs, 1 to 10. The name is kept because showBack
    // needs the same picture again later.
    m_backPicture = "zx_ingame_memory_card" + std::to_string(eng::random().next() % 10 + 1) + ".png";

    const std::optional<CardPairQuestion> question = PuzzleRecords::read<CardPairQuestion>(m_questionData.get());
    if (!question) return;  // the rules only hand out playable questions
    m_swapCount = question->swapCount;

    const eng::Size w = eng::Director::shared().getWinSize();
    bool taken[kRows * kColumns] = {};
    m_cardMenu = eng::Menu::create();
    m_cardMenu->setPosition({0, 0});
    // The menu stays disabled through dealing and memorising; isPlayable reads this state.
    m_cardMenu->setEnabled(false);
    m_gameLayer->addChild(m_cardMenu.get());
    for (int picture : question->cards) {
        // Both cards of a pair are created one after the other, so they are neighbours in m_cards
        // and m_remaining. showHintPowerUp depends on that order.
        for (int tag : {picture, picture + kTwinTag}) {
            auto card = makeCard(tag);
            if (!card) continue;
            int row = 0, column = 0;
            do {  // at most 8 cards on 12 cells: a free one is always found
                row = static_cast<int>(eng::random().next() % kRows);
                // The mask gives 0 to 3, which matches kColumns only as long as there are four
                // columns.
                column = static_cast<int>(eng::random().next() & 3u);
            } while (taken[row * kColumns + column]);
            taken[row * kColumns + column] = true;
            // The middle of the cell: on a screen 640 wide, column 0 lies at 160 - 80 = 80 and
            // column 3 at 640 - 80 = 560. The remainder picks the higher of the two heights for
            // columns 1 and 3.
            const eng::Vec2 cell{(column + 1) * w.width / 4 - w.width / 8, w.height * kRowHeight[row][column % 2]};
            card->setPosition({w.width / 2, w.height / 2});
            card->runAction(eng::MoveTo::create(kDealTime, cell).get());
            m_cardMenu->addChild(card.get());
            m_cards.push_back(card);
        }
    }
    m_remaining = m_cards;
    setPowerUps(false);
}

// Expects the cards dealt by showQuestion. The memorise timer counts from the deal, not from the
// faces: the turn starts after 0.15 seconds, the faces show at about 0.3, and the turn back starts
// at 3. It runs on this node under its own tag, apart from the game layer's actions.
void CardPair::showQuestionAnimation() {
    m_skipBlocked = false;
    m_gameLayer->runAction(
        eng::Sequence::create(eng::DelayTime::create(kDealTime), eng::CallFunc::create(this, &CardPair::turnAllFaceUp))
            .get());
    auto memorise = eng::Sequence::create(eng::DelayTime::create(kMemoriseTime),
                                          eng::CallFunc::create(this, &CardPair::flipBackAllCards));
    memorise->setTag(kMemoriseActionTag);
    runAction(memorise.get());
}

void CardPair::turnAllFaceUp() {
    if (m_skipBlocked) return;  // a tap has already turned them over
    sounds()->playRevealAllCardsSound();
    for (auto& card : m_cards)
        flipCard(card.get(), true);
    // Input and the skip hint wait for the faces, which show halfway through the turn.
    m_gameLayer->runAction(
        eng::Sequence::create(eng::DelayTime::create(kTurnTime), eng::CallFunc::create(this, &CardPair::facesShown))
            .get());
}

void CardPair::facesShown() {
    // flipBackAllCards has already removed the hint by then, so a label added now would stay on
    // screen during play.
    if (m_skipBlocked) return;
    setTouchEnabled(true);
    const eng::Size w = eng::Director::shared().getWinSize();
    auto label = eng::LabelTTF::create("Tap to skip", "Grobold.ttf", 28);
    // The offset of half the height rests the label on the tray's edge: a label 30 high has its
    // middle at 180.
    label->setPosition({w.width / 2, kTrayTop + label->getContentSize().height / 2});
    label->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::TintTo::create(0.5f, 255, 0, 0),
                                                                      eng::TintTo::create(0.5f, 255, 255, 255)))
                         .get());
    addChild(label.get(), kSkipLabelZ, kSkipLabelTag);
    coverWithPauseMenu(label.get());
    if (isPauseMenuOpen()) label->setVisible(false);
}

// Reached from the memorise timer or from a tap. Setting the flag first turns later taps away and
// makes a turnAllFaceUp or facesShown still waiting do nothing.
void CardPair::flipBackAllCards() {
    m_skipBlocked = true;
    stopActionByTag(kMemoriseActionTag);
    removeChildByTag(kSkipLabelTag);
    if (!m_showAnswers)
        for (auto& card : m_cards)
            flipCard(card.get(), false);
    // A turn takes two halves of 0.15 seconds, so play opens after 0.3, when the cards are back in
    // place. The wait is the same when m_showAnswers leaves them face up.
    m_gameLayer->runAction(eng::Sequence::create(eng::DelayTime::create(2 * kTurnTime),
                                                 eng::CallFunc::create(this, &CardPair::enableUserIntraction))
                               .get());
}

void CardPair::enableUserIntraction() {
    // There is no menu when showQuestion could not read a question.
    if (m_cardMenu) m_cardMenu->setEnabled(true);
    setPowerUps(true);
    // Removing the schedule first restarts the interval, so the highlight waits its full 7 from
    // this moment.
    unschedule(&Category::hightlightHint);
    schedule(&Category::hightlightHint, 7);
}

void CardPair::flipCard(eng::MenuItemSprite* card, bool faceUp, float delay) {
    // One turn at a time: a turn still pending (a wrong pair's) must not undo this one.
    card->stopActionByTag(kCardActionTag);
    auto half =
        eng::CallFunc::create(eng::Handler<void(eng::Node*)>(this, faceUp ? &CardPair::showFace : &CardPair::showBack));
    // The card narrows to a sliver, changes its picture while hardly visible and widens again,
    // which takes the delay plus 0.3 seconds. ScaleTo aims at a fixed scale, so a turn that
    // replaces a half-finished one still ends at full width.
    auto turn = eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(kTurnTime, 0.01f, 1), half,
                                      eng::ScaleTo::create(kTurnTime, 1, 1));
    turn->setTag(kCardActionTag);
    card->runAction(turn.get());
}

void CardPair::showFace(eng::Node* node) {
    if (auto* card = dynamic_cast<eng::MenuItemSprite*>(node)) setCardPicture(card, kFaceBackground, true);
}

void CardPair::showBack(eng::Node* node) {
    if (auto* card = dynamic_cast<eng::MenuItemSprite*>(node)) setCardPicture(card, m_backPicture, false);
}

void CardPair::setCardPicture(eng::MenuItemSprite* card, const std::string& picture, bool faceShown) {
    // Both images change together, or a pressed card would show its other side.
    for (eng::Node* image : {card->getNormalImage(), card->getSelectedImage()})
        if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) sprite->setImage(picture);
    if (eng::Node* face = card->getChildByTag(kFaceTag)) face->setVisible(faceShown);
}

// True during the half second between a solved question and the next, while the action tagged by
// questionSolved waits on the game layer. Taps and hints are refused in that time.
bool CardPair::verdictPending() const { return m_gameLayer && m_gameLayer->getActionByTag(kNextQuestionActionTag); }

bool CardPair::canShowHint() const { return Category::canShowHint() && isPlayable() && m_remaining.size() >= 2; }

// Called by the menu and directly by showHintPowerUp, so it checks for itself whether a choice
// still counts. Cards already matched are no longer in m_remaining and are ignored.
void CardPair::cardSelected(eng::Object* sender) {
    auto* card = dynamic_cast<eng::MenuItemSprite*>(sender);
    if (!card || verdictPending() || m_isRoundOver || m_timeIsUp) return;
    if (std::find(m_remaining.begin(), m_remaining.end(), eng::Ref<eng::MenuItemSprite>(card)) == m_remaining.end())
        return;
    unschedule(&Category::hightlightHint);
    schedule(&Category::hightlightHint, 7);
    // A second tap on the open card would otherwise compare it with itself and count as a pair.
    card->setEnabled(false);
    flipCard(card, true);
    eng::MenuItemSprite* open = m_cardOpen ? m_openCard.get() : nullptr;
    if (!open) {
        m_openCard = card;
        m_cardOpen = true;
        sounds()->playCard1RevealSound();
        return swapRandomCards();
    }
    sounds()->playCard2RevealSound();
    // The open card is forgotten before the comparison, so whichever way it ends, the next tap
    // starts a new pair.
    m_cardOpen = false;
    m_openCard = nullptr;
    if (pictureOf(card) == pictureOf(open)) {
        pairFound(open, card);
    } else {
        wrongAnswer();
        for (eng::MenuItemSprite* c : {open, card}) {
            if (!m_showAnswers) flipCard(c, false, kWrongPairShown + kTurnTime * 2);
            c->setEnabled(true);
        }
        sounds()->playCardTurnBackSound();
    }
    swapRandomCards();
}

void CardPair::pairFound(eng::MenuItemSprite* first, eng::MenuItemSprite* second) {
    eng::log("Same Cards");
    // Erasing keeps the order of the others, so the remaining pairs stay neighbours.
    std::erase_if(m_remaining, [&](const auto& c) { return c.get() == first || c.get() == second; });
    sounds()->playCorrectCardSound(m_pairsMatched++);
    // The last two cards leave nothing to choose, so they turn up by themselves. With two pairs,
    // one found pair solves the question; with four pairs it takes three.
    if (m_remaining.size() != 2) return;
    eng::log("Correct Option");
    for (auto& last : m_remaining) {
        last->setEnabled(false);
        flipCard(last.get(), true);
    }
    // With the list empty, swaps stop and further taps and hints find no card.
    m_remaining.clear();
    questionSolved();
}

void CardPair::questionSolved() {
    correctAnswer();
    const eng::Size w = eng::Director::shared().getWinSize();
    if (auto tick = eng::Sprite::create("zx-review-tick.png")) {
        tick->setScale(1.5f);
        tick->setPosition({w.width / 2, w.height / 2});
        m_gameLayer->addChild(tick.get(), 2);
    }
    auto next = eng::Sequence::create(eng::DelayTime::create(kNextQuestionDelay),
                                      eng::CallFunc::create(eng::Handler<void()>(this, &CardPair::goToNextQuestion)));
    // verdictPending looks for this tag, so without it the player could act during the pause.
    next->setTag(kNextQuestionActionTag);
    m_gameLayer->runAction(next.get());
    // The mark goes in before questionEnded receives the answer, and a save made during the pause
    // then shows that the question is scored.
    m_answerData->setText("1", "correct");
    GameManager::sharedManager()->questionEnded(m_questionData, m_answerData);
}

void CardPair::swapRandomCards() {
    // A question with a swap count of 0 stops here at once. A call that finds too few idle cards
    // returns without using up a swap.
    if (m_remaining.size() <= 2 || m_swapsDone >= m_swapCount) return;
    eng::MenuItemSprite* open = m_cardOpen ? m_openCard.get() : nullptr;
    std::vector<size_t> idle;
    // The open card stays where the player saw it, and cards still turning or moving are passed
    // over, so the positions read below are at rest.
    for (size_t i = 0; i < m_remaining.size(); ++i)
        if (m_remaining[i].get() != open && m_remaining[i]->numberOfRunningActions() == 0) idle.push_back(i);
    if (idle.size() < 2) return;
    // Two different idle cards, each drawn uniformly among them.
    const size_t a = idle[eng::random().next() % idle.size()];
    size_t b = a;
    while (b == a)
        b = idle[eng::random().next() % idle.size()];
    eng::MenuItemSprite* first = m_remaining[a].get();
    eng::MenuItemSprite* second = m_remaining[b].get();
    const eng::Vec2 from = first->getPosition(), to = second->getPosition();
    // The cards trade places on screen only. Their order in m_remaining is untouched, which keeps
    // pairs adjacent for the hint.
    for (auto [card, target] : {std::pair{first, to}, std::pair{second, from}}) {
        auto swap = eng::Spawn::create(eng::MoveTo::create(kSwapTime, target), eng::RotateBy::create(kSwapTime, 360));
        swap->setTag(kCardActionTag);
        card->runAction(swap.get());
    }
    ++m_swapsDone;
}

void CardPair::correctAnswer() {
    scoreRight(m_rules);
    sounds()->playCorrectSound(m_categoryType, m_streak, 0);
}

bool CardPair::wrongAnswer() {
    sounds()->playWrongSound(m_categoryType, 0);
    return scoreWrong(m_rules);
}

void CardPair::showHintPowerUp() {
    if (verdictPending() || m_remaining.size() < 2) return;
    // A card the player has open is turned back and enabled again, since it need not belong to the
    // pair the hint reveals. Unless the open state is cleared too, the first call below would
    // compare against that card and could count as a wrong answer.
    if (eng::MenuItemSprite* open = m_cardOpen ? m_openCard.get() : nullptr) {
        if (!m_showAnswers) flipCard(open, false);
        open->setEnabled(true);
    }
    m_cardOpen = false;
    m_openCard = nullptr;
    // Entries 0 and 1 are always a pair: the hint finds it as the player would.
    const eng::Ref<eng::MenuItemSprite> first = m_remaining[0], second = m_remaining[1];
    cardSelected(first.get());
    cardSelected(second.get());
}

void CardPair::resumeSavedGame() {
    loadGameLayer();
    resumeLevels(m_rules);
    // A save made during the verdict's pause holds a question already scored: the round goes on to the next one.
    const bool scored = PuzzleRecords::toJson(m_answerData.get()).get("correct", "").asString() == "1";
    if (scored) {
        generateAndShowQuestion();
    } else {
        // A saved question that cannot be played (the save may come from anywhere) gives way to a fresh one.
        if (!PuzzleRecords::read<CardPairQuestion>(m_questionData.get())) generateQuestionData();
        m_answerData = eng::Dictionary::create();
        showQuestion();
    }
    // Dealt cards lie face down under a disabled menu; this starts the timers that lead to play.
    showQuestionAnimation();
}

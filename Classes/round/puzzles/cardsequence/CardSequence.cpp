// The card sequence puzzle: the question, the row and the options, picking and the level rule. The cards' turning
// is in CardSequenceCards.cpp.

#include "round/puzzles/cardsequence/CardSequence.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/SoundManager.h"

namespace {
const eng::Color3B kRight{0, 255, 6};
const eng::Color3B kWrong{255, 0, 0};

std::string pictureName(int picture) { return "weight-" + std::to_string(picture) + ".png"; }
}  // namespace

eng::Ref<CardSequence> CardSequence::create() {
    eng::Ref<CardSequence> screen{new CardSequence};
    if (!screen->init()) return nullptr;
    screen->setTouchPriority(1);
    screen->setSwallowsTouches(true);
    return screen;
}

CardSequence::CardSequence() : PuzzleScreen(subCategoryOf<CardSequence>()) {}

void CardSequence::loadGameLayer() { makeGameLayer(); }

// Replaces the layer that holds the bar, the cards and the options. It has to exist before
// showQuestion, which empties it without a null check.
void CardSequence::makeGameLayer() {
    if (m_gameLayer) m_gameLayer->removeFromParent();
    m_gameLayer = eng::Node::create();
    addChild(m_gameLayer.get(), 1);
}

void CardSequence::generateQuestionData() {
    startRecords("Memory", "CardSequence");
    m_optionPictures.clear();
    m_picks.clear();
    m_questionData = drawQuestion();
    // A record that cannot be read becomes an empty question: no cards and no options are built,
    // and optionSelected returns early because position 0 is already past the end of the row.
    m_question = PuzzleRecords::read<CardSequenceQuestion>(m_questionData.get()).value_or(CardSequenceQuestion{});
}

void CardSequence::showQuestion() {
    m_gameLayer->stopAllActions();
    m_gameLayer->removeAllChildren();
    // The memorise wait runs on the screen itself, not on the game layer, so stopping the layer's
    // actions does not reach it. Left running, it would turn the new question's cards face down
    // too early.
    stopActionByTag(kMemoriseTag);
    m_cards.clear();
    m_optionPictures.clear();
    m_optionMenu = nullptr;
    m_cardsTurned = 0;
    m_position = 0;
    m_skipBlocked = false;
    // Touches stay off until showFlipAnimation has opened the last card, and the power-ups until
    // enableUserIntraction.
    setTouchEnabled(false);
    setPowerUps(false);
    createObjects();
    createOptions();
}

void CardSequence::createObjects() {
    const eng::Size w = eng::Director::shared().getWinSize();
    auto bar = eng::Sprite::create("zx-memorysequence-bgbar.png");
    const float barWidth = bar->getContentSize().width;
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition({w.width / 2 - barWidth / 2, 0.7333f * w.height});
    m_gameLayer->addChild(bar.get());
    const float cardWidth = eng::Sprite::create("zx-memorysequence-animalbg0.png")->getContentSize().width;
    const auto n = static_cast<float>(m_question.row.size());
    const float usable = barWidth - 20;
    // Cards that fit keep full size and share the spare width as equal gaps, including one at each
    // end; cards that do not fit lose the gaps and shrink. With 600 usable, five cards 100 wide
    // get gaps of 100 / 6, about 16.7; five cards 150 wide need 750, so the gap is 0 and the scale
    // 0.8, which makes each 120 wide.
    const float gap = std::max(0.0f, (usable - n * cardWidth) / (n + 1));
    const float scale = usable < n * cardWidth ? usable / (n * cardWidth) : 1;
    float left = bar->getPositionX() + 10 + gap;
    for (int picture : m_question.row) {
        auto card = createCard(picture, scale);
        card->setPosition({left + scale * cardWidth / 2, bar->getPositionY()});
        m_gameLayer->addChild(card.get());
        m_cards.push_back(card);
        left += scale * cardWidth + gap;
    }
}

void CardSequence::createOptions() {
    const eng::Size w = eng::Director::shared().getWinSize();
    std::vector<int> options = m_question.options;
    const auto count = static_cast<int>(options.size());
    // CardSequenceQuestion::generate builds the row from the first options drawn, so buttons in
    // stored order would give the answer away. Swapping a local copy leaves m_question as it was
    // recorded.
    for (int i = 0; i < count; ++i)
        std::swap(options[static_cast<size_t>(random().below(count))],
                  options[static_cast<size_t>(random().below(count))]);
    m_optionMenu = eng::Menu::create();
    m_optionMenu->setPosition({0, 0});
    // The buttons stay disabled and their pictures hidden until enableUserIntraction, so nothing
    // can be picked or compared while the row is face up.
    m_optionMenu->setEnabled(false);
    m_gameLayer->addChild(m_optionMenu.get());
    for (size_t i = 0; i < options.size(); ++i) {
        auto normal = eng::Sprite::create("zx_ingame_weight-answer_bg.png");
        auto pressed = eng::Sprite::create("zx_ingame_weight-answer_bg.png");
        pressed->setColor({150, 150, 150});
        auto item = eng::MenuItemSprite::create(normal.get(), pressed.get(),
                                                eng::MenuItem::Callback(this, &CardSequence::optionSelected));
        // The tag is the picture id: option() finds the button by it, and optionSelected compares
        // it with the tag of the card.
        item->setTag(options[i]);
        auto picture = eng::Sprite::create(pictureName(options[i]));
        picture->setPosition({item->getContentSize().width / 2, item->getContentSize().height / 2});
        picture->setVisible(false);
        item->addChild(picture.get(), 5, kOptionPictureTag);
        m_optionPictures.push_back(picture);
        // Four columns, centred in quarters of the screen width. Option 5 gets k = 2 and so x =
        // 2w/4 - w/8 = 3w/8. Options 4 to 7 form a second row above the first, which then sits
        // slightly lower (0.241 instead of 0.26).
        const int k = i < 4 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 3;
        const float y = i >= 4 ? 0.3958f : (options.size() <= 4 ? 0.26f : 0.241f);
        item->setPosition({k * w.width / 4 - w.width / 8, y * w.height});
        m_optionMenu->addChild(item.get());
    }
}

eng::MenuItem* CardSequence::option(int picture) const {
    return m_optionMenu ? m_optionMenu->getChildByTag<eng::MenuItem>(picture) : nullptr;
}

// Handles one pick: it turns the next card of the row and compares its picture with the button's.
// The first wrong pick ends the question at once, and so does the right pick for the last card.
// Buttons stay usable after a pick, because a row may show the same picture twice.
void CardSequence::optionSelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item || inVerdict() || isRoundOver() || static_cast<size_t>(m_position) >= m_cards.size()) return;
    restartHintBounce();
    m_picks.push_back(item->getTag());
    eng::Sprite* card = m_cards[static_cast<size_t>(m_position++)].get();
    // Drops a hint's pending flip back, which would otherwise turn the picked card face down
    // again.
    card->stopAllActions();
    flipCard(card);
    auto* result = card->getChildByTag<eng::Sprite>(kResultTag);
    if (card->getTag() != item->getTag()) {
        m_optionMenu->setEnabled(false);
        // The result layer is still hidden here; it appears in its new colour when the turn
        // reaches its midpoint.
        if (result) result->setColor(kWrong);
        wrongAnswer();
        eng::log("Incorrect!");
        return endQuestion(false);
    }
    if (result) result->setColor(kRight);
    // m_position has already moved on, so the first card of the row passes 1.
    SoundManager::sharedSoundManager()->playCorrectSound(m_categoryType, m_position, 0);
    if (static_cast<size_t>(m_position) < m_cards.size()) return setPowerUps(true);
    correctAnswer();
    endQuestion(true);
}

// Writes the picks and the result into the answer data before questionEnded is called. After a
// wrong pick the sequence includes that pick: for the row 3, 7, 9 and the picks 3, 9 it holds 3, 9
// with "correct" "0".
void CardSequence::endQuestion(bool right) {
    m_optionMenu->setEnabled(false);
    m_answerData->setObject(decimalTexts(m_picks), "sequence");
    m_answerData->setText(right ? "1" : "0", "correct");
    const eng::Size w = eng::Director::shared().getWinSize();
    showVerdict(right, {w.width / 2, 0.56f * w.height});
    questionEnded();
}

void CardSequence::correctAnswer() { scoreRight(); }

bool CardSequence::wrongAnswer() {
    const bool lowered = scoreWrong();
    SoundManager::sharedSoundManager()->playWrongSound(m_categoryType, 0);
    return lowered;
}

// Continues a saved round. A question already judged is replaced by a new one; an open one is
// shown again from its first card, with the earlier picks dropped.
void CardSequence::resumeSavedGame() {
    // Asked first, before the answer data is replaced by an empty dictionary below.
    const bool judged = savedQuestionJudged();
    makeGameLayer();
    resumeLevels();
    m_picks.clear();
    m_answerData = eng::Dictionary::create();
    if (judged) {
        generateAndShowQuestion();
        return showQuestionAnimation();
    }
    m_questionData = resumedQuestion();
    m_question = PuzzleRecords::read<CardSequenceQuestion>(m_questionData.get()).value_or(CardSequenceQuestion{});
    showQuestion();
    showQuestionAnimation();
}

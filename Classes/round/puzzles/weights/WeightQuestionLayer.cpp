/*
 * Puts one weights question on screen and turns the player's tap into a scored answer.
 * showQuestion() reads the record in m_questionData and builds the scales and the row of choices
 * from it, and showQuestionAnimation() then sets the scales moving. Each choice button carries its
 * object id as its tag, and the tap handler, the hint and the answer highlight compare that tag
 * with m_correctObject. m_choicesMenu doubles as the sign that a question is up: while it is null,
 * taps and hints do nothing.
 */
#include "round/puzzles/weights/WeightQuestionLayer.h"

#include <array>

#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/weights/WeightQuestion.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
struct Place {
    float x, y;  // fractions of the window
};
// Where the scales stand, by their number, and the scale they are drawn at.
const std::array<std::vector<Place>, 3> kPlaces = {{{{0.4984f, 0.578f}},
                                                    {{0.4935f, 0.6833f}, {0.4935f, 0.4281f}},
                                                    {{0.3078f, 0.6985f}, {0.7125f, 0.5312f}, {0.2921f, 0.3635f}}}};
constexpr std::array<float, 3> kNodeScales = {1.0f, 0.9f, 0.8f};

/// The indices 0 to n - 1 in the game's shuffled order.
std::vector<size_t> shuffledOrder(size_t n) {
    // The shuffler works on an array of string objects, so the indices go in as text and are read
    // back as numbers.
    auto indices = eng::Array::create();
    for (size_t i = 0; i < n; ++i)
        indices->addObject(eng::String::create(std::to_string(i)));
    std::vector<size_t> order;
    const eng::Ref<eng::Array> shuffled = Utility::getShuffledArrayFromArray(indices.get());
    for (const auto& item : *shuffled)
        if (auto* index = dynamic_cast<eng::String*>(item.get()))
            order.push_back(static_cast<size_t>(index->intValue()));
    return order;
}
}  // namespace

eng::Ref<WeightQuestionLayer> WeightQuestionLayer::create() {
    eng::Ref<WeightQuestionLayer> layer{new WeightQuestionLayer};
    return layer->init() ? layer : nullptr;
}

// Everything of the previous question is dropped before the record is read. If the record cannot
// be read, the layer stays empty and m_choicesMenu stays null, so no tap or hint can act on an old
// question.
void WeightQuestionLayer::showQuestion() {
    m_gameLayer->removeAllChildrenWithCleanup(true);
    m_scales.clear();
    m_choicesMenu = nullptr;
    const std::optional<WeightQuestion> q = PuzzleRecords::read<WeightQuestion>(m_questionData.get());
    // kPlaces and kNodeScales are indexed by the number of scales minus one, so a count of zero or
    // above three must not get past this point.
    if (!q || q->scales.empty() || q->scales.size() > kPlaces.size()) return;
    m_correctObject = q->correctOption;
    const eng::Size w = eng::Director::shared().getWinSize();
    const size_t count = q->scales.size();
    // Only the placing is shuffled, not the record. With three scales and the order 2, 0, 1, the
    // record's last scale stands at the first place.
    const std::vector<size_t> order = shuffledOrder(count);
    for (size_t i = 0; i < order.size(); ++i) {
        const WeightScale& record = q->scales[order[i]];
        eng::Ref<Scale> scale = Scale::create(record.left, record.right);
        if (!scale) continue;
        const Place& place = kPlaces[count - 1][i];
        scale->setPosition({place.x * w.width, place.y * w.height});
        scale->setScale(kNodeScales[count - 1]);
        m_gameLayer->addChild(scale.get());
        m_scales.push_back(scale);
    }
    showChoices(q->choices);
    setPowerUps(true);
}

void WeightQuestionLayer::showChoices(const std::vector<WeightObject>& choices) {
    m_choicesMenu = eng::Menu::create();
    for (size_t index : shuffledOrder(choices.size())) {
        const WeightObject& choice = choices[index];
        eng::Ref<eng::Sprite> normal = picture("zx_ingame_weight-answer_bg.png");
        // The pressed look is the same texture in a darker tint. A picture without a texture gets
        // an empty sprite, so the button still has both of its images.
        eng::Ref<eng::Sprite> selected =
            normal->getTexture() ? eng::Sprite::createWithTexture(normal->getTexture()) : eng::Sprite::create();
        selected->setColor({200, 200, 200});
        auto button = eng::MenuItemSprite::create(normal.get(), selected.get(),
                                                  eng::MenuItem::Callback(this, &WeightQuestionLayer::optionSelected));
        // The tag is what is later stored as the answer, so it has to be the object id and not the
        // position in the shuffled row.
        button->setTag(choice.objectId);
        auto object = picture("weight-" + std::to_string(choice.objectId) + ".png");
        object->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
        button->addChild(object.get(), 5, kLabelTag);
        if (m_showAnswers && choice.objectId == m_correctObject) button->setScale(1.25f);
        m_choicesMenu->addChild(button.get());
    }
    // The padding can only be worked out once all buttons are in the menu. The next line then
    // changes the height alone and keeps the menu's x.
    m_choicesMenu->alignItemsHorizontallyWithPadding(kChoicePadding);
    m_choicesMenu->setPosition({m_choicesMenu->getPosition().x, kChoicesY});
    m_gameLayer->addChild(m_choicesMenu.get(), 1);
}

void WeightQuestionLayer::showQuestionAnimation() {
    for (auto& scale : m_scales)
        scale->playScaleAnimation();
    restartHintBounce();
}

void WeightQuestionLayer::optionSelected(eng::Object* sender) {
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    // A second tap while the verdict shows must not score again.
    if (!button || isShowingVerdict() || !m_choicesMenu) return;
    unschedule(&Category::hightlightHint);
    m_choicesMenu->setEnabled(false);
    // judge() is given no argument, so the choice has to be in m_answerData before it is called.
    // It is stored as text, the form in which the answer record holds it.
    m_answerData->setText(std::to_string(button->getTag()), "selectedOption");
    const bool right = judge() == Verdict::Right;
    if (right) {
        Utility::GLog("Correct");
        correctAnswer();
        showCorrectAnimation(button);
    } else {
        wrongAnswer();
        showWrongAnimation(button);
        Utility::GLog("Incorrect!");
    }
    endQuestion(right, 0.5f);
}

bool WeightQuestionLayer::wrongAnswer() {
    SoundManager::sharedSoundManager()->playWrongSound(m_categoryType, 0);
    return scoreWrong();
}

// Disables half of the choices, rounded down, and never the answer: two of four, one of three, one
// of two. The buttons are taken in menu order, which showChoices() has already shuffled, so their
// places give nothing away.
void WeightQuestionLayer::showHintPowerUp() {
    if (isShowingVerdict() || !m_choicesMenu) return;
    const size_t buttons = m_choicesMenu->getChildren().size();
    size_t disabled = 0;
    for (const auto& child : m_choicesMenu->getChildren()) {
        if (disabled >= buttons / 2) break;
        auto* button = dynamic_cast<eng::MenuItem*>(child.get());
        if (!button || button->getTag() == m_correctObject) continue;
        button->setEnabled(false);
        disableWrongChoice(button);
        ++disabled;
    }
}

void WeightQuestionLayer::resumeSavedGame() {
    loadGameLayer();
    // A new question is made only when the saved one cannot be resumed. loadGameLayer() comes
    // first because showQuestion() clears and fills that layer.
    if (!resumeQuestion()) generateQuestionData();
    showQuestion();
    showQuestionAnimation();
}

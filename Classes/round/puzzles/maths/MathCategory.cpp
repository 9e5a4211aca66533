/*
 * Supplies the behaviour the maths screens have in common: it derives the difficulty from the
 * counter, lays equation tokens across the question box and animates the response to an answer.
 * The pieces are found by their tags on the game layer, so a label made by tokenLabel() is picked
 * up by alignTokens() once it is a child of that layer. Layout follows child order, which means
 * tokens must be added in reading order.
 */
#include "round/puzzles/maths/MathCategory.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/Utility.h"

namespace {
// Indexed by the numeric value of MathDifficulty, so the order must match the enum.
constexpr const char* kDifficultyNames[] = {"Easy", "Medium", "Hard"};
}  // namespace

MathCategory::Spacing MathCategory::spacing(float box, float tokens, int count) {
    if (tokens <= 0 || count <= 0) return {};
    if (tokens > box) return {box / tokens, 0};
    // The free width is split into one more gap than there are tokens, which leaves a gap at both
    // ends. A box of 400 with four tokens totalling 300 gives gaps of 20; tokens totalling 500
    // would instead be scaled by 0.8.
    return {1, (box - tokens) / static_cast<float>(count + 1)};
}

void MathCategory::generateDifficulty() {
    m_difficulty = MathEquation::difficultyForCounter(m_complexityCounter);
    Utility::GLog("%s", kDifficultyNames[static_cast<int>(m_difficulty)]);
}

void MathCategory::takeNextMathQuestion() {
    generateDifficulty();
    takeNextQuestion();
}

eng::Ref<eng::LabelTTF> MathCategory::tokenLabel(const std::string& text) const {
    auto label = eng::LabelTTF::create(text, kTokenFont, kTokenSize);
    label->setColor({64, 20, 19});
    label->setTag(kTokenTag);
    return label;
}

void MathCategory::alignTokens(int slotTag) {
    auto* box = m_gameLayer->getChildByTag<eng::Node>(kQuestionBoxTag);
    if (!box) return;
    // Used by both passes below, so the tokens measured are the ones placed. A slot tag of 0 means
    // no slot, and children with tag 0 are then left alone.
    auto isToken = [slotTag](const eng::Node* child) {
        return child->getTag() == kTokenTag || (slotTag != 0 && child->getTag() == slotTag);
    };
    float total = 0;
    int count = 0;
    for (const auto& child : m_gameLayer->getChildren())
        if (isToken(child.get())) total += child->getContentSize().width, ++count;
    const float width = box->getContentSize().width * box->getScaleX();
    const Spacing s = spacing(width, total, count);
    eng::Node* arrow = m_gameLayer->getChildByTag<eng::Node>(kArrowTag);
    // The box's left edge, from its scaled width and anchor: at x 300 with anchor 0.5 and width
    // 400 it is 100.
    const float left = box->getPosition().x - box->getAnchorPoint().x * width;
    float x = left + s.gap;
    for (const auto& child : m_gameLayer->getChildren()) {
        if (!isToken(child.get())) continue;
        // Anchored at the left middle so that x can run along the tokens' left edges.
        child->setAnchorPoint({0, 0.5f});
        child->setPosition({x, box->getPosition().y});
        child->setScale(s.scale);
        if (child->getTag() == slotTag && arrow)
            arrow->setPosition({x + child->getContentSize().width * s.scale / 2, arrow->getPosition().y});
        // Content sizes do not include the scale, so it is applied here by hand.
        x += child->getContentSize().width * s.scale + s.gap;
    }
}

void MathCategory::showVerdict(bool right, std::initializer_list<int> boxTags) {
    // A box that is not on the layer is skipped.
    for (int tag : boxTags)
        if (eng::Node* box = m_gameLayer->getChildByTag<eng::Node>(tag))
            box->runAction(eng::TintTo::create(0.5f, right ? 0 : 255, right ? 255 : 0, right ? 6 : 0).get());
    const eng::Size w = eng::Director::shared().getWinSize();
    auto mark = picture(right ? "zx-review-tick.png" : "zx-review-cross.png");
    mark->setPosition({0.9f * w.width, 0.5f * w.height});
    m_gameLayer->addChild(mark.get(), 2);
}

void MathCategory::showCorrectAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    item->runAction(bounce().get());
    // The label runs its own bounce 0.06 seconds behind the button.
    if (label) label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), bounce()).get());
}

void MathCategory::showWrongAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    // Ends a running bounce or shake first, so that two actions do not move the button at once.
    item->stopAllActions();
    item->runAction(shake(item->getPosition()).get());
    if (!label) return;
    label->stopAllActions();
    label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), shake(label->getPosition())).get());
}

void MathCategory::disableWrongMathChoice(eng::MenuItem* item) {
    if (!item) return;
    // Changes the look alone: the button shrinks while a grey picture fades in over it. Whether it
    // can be pressed is not altered here.
    item->stopAllActions();
    item->runAction(eng::Ease::elasticOut(eng::ScaleTo::create(0.48f, 0.8f)).get());
    auto grey = picture("zx_ingame_math_button_grey.png");
    grey->setPosition({item->getContentSize().width / 2, item->getContentSize().height / 2});
    // Starts invisible so that the fade has something to do.
    grey->setOpacity(0);
    grey->runAction(eng::FadeTo::create(0.15f, 255).get());
    item->addChild(grey.get(), 3);
    // Other kinds of menu item have no normal image to dim and get just the grey cover.
    if (auto* sprite = dynamic_cast<eng::MenuItemSprite*>(item); sprite && sprite->getNormalImage()) {
        sprite->getNormalImage()->stopAllActions();
        sprite->getNormalImage()->runAction(eng::FadeTo::create(0.15f, 100).get());
    }
}

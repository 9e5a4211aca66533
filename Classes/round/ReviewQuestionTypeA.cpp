/*
 * Draws the parts shared by review pages with stacked answer rows. setSkeleton comes first: it
 * creates three layers on the current page, one for the question and one for each player, and the
 * other drawing methods place their nodes on these or read them back. Positions are fractions of
 * the window size, while fitRow is plain arithmetic that needs no page.
 */
#include "round/ReviewQuestionTypeA.h"

#include <algorithm>

#include "support/LocalizationManager.h"

namespace {
constexpr int kNameLimit = 18;
constexpr float kMarkScale = 0.7f;
constexpr float kAnswerRoom = 560;  // within the long answer box

float topOf(const eng::Node& box) { return box.getPositionY() + box.getContentSize().height / 2; }
}  // namespace

// Both answer layers are created even when a side is not drawn, because showUnavailable writes on
// the layer of just such a side.
void ReviewQuestionTypeA::setSkeleton(bool showInitiater, bool showInvited) {
    const eng::Size size = windowSize();
    m_questionLayer = eng::Layer::create();
    m_initiaterLayer = eng::Layer::create();
    m_invitedLayer = eng::Layer::create();
    for (eng::Layer* layer : {m_questionLayer.get(), m_initiaterLayer.get(), m_invitedLayer.get()}) {
        layer->setPosition(0, 0);
        getPage()->addChild(layer);
    }
    if (auto box = eng::Sprite::create("zx-review-question-longbox.png")) {
        box->setPosition(0.503f * size.width, 0.777f * size.height);
        m_questionLayer->addChild(box);
        // The title hangs 15% of the box height below its top edge: a box 200 high centred at y
        // 700 has its top at 800 and the title at 770.
        addTitle(m_questionLayer, {size.width / 2, topOf(*box) - 0.15f * box->getContentSize().height});
    }
    const auto side = [&](bool initiater, float y) {
        auto box = eng::Sprite::create("zx-review-ans-longbox.png");
        // Without the box picture the side gets no player picture or name either, as both are
        // placed from the box's top.
        if (!box) return;
        eng::Layer* layer = getAnswerLayer(initiater);
        box->setPosition(0.503f * size.width, y * size.height);
        layer->addChild(box);
        const float top = topOf(*box), height = box->getContentSize().height;
        addPlayer(initiater, layer, {0.059f * size.width, top - 0.15f * height},
                  {0.225f * size.width, top - 0.1f * height}, 300, kNameLimit);
    };
    if (showInitiater) side(true, 0.515f);
    if (showInvited) side(false, 0.231f);
}

// In a window 640 wide, ten items of 80 need 800, more than 620, so they get scale 0.775 and start
// at 10. Five items need 400, so with a usual scale of 0.7 they take 280 and start at 180.
ReviewQuestionTypeA::Row ReviewQuestionTypeA::fitRow(int n, float itemWidth, float usualScale, float windowWidth) {
    const float width = static_cast<float>(n) * itemWidth;
    if (width > 0 && windowWidth - 20 < width) return {(windowWidth - 20) / width, 10};
    return {usualScale, (windowWidth - usualScale * width) / 2};
}

void ReviewQuestionTypeA::showUnavailable(bool initiater) {
    const eng::Size size = windowSize();
    auto label = eng::LabelTTF::create(
        LocalizationManager::getInstance()->getLocalizedString("opponent_review_unavailable"), "Grobold.ttf", 40);
    label->setColor({255, 20, 20});
    fitWidth(label, kAnswerRoom);
    label->setPosition(size.width / 2, (initiater ? 0.57f : 0.255f) * size.height);
    getAnswerLayer(initiater)->addChild(label);
}

// An item at y 300 with height 80 gets its mark centred at y 260.
void ReviewQuestionTypeA::showMark(eng::Node* layer, eng::Vec2 place, float height, bool correct, int zOrder) {
    auto mark = eng::Sprite::create(correct ? "zx-review-tick.png" : "zx-review-cross.png");
    if (!mark) return;
    mark->setScale(kMarkScale);
    mark->setPosition(place - eng::Vec2{0, height / 2});
    layer->addChild(mark, zOrder);
}

void ReviewQuestionTypeA::alignEquation(const eng::Node* box, const std::vector<int>& tags) {
    if (!box) return;
    std::vector<eng::Node*> tokens;
    for (const auto& child : m_questionLayer->getChildren())
        if (std::find(tags.begin(), tags.end(), child->getTag()) != tags.end()) tokens.push_back(child.get());
    float sum = 0;
    for (const eng::Node* token : tokens)
        sum += token->getContentSize().width;
    // Three tokens totalling 350 in a box 500 wide leave 150, shared as four gaps of 37.5, before,
    // between and after them. Tokens totalling 625 get scale 0.8 and no gap.
    const float boxWidth = box->getContentSize().width * box->getScaleX();
    const float scale = sum > boxWidth ? boxWidth / sum : 1;
    // Tokens wider than the box are scaled down and placed with no gap, so that they never overlap.
    const float gap = sum > boxWidth ? 0 : (boxWidth - sum) / static_cast<float>(tokens.size() + 1);
    float x = box->getPositionX() + gap;
    for (eng::Node* token : tokens) {
        // The left-middle anchor lets x serve as each token's left edge, so adding its scaled
        // width gives the next one's place.
        token->setAnchorPoint({0, 0.5f});
        token->setPosition(x, box->getPositionY());
        token->setScale(scale);
        x += token->getContentSize().width * scale + gap;
    }
}

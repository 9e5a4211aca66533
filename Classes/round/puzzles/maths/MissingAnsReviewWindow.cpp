/*
 * Builds a static page that shows an equation with its answer standing in the gap. setQuestionData
 * reads the question record, makes one label per token and a box picture for the "_" token, then
 * hands the container to alignEquation, which finds these children again by tag and spreads them
 * over the window. The answer label is made first and kept in m_answerLabel, because alignEquation
 * moves it onto the box.
 */
#include "round/puzzles/maths/MissingAnsReviewWindow.h"

#include <vector>

#include "engine/scene/Sprite.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/MissingAnswerQuestion.h"

namespace {
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr float kRowHeight = 0.75f;  // of the container's height
}  // namespace

eng::Ref<MissingAnsReviewWindow> MissingAnsReviewWindow::create() {
    eng::Ref<MissingAnsReviewWindow> window{new MissingAnsReviewWindow};
    return window->init() ? window : nullptr;
}

bool MissingAnsReviewWindow::init() {
    if (!ReviewWindow::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

void MissingAnsReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary*,
                                             const eng::Dictionary*) {
    // Cleared first, so that after an unreadable record getAnswerLabel() gives null and not the
    // label of an earlier question.
    m_answerLabel = nullptr;
    const std::optional<MissingAnswerQuestion> equation = PuzzleRecords::read<MissingAnswerQuestion>(question);
    if (!equation) return;
    const eng::Size size = windowSize();
    m_answerLabel = eng::LabelTTF::create(equation->answer, "Helvetica.ttf", 24);
    m_answerLabel->setColor(kBlack);
    auto container = eng::Node::create();
    container->setContentSize(size);
    container->setAnchorPoint({0.5f, 0});
    container->setPosition(size.width / 2, 0);
    getPage()->addChild(container);
    // Black text needs the light panel under it to be read on the round's background.
    if (auto panel = eng::Sprite::create("zx-review-equation-panel.png")) {
        panel->setPosition(0.503f * size.width, kRowHeight * size.height);
        container->addChild(panel, -1);
    }
    // Carries neither tag, so alignEquation does not count it as part of the row; order 2 draws it
    // over the answer box.
    container->addChild(m_answerLabel, 2);
    for (const std::string& token : equation->equation) {
        if (token == "_") {
            if (auto box = eng::Sprite::create("math-wide-answer-box.png")) container->addChild(box, 0, kAnswerBoxTag);
            continue;
        }
        auto label = eng::LabelTTF::create(token, "Helvetica.ttf", 50);
        label->setColor(kBlack);
        container->addChild(label, 0, kTokenTag);
    }
    alignEquation(container);
}

void MissingAnsReviewWindow::alignEquation(eng::Node* container) {
    std::vector<eng::Node*> tokens;
    for (const auto& child : container->getChildren())
        if (child->getTag() == kTokenTag || child->getTag() == kAnswerBoxTag) tokens.push_back(child.get());
    float sum = 0;
    for (const eng::Node* token : tokens)
        sum += token->getContentSize().width;
    const float width = windowSize().width;
    // A row wider than the window is scaled to fit with no gap, so that its tokens never overlap.
    const float scale = sum > width ? width / sum : 1;
    // The free width is split into one gap before each token and one after the last: four tokens
    // of 200 in total in a window of 300 get gaps of 100 / 5 = 20.
    const float gap = sum > width ? 0 : (width - sum) / static_cast<float>(tokens.size() + 1);
    float x = gap;
    const float y = kRowHeight * container->getContentSize().height;
    for (eng::Node* token : tokens) {
        // Anchored at the left middle, so x is the token's left edge and can simply advance by the
        // scaled width plus the gap.
        token->setAnchorPoint({0, 0.5f});
        token->setScale(scale);
        token->setPosition(x, y);
        x += token->getContentSize().width * scale + gap;
        if (token->getTag() == kAnswerBoxTag) {
            m_answerLabel->setAnchorPoint(token->getAnchorPoint());
            m_answerLabel->setPosition(token->getPosition() + eng::Vec2{10, 0});
        }
    }
}

/*
 * Shows an answered question again, without letting anyone press it. setQuestionData lays out the
 * frame and the equation, while setAnswers draws a row of options per player through showOptions
 * and marks the chosen one. The choice is stored as text, so setAnswers looks it up among the
 * options to find its button, whose tag is the option's index.
 */
#include "round/puzzles/maths/MissingAnswerOptionReviewWindow.h"

#include "engine/ui/MenuItemImage.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/AnswerOptionQuestion.h"

namespace {
constexpr float kOptionScale = 1.13f;
}  // namespace

eng::Ref<MissingAnswerOptionReviewWindow> MissingAnswerOptionReviewWindow::create() {
    eng::Ref<MissingAnswerOptionReviewWindow> window{new MissingAnswerOptionReviewWindow};
    return window->init() ? window : nullptr;
}

bool MissingAnswerOptionReviewWindow::init() {
    if (!ReviewQuestionTypeA::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

void MissingAnswerOptionReviewWindow::setQuestionData(const eng::Dictionary* question,
                                                      const eng::Dictionary* initiaterAnswer,
                                                      const eng::Dictionary* invitedAnswer) {
    // Comes before the record is read, so the page has its frame for the players even when the
    // equation cannot be shown.
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<AnswerOptionQuestion> equation = PuzzleRecords::read<AnswerOptionQuestion>(question);
    if (!equation) return;
    const eng::Size size = windowSize();
    const float y = 0.755f * size.height;
    eng::Layer* layer = getQuestionLayer();
    auto box = eng::Sprite::create("zx_ingame_math_questionbg01.png");
    // alignEquation lays the tokens out against this box, so without its picture no equation is
    // drawn.
    if (!box) return;
    box->setAnchorPoint({0, 0.5f});
    // The anchor is the left edge, so half the box's width is taken off to centre it at 0.3234 of
    // the window: in a window 1000 wide, a box of 600 starts at 323.4 - 300 = 23.4.
    box->setPosition(0.3234f * size.width - box->getContentSize().width / 2, y);
    layer->addChild(box, 0, kBoxTag);
    if (auto equals = eng::Sprite::create("zx_ingame_math_equalsto.png")) {
        equals->setPosition(0.667f * size.width, y);
        layer->addChild(equals);
    }
    if (auto answerBox = eng::Sprite::create("zx_ingame_math_answerbg.png")) {
        answerBox->setPosition(0.844f * size.width, y);
        layer->addChild(answerBox, 0, kAnswerBoxTag);
    }
    for (const std::string& token : equation->equation) {
        // The missing result gets no label; the answer box added above stands for it.
        if (token == "_") continue;
        auto label = eng::LabelTTF::create(token, "Grobold.ttf", 55);
        label->setColor({64, 20, 19});
        layer->addChild(label, 0, kTokenTag);
    }
    alignEquation(box, {kTokenTag});
}

// Returns a plain pointer to the row; the layer it was added to keeps it alive after the local
// reference is gone.
eng::Menu* MissingAnswerOptionReviewWindow::showOptions(const std::vector<std::string>& options, eng::Node* layer,
                                                        eng::Vec2 position) {
    auto row = eng::Menu::create();
    for (size_t i = 0; i < options.size(); ++i) {
        auto button = eng::MenuItemImage::create("zx-ingame-maths-answer-bg.png", "zx-ingame-maths-answer-bg-p.png");
        button->setTag(static_cast<int>(i));
        const eng::Size size = button->getContentSize();
        auto label = eng::LabelBMFont::create(options[i], "zx-button-font.fnt");
        label->setScale(kOptionScale);
        label->setPosition(size.width / 2 - 3, size.height / 2 - label->getContentSize().height * kOptionScale / 6);
        const float width = label->getContentSize().width;
        // Shrinks a long text to the button's width less 6, as 94 / 120 for a label of 120 on a
        // button of 100. The test against 0 keeps an empty label out of the division.
        if (width > size.width - 6 && width > 0) label->setScale((size.width - 6) / width);
        button->addChild(label, 5);
        row->addChild(button);
    }
    row->alignItemsHorizontally();
    row->setPosition(position);
    row->setAnchorPoint({0, 0});
    // The buttons are there to be looked at: they have no callback and the whole row is switched
    // off.
    row->setEnabled(false);
    layer->addChild(row, 1, kOptionsTag);
    return row.get();
}

// Handles the two players one after the other with the same steps, the initiater's row at 0.505 of
// the height and the other at 0.23. A player without a stored choice, or a question that cannot be
// read, gets no row, but may get the unavailable notice.
void MissingAnswerOptionReviewWindow::setAnswers(const eng::Dictionary* question,
                                                 const eng::Dictionary* initiaterAnswer,
                                                 const eng::Dictionary* invitedAnswer) {
    const std::optional<AnswerOptionQuestion> equation = PuzzleRecords::read<AnswerOptionQuestion>(question);
    const eng::Size size = windowSize();
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        const eng::String* chosen = answer ? answer->stringForKey("selectedOption") : nullptr;
        if (!chosen || !equation) {
            if (unavailable(initiater, nullptr)) showUnavailable(initiater);
            continue;
        }
        eng::Layer* layer = getAnswerLayer(initiater);
        eng::Menu* row =
            showOptions(equation->options, layer, {size.width / 2, (initiater ? 0.505f : 0.23f) * size.height});
        // Judged anew from the question and the stored text, not taken from a stored result.
        const bool correct = equation->judge(chosen->value()) == Verdict::Right;
        for (size_t i = 0; i < equation->options.size(); ++i) {
            if (equation->options[i] != chosen->value()) continue;
            // A button's position is relative to its row, while the mark goes into the layer, so
            // the row's own position is added.
            if (const eng::Node* button = row->getChildByTag(static_cast<int>(i)))
                showMark(layer, button->getPosition() + row->getPosition(), button->getContentSize().height, correct,
                         1);
            // One mark is enough, even if a later option had the same text.
            break;
        }
        // Stands outside the search, so the frame is highlighted even when the chosen text matches
        // none of the options.
        highlightDPFrame(initiater, correct);
    }
}

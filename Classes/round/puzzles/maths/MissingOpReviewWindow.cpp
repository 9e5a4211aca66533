/*
 * Builds the two parts of a review page from stored dictionaries: the equation with its gap, and a
 * tray of operators for each player. setQuestionData places the boxes first, then adds the tokens
 * and hands them to alignEquation for their positions. setAnswers reads the question again by
 * itself and puts a disabled tray and a mark on each answer layer, or the unavailable notice. Both
 * parts do without an unreadable question rather than fail.
 */
#include "round/puzzles/maths/MissingOpReviewWindow.h"

#include <string>

#include "engine/ui/MenuItemImage.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/maths/MissingOpQuestion.h"

namespace {
constexpr float kCardCentre = 0.503f;  // the question card's centre, in window widths
// Indexed by tag - 1, as is kSymbols, so both lists must keep the order of the tags from
// MathEquation::getTagForOp. A changed order would put the mark on a button with the wrong symbol.
constexpr const char* kButtonNames[] = {"plus", "minus", "multiply", "divide"};
constexpr const char* kSymbols[] = {"zx_ingame_math_plus.png", "zx_ingame_math_minus.png",
                                    "zx_ingame_math_multiply.png", "zx_ingame_math_division.png"};

/// The operator button chosen, 1-4; none for no answer or another value.
std::optional<int> choiceOf(const eng::Dictionary* answer) {
    const eng::String* text = answer ? answer->stringForKey("selectedOption") : nullptr;
    // A missing dictionary, a missing key and text that is no integer all end as no choice. The
    // range test on the next line keeps out tags for which createTray makes no button.
    const std::optional<int> tag = text ? RecordFields::integerText(text->value()) : std::nullopt;
    return tag && *tag >= 1 && *tag <= 4 ? tag : std::nullopt;
}
}  // namespace

eng::Ref<MissingOpReviewWindow> MissingOpReviewWindow::create() {
    eng::Ref<MissingOpReviewWindow> window{new MissingOpReviewWindow};
    return window->init() ? window : nullptr;
}

bool MissingOpReviewWindow::init() {
    if (!ReviewQuestionTypeA::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

void MissingOpReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                            const eng::Dictionary* invitedAnswer) {
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<MissingOpQuestion> equation = PuzzleRecords::read<MissingOpQuestion>(question);
    // The skeleton is already set by now, so an unreadable question leaves the card without an
    // equation.
    if (!equation) return;
    const eng::Size size = windowSize();
    const float y = 0.755f * size.height;
    eng::Layer* layer = getQuestionLayer();
    auto box = eng::Sprite::create("zx_ingame_math_questionbg01.png");
    if (!box) return;
    // With the anchor on the left edge, the x position is that edge. Taking off half the width
    // puts the box's centre at 0.331 of the window until the row is shifted.
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(0.331f * size.width - box->getContentSize().width / 2, y);
    layer->addChild(box, 0, kBoxTag);
    auto equals = eng::Sprite::create("zx_ingame_math_equalsto.png");
    if (equals) {
        equals->setPosition(0.686f * size.width, y);
        layer->addChild(equals);
    }
    auto result = eng::Sprite::create("zx_ingame_math_questionbg02.png");
    if (result) {
        result->setPosition(0.86f * size.width, y);
        layer->addChild(result);
        // The row of boxes is centred on the card, so that the result box keeps clear of the card's edge.
        const float left = box->getPositionX();
        const float right = result->getPositionX() + result->getContentSize().width / 2;
        // Moves the middle of the whole row onto the card's centre. In a window 1000 wide with a
        // left edge at 81 and a right edge at 960, the middle is 520.5 and the shift is 503 -
        // 520.5 = -17.5.
        const float shift = kCardCentre * size.width - (left + right) / 2;
        for (eng::Node* node : {static_cast<eng::Node*>(box.get()), static_cast<eng::Node*>(equals.get()),
                                static_cast<eng::Node*>(result.get())})
            if (node) node->setPositionX(node->getPositionX() + shift);
    }
    // Stops one short of the end, as the last token is the result and gets its own box. The tokens
    // are added without a position; alignEquation finds them by tag afterwards.
    for (size_t i = 0; i + 1 < equation->equation.size(); ++i) {
        const std::string& token = equation->equation[i];
        if (token == "_") {
            if (auto gap = eng::Sprite::create("zx_ingame_math_operatoranswerbg.png")) layer->addChild(gap, 0, kGapTag);
        } else {
            auto label = eng::LabelTTF::create(token, "Grobold.ttf", 55);
            label->setColor({0, 0, 0});
            layer->addChild(label, 0, kTokenTag);
        }
    }
    auto total = eng::LabelBMFont::create(equation->equation.back(), "zx-button-font.fnt");
    total->setColor({0, 0, 0});
    if (result) {
        total->setPosition(result->getPosition());
        const float width = total->getContentSize().width, boxWidth = result->getContentSize().width;
        // Shrinks a result that is too wide and leaves others at full size: 120 in a box of 90 is
        // scaled by 0.75.
        if (width > boxWidth && width > 0) total->setScale(boxWidth / width);
    }
    layer->addChild(total);
    // Comes last because it needs the box in its shifted place and the tokens already on the
    // layer.
    alignEquation(box, {kTokenTag, kGapTag});
}

eng::Menu* MissingOpReviewWindow::createTray(eng::Node* layer, eng::Vec2 position) {
    auto tray = eng::Menu::create();
    for (int tag = 1; tag <= 4; ++tag) {
        const std::string name = std::string("zx_ingame_math_button-") + kButtonNames[tag - 1];
        auto button = eng::MenuItemImage::create(name + ".png", name + "-p.png");
        button->setTag(tag);
        if (auto symbol = eng::Sprite::create(kSymbols[tag - 1])) {
            // The symbol is a child of the button, so half the button's size centres it there.
            symbol->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(symbol);
        }
        tray->addChild(button);
    }
    // Runs once all four buttons are in the tray, since it spaces out the items present.
    tray->alignItemsHorizontally();
    tray->setPosition(position);
    tray->setAnchorPoint({0, 0});
    // The tray only displays a past choice, so its buttons must not react to presses.
    tray->setEnabled(false);
    layer->addChild(tray, 1, kTrayTag);
    return tray.get();
}

void MissingOpReviewWindow::setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                       const eng::Dictionary* invitedAnswer) {
    const std::optional<MissingOpQuestion> equation = PuzzleRecords::read<MissingOpQuestion>(question);
    const eng::Size size = windowSize();
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        const std::optional<int> chosen = choiceOf(answer);
        if (!chosen || !equation) {
            if (unavailable(initiater, nullptr)) showUnavailable(initiater);
            continue;
        }
        eng::Layer* layer = getAnswerLayer(initiater);
        eng::Menu* tray = createTray(layer, {size.width / 2, (initiater ? 0.505f : 0.23f) * size.height});
        // Judged afresh from the question and the chosen tag; the "correct" field of the answer
        // record is not consulted.
        const bool correct = equation->judge(*chosen) == Verdict::Right;
        // The button's position is relative to the tray while the mark goes on the layer, hence
        // the sum. A button at x -50 in a tray at x 320 gets its mark at x 270.
        if (const eng::Node* button = tray->getChildByTag(*chosen))
            showMark(layer, button->getPosition() + tray->getPosition(), button->getContentSize().height, correct, 1);
        highlightDPFrame(initiater, correct);
    }
}

/*
 * Runs a question in which an operator is missing between the numbers and is chosen from a tray of
 * four buttons. showQuestion draws the equation with a slot for the operator and the result in a
 * box of its own, then createTray adds the buttons. opHandler copies the pressed button into the
 * slot, stores its tag as the answer, judges it and ends the question. The tags 1 to 4 are the
 * link between all of these: they index kOperators at tag - 1, are compared with the answer and
 * are what gets recorded.
 */
#include "round/puzzles/maths/MissingOp.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/MissingOpQuestion.h"
#include "support/Utility.h"

namespace {
// By tag 1-4: the button's picture and the symbol drawn on it.
constexpr std::array<std::pair<const char*, const char*>, 4> kOperators = {{{"plus", "zx_ingame_math_plus.png"},
                                                                            {"minus", "zx_ingame_math_minus.png"},
                                                                            {"multiply", "zx_ingame_math_multiply.png"},
                                                                            {"divide", "zx_ingame_math_division.png"}}};
}  // namespace

eng::Ref<MissingOp> MissingOp::node() {
    eng::Ref<MissingOp> layer{new MissingOp};
    return layer->init() ? layer : nullptr;
}

void MissingOp::showQuestion() {
    m_gameLayer->removeAllChildrenWithCleanup(true);
    const std::optional<MissingOpQuestion> q = PuzzleRecords::read<MissingOpQuestion>(m_questionData.get());
    if (!q) return;
    const eng::Size w = eng::Director::shared().getWinSize();
    auto box = picture("zx_ingame_math_questionbg01.png");
    box->setAnchorPoint({0, 0.5f});
    box->setPosition({0.014f * w.width, 0.603f * w.height});
    m_gameLayer->addChild(box.get(), 0, kQuestionBoxTag);
    auto equals = picture("zx_ingame_math_equalsto.png");
    equals->setPosition({0.685f * w.width, 0.6f * w.height});
    m_gameLayer->addChild(equals.get());
    auto resultBox = picture("zx_ingame_math_questionbg02.png");
    resultBox->setPosition({0.857f * w.width, 0.603f * w.height});
    m_gameLayer->addChild(resultBox.get(), 0, kResultBoxTag);

    // Stops one short of the end, because the last token is the result, which is drawn in
    // resultBox after the loop.
    for (size_t i = 0; i + 1 < q->equation.size(); ++i) {
        const std::string& token = q->equation[i];
        if (token == MathEquation::kMissing) {
            auto slot = picture("zx_ingame_math_operatoranswerbg.png");
            m_gameLayer->addChild(slot.get(), 1, kOperatorBoxTag);
            auto arrow = picture("zx_ingame_math_arrow.png");
            arrow->setPosition({0, 0.525f * w.height});
            m_gameLayer->addChild(arrow.get(), 0, kArrowTag);
        } else {
            auto label = tokenLabel(token);
            label->setColor({0, 0, 0});
            m_gameLayer->addChild(label.get(), 1, kTokenTag);
        }
    }
    auto result = eng::LabelBMFont::create(q->equation.back(), "zx-button-font.fnt");
    result->setColor({0, 0, 0});
    result->setPosition(resultBox->getPosition());
    const float boxWidth = resultBox->getContentSize().width;
    // Shrinks but never enlarges: a result of 150 in a box of 120 is scaled to 0.8, while one of
    // 90 keeps its size.
    if (result->getContentSize().width > boxWidth) result->setScale(boxWidth / result->getContentSize().width);
    m_gameLayer->addChild(result.get(), 1);
    // The slot and the number labels were added without a position, so they are lined up once all
    // are in the layer.
    alignEquation();
    createTray();
    setPowerUps(true);
}

void MissingOp::createTray() {
    m_trayMenu = eng::Menu::create();
    const std::optional<MissingOpQuestion> q = PuzzleRecords::read<MissingOpQuestion>(m_questionData.get());
    // Tag 0 belongs to no button, so an unreadable question leaves all four at normal size.
    const int answerTag = q ? MathEquation::getTagForOp(q->answer[0]) : 0;
    for (int tag = 1; tag <= 4; ++tag) {
        const auto& [name, symbol] = kOperators[static_cast<size_t>(tag - 1)];
        const std::string base = std::string("zx_ingame_math_button-") + name;
        // The plain and the pressed picture share a base name: "plus" gives
        // zx_ingame_math_button-plus.png and zx_ingame_math_button-plus-p.png.
        auto item = eng::MenuItemImage::create(base + ".png", base + "-p.png",
                                               eng::MenuItem::Callback(this, &MissingOp::opHandler));
        item->setTag(tag);
        auto sign = picture(symbol);
        sign->setPosition({item->getContentSize().width / 2, item->getContentSize().height / 2});
        item->addChild(sign.get(), 5, kLabelTag);
        if (m_showAnswers && tag == answerTag) item->setScale(1.25f);
        m_trayMenu->addChild(item.get());
    }
    const eng::Size w = eng::Director::shared().getWinSize();
    m_trayMenu->setPosition({w.width / 2, 0.27f * w.height});
    m_trayMenu->alignItemsHorizontally();
    m_trayMenu->setAnchorPoint({0, 0});
    m_gameLayer->addChild(m_trayMenu.get());
}

// The tray is switched off as soon as a press is accepted as coming from a button, so the steps
// after it run for one press. The cast is to MenuItemSprite because the button's normal image is
// needed below.
void MissingOp::opHandler(eng::Object* sender) {
    auto* pressed = dynamic_cast<eng::MenuItemSprite*>(sender);
    if (!pressed || !m_trayMenu) return;
    m_trayMenu->setEnabled(false);
    unschedule(&Category::hightlightHint);
    if (isShowingVerdict()) return;
    const std::optional<MissingOpQuestion> q = PuzzleRecords::read<MissingOpQuestion>(m_questionData.get());
    if (!q) return;

    // The pressed operator fills the slot.
    if (auto* slot = m_gameLayer->getChildByTag<eng::Node>(kOperatorBoxTag)) {
        // A new sprite is made from the button's texture, since the image itself belongs to the
        // button and stays in the tray. If there is no texture, an empty sprite takes its place.
        auto* normal = dynamic_cast<eng::Sprite*>(pressed->getNormalImage());
        eng::Ref<eng::Sprite> copy = normal && normal->getTexture()
                                         ? eng::Sprite::createWithTexture(normal->getTexture())
                                         : eng::Sprite::create();
        const float width = copy->getContentSize().width;
        // Fits the copy to the slot's width: a button of 120 over a slot of 60 is scaled by 0.5.
        // An empty sprite has width 0 and is left out of the division.
        if (width > 0) copy->setScale(slot->getContentSize().width / width);
        // Takes the slot's x as its left edge and adds half of its scaled width to reach the
        // centre: x 100, width 80 and scale 0.5 give 120.
        copy->setPosition(
            {slot->getPosition().x + slot->getContentSize().width * slot->getScaleX() / 2, slot->getPosition().y});
        m_gameLayer->addChild(copy.get(), 1);
        // The clamp keeps the index within the four entries whatever the tag. The sign has to be
        // added again, as the button's texture does not include it.
        auto sign = picture(kOperators[static_cast<size_t>(std::clamp(pressed->getTag(), 1, 4) - 1)].second);
        sign->setPosition({copy->getContentSize().width / 2, copy->getContentSize().height / 2});
        copy->addChild(sign.get());
    }
    // Must come before judge(), which is given no argument here, so the choice has to be in
    // m_answerData by then.
    m_answerData->setText(std::to_string(pressed->getTag()), "selectedOption");
    const bool right = judge() == Verdict::Right;
    if (right) {
        Utility::GLog("Correct!");
        correctAnswer();
        showCorrectAnimation(pressed);
    } else {
        wrongAnswer();
        showWrongAnimation(pressed);
    }
    showVerdict(right, {kQuestionBoxTag, kResultBoxTag});
    endQuestion(right, 1);
}

// Disables up to two wrong operators picked at random. The buttons are gathered by tag, the array
// is mixed, and the first two in it that are not right are taken out, so which ones go varies from
// one hint to the next.
void MissingOp::showHintPowerUp() {
    if (isShowingVerdict() || !m_trayMenu) return;
    const std::optional<MissingOpQuestion> q = PuzzleRecords::read<MissingOpQuestion>(m_questionData.get());
    if (!q) return;
    std::array<eng::MenuItem*, 4> order{};
    for (int tag = 1; tag <= 4; ++tag)
        order[static_cast<size_t>(tag - 1)] = m_trayMenu->getChildByTag<eng::MenuItem>(tag);
    // Four swaps of random places mix the array of pointers; the buttons keep their places in the
    // tray. A place swapped with itself does nothing.
    for (int i = 0; i < 4; ++i)
        std::swap(order[static_cast<size_t>(eng::random().below(4))],
                  order[static_cast<size_t>(eng::random().below(4))]);
    int removed = 0;
    for (eng::MenuItem* item : order) {
        if (removed == 2) break;
        // The question judges each tag itself, so an operator it accepts as right is passed over
        // and stays enabled. A null entry, from a tag not found in the tray, is skipped too.
        if (!item || q->judge(item->getTag()) == Verdict::Right) continue;
        item->setEnabled(false);
        disableWrongMathChoice(item);
        ++removed;
    }
}

void MissingOp::resumeSavedGame() {
    loadGameLayer();
    // Falls back to a new question when none can be resumed, and has to run before showQuestion,
    // which reads m_questionData.
    if (!resumeQuestion()) generateQuestionData();
    showQuestion();
    showQuestionAnimation();
}

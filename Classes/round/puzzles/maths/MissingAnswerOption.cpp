/*
 * Runs a question that one press settles: the equation is drawn with an empty answer box, and a
 * row of option buttons stands below it. showQuestion rebuilds the game layer from m_questionData
 * and calls showOptions; buttonHandler then judges the pressed option, shows it in the box,
 * records it and ends the question. Each step reads the question record afresh, and a button's tag
 * is its index in that record's options, which ties the press and the hint to the right text.
 */
#include "round/puzzles/maths/MissingAnswerOption.h"

#include "engine/render/LabelBMFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/AnswerOptionQuestion.h"
#include "support/Utility.h"

eng::Ref<MissingAnswerOption> MissingAnswerOption::node() {
    eng::Ref<MissingAnswerOption> layer{new MissingAnswerOption};
    return layer->init() ? layer : nullptr;
}

void MissingAnswerOption::showQuestion() {
    m_gameLayer->removeAllChildrenWithCleanup(true);
    // The old menu has just left the layer; with the pointer cleared, buttonHandler and
    // showHintPowerUp return early if the record below cannot be read.
    m_optionsMenu = nullptr;
    const std::optional<AnswerOptionQuestion> q = PuzzleRecords::read<AnswerOptionQuestion>(m_questionData.get());
    if (!q) return;
    const eng::Size w = eng::Director::shared().getWinSize();
    auto box = picture("zx_ingame_math_questionbg01.png");
    box->setAnchorPoint({0, 0.5f});
    box->setPosition({0.014f * w.width, 0.603f * w.height});
    m_gameLayer->addChild(box.get(), 0, kQuestionBoxTag);
    auto equals = picture("zx_ingame_math_equalsto.png");
    equals->setPosition({0.667f * w.width, 0.603f * w.height});
    m_gameLayer->addChild(equals.get());
    auto answerBox = picture("zx_ingame_math_answerbg.png");
    answerBox->setPosition({0.843f * w.width, 0.603f * w.height});
    m_gameLayer->addChild(answerBox.get(), 0, kAnswerBoxTag);
    for (const std::string& token : q->equation)
        if (token != MathEquation::kMissing) m_gameLayer->addChild(tokenLabel(token).get(), 1, kTokenTag);
    // Works on the tagged children, so the box and the tokens must be in the layer by now.
    alignEquation();
    showOptions();
    setPowerUps(true);
}

void MissingAnswerOption::showOptions() {
    const std::optional<AnswerOptionQuestion> q = PuzzleRecords::read<AnswerOptionQuestion>(m_questionData.get());
    if (!q) return;
    m_optionsMenu = eng::Menu::create();
    for (size_t i = 0; i < q->options.size(); ++i) {
        auto item = eng::MenuItemSprite::create(picture("zx-ingame-maths-answer-bg.png").get(),
                                                picture("zx-ingame-maths-answer-bg-p.png").get(),
                                                eng::MenuItem::Callback(this, &MissingAnswerOption::buttonHandler));
        // The index is all that buttonHandler and showHintPowerUp have to find the option's text
        // again.
        item->setTag(static_cast<int>(i));
        const eng::Size size = item->getContentSize();
        auto label = eng::LabelBMFont::create(q->options[i], "zx-button-font.fnt");
        label->setScale(1.13f);
        // A text too wide for the button is shrunk to leave 6 units free: on a button 100 wide, a
        // label of 120 gets the scale 94 / 120, about 0.78, in place of 1.13.
        if (label->getContentSize().width > size.width - 6)
            label->setScale((size.width - 6) / label->getContentSize().width);
        // Uses the scale settled above, so the label has to be fitted before it is placed.
        label->setPosition(
            {size.width / 2 - 3, size.height / 2 - label->getContentSize().height * label->getScale() / 6});
        item->addChild(label.get(), 5, kLabelTag);
        if (m_showAnswers && q->options[i] == q->answer) item->setScale(1.25f);
        m_optionsMenu->addChild(item.get());
    }
    const eng::Size w = eng::Director::shared().getWinSize();
    m_optionsMenu->setPosition({w.width / 2, 0.27f * w.height});
    m_optionsMenu->alignItemsHorizontally();
    m_optionsMenu->setAnchorPoint({0, 0});
    m_gameLayer->addChild(m_optionsMenu.get());
}

// The highlighting of the hint stops on a press even if the checks below reject it. A press is
// dropped when there is no menu, when a verdict is already showing, or when its tag is no index
// into the options.
void MissingAnswerOption::buttonHandler(eng::Object* sender) {
    unschedule(&Category::hightlightHint);
    auto* pressed = dynamic_cast<eng::MenuItem*>(sender);
    if (!pressed || !m_optionsMenu || isShowingVerdict()) return;
    const std::optional<AnswerOptionQuestion> q = PuzzleRecords::read<AnswerOptionQuestion>(m_questionData.get());
    if (!q || pressed->getTag() < 0 || static_cast<size_t>(pressed->getTag()) >= q->options.size()) return;
    // Disabled before anything is judged, so a second press cannot answer the same question again.
    m_optionsMenu->setEnabled(false);
    for (const auto& child : m_gameLayer->getChildren())
        if (child->getTag() == kTokenTag)
            if (auto* token = dynamic_cast<eng::Tintable*>(child.get())) token->setColor({255, 255, 255});
    const std::string& chosen = q->options[static_cast<size_t>(pressed->getTag())];
    if (auto* answerBox = m_gameLayer->getChildByTag<eng::Node>(kAnswerBoxTag)) {
        auto shown = eng::LabelTTF::create(chosen, kTokenFont, 60);
        shown->setPosition(answerBox->getPosition());
        m_gameLayer->addChild(shown.get(), 1);
    }
    // The choice is judged from a record of its own with the key "selectedOption"; m_answerData
    // gets the same text under the same key further down, before endQuestion.
    Json::Value chosenRecord{Json::objectValue};
    chosenRecord["selectedOption"] = chosen;
    const bool right = judge(chosenRecord) == Verdict::Right;
    if (right) {
        Utility::GLog("Correct!");
        correctAnswer();
        showCorrectAnimation(pressed);
    } else {
        wrongAnswer();
        showWrongAnimation(pressed);
    }
    showVerdict(right, {kQuestionBoxTag, kAnswerBoxTag});
    m_answerData->setText(chosen, "selectedOption");
    endQuestion(right, 1);
}

// Walks the buttons in menu order and disables the first two whose text differs from the answer.
// With options 5, 7, 8, 9 and the answer 7, it takes out 5 and 8 and leaves 7 and 9.
void MissingAnswerOption::showHintPowerUp() {
    if (isShowingVerdict() || !m_optionsMenu) return;
    const std::optional<AnswerOptionQuestion> q = PuzzleRecords::read<AnswerOptionQuestion>(m_questionData.get());
    if (!q) return;
    int removed = 0;
    for (const auto& child : m_optionsMenu->getChildren()) {
        auto* item = dynamic_cast<eng::MenuItem*>(child.get());
        if (removed == 2) break;
        if (!item || item->getTag() < 0 || static_cast<size_t>(item->getTag()) >= q->options.size()) continue;
        if (q->options[static_cast<size_t>(item->getTag())] == q->answer) continue;
        item->setEnabled(false);
        disableWrongMathChoice(item);
        ++removed;
    }
}

void MissingAnswerOption::resumeSavedGame() {
    loadGameLayer();
    // A new question is taken only when no saved one could be resumed; either way this comes
    // before showQuestion, which draws from m_questionData.
    if (!resumeQuestion()) generateQuestionData();
    showQuestion();
    showQuestionAnimation();
}

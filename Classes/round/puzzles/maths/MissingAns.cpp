/*
 * Shows an equation with an answer field and a keypad on which the player types the result.
 * showQuestion() rebuilds the whole game layer from the question record, and each key press goes
 * through buttonHandler(), which edits the typed text and judges it at once, so there is no key
 * for submitting. The hint flashes the answer's digits on the keypad one after another. Key tags
 * link the parts: a digit key carries kDigitTag plus its digit, which both the handler and the
 * hint rely on.
 */
#include "round/puzzles/maths/MissingAns.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/MissingAnswerQuestion.h"
#include "support/Utility.h"

namespace {
constexpr float kCursorX = 486;  // where the cursor stands with nothing typed
constexpr float kTypedScale = 0.85f;
}  // namespace

eng::Ref<MissingAns> MissingAns::node() {
    eng::Ref<MissingAns> layer{new MissingAns};
    // A layer whose init() fails is not handed out; the caller gets null.
    return layer->init() ? layer : nullptr;
}

void MissingAns::showQuestion() {
    m_gameLayer->removeAllChildrenWithCleanup(true);
    // The menu has just been taken off the layer. Clearing the pointer makes highlightNextDigit()
    // stop instead of flashing keys of the old keypad.
    m_keypadMenu = nullptr;
    m_typed.clear();
    const std::optional<MissingAnswerQuestion> q = PuzzleRecords::read<MissingAnswerQuestion>(m_questionData.get());
    // Without a readable question the layer stays empty and no keypad appears.
    if (!q) return;
    const eng::Size w = eng::Director::shared().getWinSize();
    const float y = 0.8f * w.height;
    auto box = picture("zx_ingame_math_questionbg01.png");
    box->setPosition({0.4f * w.width, y});
    m_gameLayer->addChild(box.get(), 0, kQuestionBoxTag);
    // The tokens are joined without spaces and the "_" is left out; the equals sign and the answer
    // field are separate pictures.
    std::string text;
    for (const std::string& token : q->equation)
        if (token != MathEquation::kMissing) text += token;
    auto equation = eng::LabelBMFont::create(text, "zx-button-font.fnt");
    equation->setColor({0, 0, 0});
    equation->setPosition(box->getPosition());
    // Leaves 20 units of the box free and only ever shrinks the text: in a box 400 wide, text of
    // 475 is scaled to 380 / 475 = 0.8.
    const float room = box->getContentSize().width - 20;
    if (equation->getContentSize().width > room) equation->setScale(room / equation->getContentSize().width);
    m_gameLayer->addChild(equation.get(), 1);
    auto equals = picture("zx_ingame_math_equalsto.png");
    equals->setPosition({0.667f * w.width, y});
    m_gameLayer->addChild(equals.get());
    auto answerBox = picture("zx_ingame_math_answerbg.png");
    answerBox->setPosition({0.844f * w.width, y});
    m_gameLayer->addChild(answerBox.get());
    m_cursor = picture("zx_ingame_math_cursor.png");
    m_cursor->setPosition({0.76f * w.width, y});
    // Fades out and in again, half a second each way, for as long as the cursor exists.
    m_cursor->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(0.5f, 0), eng::FadeTo::create(0.5f, 255)))
            .get());
    m_gameLayer->addChild(m_cursor.get(), 2);
    m_answerLabel = eng::LabelBMFont::create("", "zx-button-font.fnt", 0, eng::TextAlignment::Right);
    m_answerLabel->setColor({0, 0, 0});
    m_answerLabel->setScale(kTypedScale);
    // Anchored on the left so that typed digits extend to the right, as the cursor position in
    // buttonHandler() assumes.
    m_answerLabel->setAnchorPoint({0, 0.5f});
    m_answerLabel->setPosition({0.7344f * w.width, y});
    m_gameLayer->addChild(m_answerLabel.get(), 2);
    showKeypad();
    setPowerUps(true);
}

void MissingAns::showKeypad() {
    m_keypadMenu = eng::Menu::create();
    // All twelve keys share this callback and are told apart by tag.
    const eng::MenuItem::Callback press(this, &MissingAns::buttonHandler);
    auto digit = [&](int n) {
        auto key = eng::MenuItemSprite::create(picture("zx_ingame_math_button.png").get(),
                                               picture("zx_ingame_math_button-p.png").get(), press);
        key->setTag(kDigitTag + n);
        auto label = eng::LabelBMFont::create(std::to_string(n), "zx-button-font.fnt");
        label->setPosition({key->getContentSize().width / 2, key->getContentSize().height / 2});
        key->addChild(label.get(), 1);
        m_keypadMenu->addChild(key.get());
    };
    auto image = [&](const char* normal, const char* pressed, int tag) {
        auto key = eng::MenuItemImage::create(normal, pressed, press);
        key->setTag(tag);
        m_keypadMenu->addChild(key.get());
    };
    // The order of adding is the order on screen: 1 to 9 in three rows, then clear, 0 and
    // backspace in the fourth.
    for (int n = 1; n <= 9; ++n)
        digit(n);
    image("zx_ingame_math_clear.png", "zx_ingame_math_clear-p.png", kClearTag);
    digit(0);
    image("zx_ingame_math_back.png", "zx_ingame_math_back-p.png", kBackspaceTag);
    m_keypadMenu->setContentSize({250, 100});
    m_keypadMenu->setPosition({320, 430});
    m_keypadMenu->alignItemsInColumns({3, 3, 3, 3});
    m_gameLayer->addChild(m_keypadMenu.get());
}

void MissingAns::buttonHandler(eng::Object* sender) {
    auto* key = dynamic_cast<eng::MenuItem*>(sender);
    // Once a verdict is showing, further presses are ignored.
    if (!key || isShowingVerdict()) return;
    const std::optional<MissingAnswerQuestion> q = PuzzleRecords::read<MissingAnswerQuestion>(m_questionData.get());
    if (!q) return;
    const int tag = key->getTag();
    if (tag >= kDigitTag && tag <= kDigitTag + 9) {
        // A digit beyond the longest allowed text is dropped, but the steps below still run on the
        // unchanged text.
        if (m_typed.size() < MissingAnswerQuestion::kMostTyped) m_typed += static_cast<char>('0' + tag - kDigitTag);
    } else if (tag == kBackspaceTag) {
        if (!m_typed.empty()) m_typed.pop_back();
    } else if (tag == kClearTag) {
        m_typed.clear();
    }
    // Set before the label's width is read for the cursor further down.
    m_answerLabel->setString(m_typed);
    Json::Value typed{Json::objectValue};
    typed["selectedOption"] = m_typed;
    const Verdict verdict = judge(typed);
    // Pending means the typed text decides nothing yet, so the player goes on typing.
    if (verdict != Verdict::Pending) {
        const bool right = verdict == Verdict::Right;
        auto mark = picture(right ? "correct.png" : "wrong.png");
        // The typed text is put into the answer data before correctAnswer() or wrongAnswer() runs.
        m_answerData->setText(m_typed, "selectedOption");
        if (right) {
            Utility::GLog("Correct");
            correctAnswer();
        } else {
            Utility::GLog("Incorrect, should have been: %s", q->answer.c_str());
            wrongAnswer();
        }
        mark->setPosition({160, 422});
        m_gameLayer->addChild(mark.get(), 2);
        endQuestion(right, 1);
    }
    // The content size is unscaled, hence the factor: a label 100 wide puts the cursor at 486 + 85
    // = 571. Empty text counts as width 0, which returns the cursor to its start.
    const float typedWidth = m_typed.empty() ? 0 : m_answerLabel->getContentSize().width * kTypedScale;
    m_cursor->setPosition({kCursorX + typedWidth, m_cursor->getPosition().y});
}

void MissingAns::showHintPowerUp() {
    if (isShowingVerdict()) return;
    const std::optional<MissingAnswerQuestion> q = PuzzleRecords::read<MissingAnswerQuestion>(m_questionData.get());
    if (!q) return;
    // A copy of the answer and an index carry the hint from one flash to the next; resetting the
    // index starts it at the first digit.
    m_hintDigits = q->answer;
    m_hintDigitIndex = 0;
    highlightNextDigit();
}

void MissingAns::highlightNextDigit() {
    // Ends the chain after the last digit, or when the keypad is gone.
    if (m_hintDigitIndex >= m_hintDigits.size() || !m_keypadMenu) return;
    // The index moves on before the flash starts, so the callback at its end finds the following
    // digit. For "42" the 4 flashes for half a second, then the 2, and the third call returns
    // above.
    const char digit = m_hintDigits[m_hintDigitIndex++];
    // A character that is not a digit has no key, and the hint stops there.
    if (digit < '0' || digit > '9') return;
    auto* key = m_keypadMenu->getChildByTag<eng::Node>(kDigitTag + (digit - '0'));
    if (!key) return;
    key->runAction(
        eng::Sequence::create(eng::TintTo::create(0.25f, 0, 0, 0), eng::TintTo::create(0.25f, 255, 255, 255),
                              eng::CallFunc::create(eng::Handler<void()>(this, &MissingAns::highlightNextDigit)))
            .get());
}

void MissingAns::resumeSavedGame() {
    // The layer has to be loaded first, since showQuestion() clears and fills it.
    loadGameLayer();
    // A new question is generated only when no saved one can be resumed, so showQuestion() comes
    // after both.
    if (!resumeQuestion()) generateQuestionData();
    showQuestion();
    showQuestionAnimation();
}

// The three maths puzzles played by taps: the keypad, the operator tray and the answer options, their hints, the
// opponent's questions replayed, a resume rebuilding the level, and the equation's spacing.

#include <algorithm>
#include <utility>

#include "Classes/round/PuzzleScreensFixture.h"
#include "engine/render/Label.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/maths/MissingAns.h"
#include "round/puzzles/maths/MissingAnswerOption.h"
#include "round/puzzles/maths/MissingOp.h"

namespace {

using MathScreensTest = PuzzleScreensTest;

/// An opponent's list of one {"question", "ans"} entry.
eng::Ref<eng::Array> opponentList(const Json::Value& question) {
    // The question sits beside an empty "ans" object, and the whole entry is turned into an engine
    // dictionary because the windows take engine arrays, not JSON.
    Json::Value entry{Json::objectValue};
    entry["question"] = question;
    entry["ans"] = Json::Value{Json::objectValue};
    auto list = eng::Array::create();
    list->addObject(PuzzleRecords::toDictionary(entry));
    return list;
}

// Holds the fields the three puzzles share; the answer option test adds its "options" list to the
// record afterwards.
Json::Value equationRecord(const char* subtype, std::vector<std::string> tokens, const char* answer) {
    Json::Value record{Json::objectValue};
    record["type"] = "Math";
    record["subtype"] = subtype;
    for (const std::string& t : tokens)
        record["equation"].append(t);
    record["answer"] = answer;
    return record;
}

// Reads the question's data, not the screen. Each token is followed by a space, so expected texts
// end in one too. The cast relies on each entry being an eng::String.
std::string equationOf(const ChoiceScreen& round) {
    std::string text;
    for (const auto& token : *round.questionData()->arrayForKey("equation"))
        text += static_cast<const eng::String*>(token.get())->value() + " ";
    return text;
}

/// The equation as the screen shows it, left to right: token labels by their text, the operator slot as "_", and
/// whether any two overlap.
std::pair<std::string, bool> shownEquation(const ChoiceScreen& round) {
    std::vector<std::pair<float, const eng::Node*>> shown;
    for (const auto& child : round.gameLayer()->getChildren())
        if (child->getTag() == MathCategory::kTokenTag || child->getTag() == MissingOp::kOperatorBoxTag)
            shown.emplace_back(child->getPosition().x, child.get());
    // Sorted by x because the order of the children need not be the order on the screen.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    bool overlap = false;
    // Starts far to the left so that the first token cannot count as overlapping.
    float end = -1e9f;
    for (const auto& [x, node] : shown) {
        const auto* label = dynamic_cast<const eng::Label*>(node);
        text += (label ? label->getString() : std::string("_")) + " ";
        // The small allowance keeps float rounding between touching tokens from counting as an
        // overlap.
        overlap = overlap || x < end - 0.01f;
        // Takes x as the node's left edge and the width after scaling: a node at 10, 20 wide and
        // scaled by 0.75, ends at 25.
        end = x + node->getContentSize().width * node->getScaleX();
    }
    return {text, overlap};
}

TEST(MathSpacingTest, TokensSpreadEvenlyOrShrinkToTheBoxWithNoGap) {
    struct {
        float box, tokens;
        int count;
        float scale, gap;
    } cases[] = {{300, 200, 4, 1, 20}, {300, 300, 5, 1, 0}, {300, 400, 6, 0.75f, 0}, {300, 0, 0, 1, 0}};
    // 200 of tokens in a box of 300 leaves 100, shared by five gaps around four tokens, so 20
    // each. 400 of tokens shrink by 300 / 400 = 0.75 and leave no gap. With no tokens the gap is
    // 0, not the whole box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        const MathCategory::Spacing s = MathCategory::spacing(c.box, c.tokens, c.count);
        EXPECT_FLOAT_EQ(s.scale, c.scale);
        EXPECT_FLOAT_EQ(s.gap, c.gap);
    }
}

TEST_F(MathScreensTest, TheKeypadJudgesAtTheAnswersLengthAndAResumeRebuildsTheLevel) {
    WindowManager::sharedWindowManager()->showMathWindow(nullptr, nullptr, kTransitionOverlay);
    MissingAns* round = opened<MissingAns>();
    ASSERT_NE(round, nullptr);
    shot("maths-keypad");
    const std::string answer = questionText(*round, "answer");
    ASSERT_FALSE(answer.empty());
    // A wrong first digit, cleared, then the answer.
    const char wrong = answer[0] == '9' ? '8' : static_cast<char>(answer[0] + 1);
    // Skipped for a one-digit answer, where the wrong digit would be judged at once and end the
    // question.
    if (answer.size() > 1) {
        tapItem(round->keypad(), MissingAns::kDigitTag + (wrong - '0'));
        tapItem(round->keypad(), MissingAns::kClearTag);
        // No verdict yet: a wrong first digit can still be cleared while the text is shorter than
        // the answer.
        EXPECT_EQ(answerText(*round, "correct"), "");
    }
    for (char digit : answer)
        tapItem(round->keypad(), MissingAns::kDigitTag + (digit - '0'));
    EXPECT_EQ(answerText(*round, "correct"), "1");
    EXPECT_EQ(answerText(*round, "selectedOption"), answer);
    EXPECT_EQ(round->score(), 10);
    // Lets the verdict run out so that the second question is up before the hint is used and the
    // round saved.
    frames(1.1f);
    EXPECT_EQ(round->questionNo(), 2);
    useHint(*round);
    frames(0.1f);
    shot("maths-keypad-hint");

    eng::Ref<eng::Dictionary> saved = round->savedRoundRecord();
    // One right answer would not reach level 1, so the saved counter is raised by hand to give the
    // resume a level to rebuild.
    saved->setText("10", "complexityCounter");
    // The old screen has to leave the scene first, or the search below could meet two MissingAns
    // children.
    round->removeFromParent();
    frame();
    WindowManager::sharedWindowManager()->resumeMathWindow(nullptr, saved.get(), nullptr, kTransitionOverlay);
    frame();
    MissingAns* resumed = nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* r = dynamic_cast<MissingAns*>(child.get())) resumed = r;
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->scoreLevel(), 1) << "counter 10 plays at level 1";
    EXPECT_EQ(resumed->questionNo(), 2) << "an unanswered question is asked again";
    // A resumed round opens with its pause menu, which must be closed before the keypad is tapped.
    closePauseMenu(*resumed);
    frames(0.5f);
    for (char digit : questionText(*resumed, "answer"))
        tapItem(resumed->keypad(), MissingAns::kDigitTag + (digit - '0'));
    // The 10 points saved plus 20 for a right answer at level 1.
    EXPECT_EQ(resumed->score(), 30);
}

TEST_F(MathScreensTest, TheOperatorTrayPlaysTheOpponentsQuestionAndReplacesOneWithTwoRightOperators) {
    // (12 + 5) x 4 is 68 and no other operator gives that, so this question is played as sent. In
    // the next one (2 + 2) x 3 and (2 x 2) x 3 are both 12.
    auto opponent = opponentList(equationRecord("MissingOp", {"(", "12", "_", "5", ")", "x", "4", "68"}, "+"));
    auto ambiguous = opponentList(equationRecord("MissingOp", {"(", "2", "_", "2", ")", "x", "3", "12"}, "+"));
    opponent->addObject(ambiguous->objectAtIndex(0));
    WindowManager::sharedWindowManager()->showMissingOpWindow(nullptr, opponent.get(), kTransitionOverlay);
    MissingOp* round = opened<MissingOp>();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(equationOf(*round), "( 12 _ 5 ) x 4 68 ");
    // The result 68 is in the question's data but not in this text, because the node that shows it
    // has neither of the two tags collected.
    EXPECT_EQ(shownEquation(*round), std::make_pair(std::string("( 12 _ 5 ) x 4 "), false));
    shot("maths-operator");
    useHint(*round);
    // The hint leaves two operators to tap, the answer and one wrong one.
    EXPECT_EQ(enabledItems(round->trayMenu()), 2);
    EXPECT_TRUE(round->trayMenu()->getChildByTag<eng::MenuItem>(1)->isEnabled()) << "the answer stays";
    frames(0.5f);
    shot("maths-operator-hint");
    tapItem(round->trayMenu(), 1);
    // The tray records the operator's tag as text, "1" for "+", where the option puzzle records
    // the option's own text.
    EXPECT_EQ(answerText(*round, "selectedOption"), "1");
    EXPECT_EQ(answerText(*round, "correct"), "1");
    frames(0.3f);
    shot("maths-operator-right");
    frames(0.8f);
    EXPECT_EQ(round->questionNo(), 2);
    EXPECT_NE(equationOf(*round), "( 2 _ 2 ) x 3 12 ") << "both + and x fit that gap";
}

TEST_F(MathScreensTest, TheAnswerOptionsRecordTheChosenTextAndTheHintLeavesOneWrongOption) {
    Json::Value record = equationRecord("AnswerOption", {"7", "x", "6", "_"}, "42");
    // The position in this list is the item's tag: 42 is tag 1 and 36 is tag 3.
    for (const char* option : {"32", "42", "52", "36"})
        record["options"].append(option);
    WindowManager::sharedWindowManager()->showMissingAnsOpWindow(nullptr, opponentList(record).get(),
                                                                 kTransitionOverlay);
    MissingAnswerOption* round = opened<MissingAnswerOption>();
    ASSERT_NE(round, nullptr);
    shot("maths-options");
    useHint(*round);
    // Tags 0 and 2, with 32 and 52, are switched off; the answer and 36 stay.
    EXPECT_EQ(enabledItems(round->optionsMenu()), 2);
    EXPECT_TRUE(round->optionsMenu()->getChildByTag<eng::MenuItem>(1)->isEnabled());
    EXPECT_TRUE(round->optionsMenu()->getChildByTag<eng::MenuItem>(3)->isEnabled()) << "the leftmost wrong ones go";
    tapItem(round->optionsMenu(), 3);
    EXPECT_EQ(answerText(*round, "selectedOption"), "36");
    EXPECT_EQ(answerText(*round, "correct"), "0");
    EXPECT_EQ(round->score(), 0);
    frames(0.3f);
    shot("maths-options-wrong");

    // Saved while the cross still shows: the judged question is neither asked nor scored again.
    ASSERT_TRUE(round->isShowingVerdict());
    // Read before resumedFrom, which takes the old round's place with the resumed one.
    const unsigned short asked = round->questionNo();
    MissingAnswerOption* resumed = resumedFrom(round, &WindowManager::resumeMissingAnsOpWindow);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->questionNo(), asked + 1);
    EXPECT_EQ(resumed->score(), 0);
    EXPECT_EQ(answerText(*resumed, "selectedOption"), "");
    closePauseMenu(*resumed);
    frames(0.5f);
    const std::string answer = questionText(*resumed, "answer");
    // The new question's options have no fixed order, so the right item is found by its label.
    for (int tag = 0; tag < 4; ++tag) {
        auto* label = resumed->optionsMenu()->getChildByTag<eng::MenuItem>(tag)->getChildByTag<eng::Label>(
            ChoiceScreen::kLabelTag);
        if (label && label->getString() == answer) {
            tapItem(resumed->optionsMenu(), tag);
            // Stops after the tap, since the question is judged by then and a further tap would
            // belong to something else.
            break;
        }
    }
    EXPECT_EQ(answerText(*resumed, "correct"), "1");
    // The wrong answer earned nothing, so the score is the 10 points of one right answer at the
    // lowest level.
    EXPECT_EQ(resumed->score(), 10);
}

}  // namespace

// A person and a computer player are scored alike: each puzzle's screen is played by taps through its streak
// milestones, a run of misses that lowers the level and a second streak, and the puzzle's rules, replaying the
// question and answer records the screen handed to the game, must come to the score the screen shows. The same play
// shows which answers each puzzle counts and reports to analytics.

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/round/PuzzleScreensFixture.h"
#include "Classes/round/puzzles/bubbles/BubbleSpot.h"
#include "round/HUDLayer.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/bubbles/NumberOrder.h"
#include "round/puzzles/cardpair/CardPair.h"
#include "round/puzzles/cardpair/CardPairQuestion.h"
#include "round/puzzles/cardsequence/CardSequence.h"
#include "round/puzzles/maths/AnswerOptionQuestion.h"
#include "round/puzzles/maths/MathEquation.h"
#include "round/puzzles/maths/MissingAns.h"
#include "round/puzzles/maths/MissingAnswerOption.h"
#include "round/puzzles/maths/MissingOp.h"
#include "round/puzzles/maths/MissingOpQuestion.h"
#include "round/puzzles/path/CircleSequence.h"
#include "round/puzzles/path/PathQuestion.h"
#include "round/puzzles/picture/PuzzleLayer.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"

namespace {

class ScoredAlikeTest : public PuzzleScreensTest, public testing::WithParamInterface<int> {
protected:
    // The milestones 3, 6, 10, 12 and 15, three misses in a row, and three right again. A wrong pair of cards ends no
    // question and leaves no record: the card pair round plays its misses inside the 16th question.
    static constexpr std::string_view kAnswers = "RRRRRRRRRRRRRRRWWWRRR";

    void SetUp() override {
        PuzzleScreensTest::SetUp();
        eng::java::setBridge(m_java);
    }
    void TearDown() override {
        eng::java::setBridge(nullptr);
        PuzzleScreensTest::TearDown();
    }

    /// The sub-category's round, played by taps through kAnswers, with the streak bonuses paid.
    void play(int subCategory) {
        WindowManager::sharedWindowManager()->showRoundOfSubCategory(subCategory, nullptr, nullptr, kTransitionOverlay);
        m_round = opened<Category>();
        ASSERT_NE(m_round, nullptr);
        m_round->getHUDLayer()->pauseClock();  // every answer below is taken, however long the taps take
        for (size_t i = 0; i < kAnswers.size(); ++i) {
            SCOPED_TRACE("answer " + std::to_string(i + 1));
            const bool right = kAnswers[i] == 'R';
            if (auto* pairs = dynamic_cast<CardPair*>(m_round); pairs && !right) {
                ASSERT_NO_FATAL_FAILURE(turnWrongPair(*pairs));
                continue;
            }
            const int before = m_round->questionNo();
            ASSERT_NO_FATAL_FAILURE(answer(m_round, right));
            ASSERT_TRUE(await([&] { return m_round->questionNo() > before; })) << "the next question follows";
        }
        frames(1.5f);  // a streak's bonus is paid 1.3 s after its popup shows
    }

    /// The rules replaying the records of the round played, and the wrong pairs of cards, which leave none.
    void replay(int subCategory, RoundProgress& replayed) {
        // The first round's entry holds the records by player.
        const Json::Value records =
            PuzzleRecords::toJson(GameManager::sharedManager()->getCurrentGame()->getRoundData())[0]["u-1"];
        std::mt19937 draws(1);  // the rules draw nothing that judging a record needs
        std::unique_ptr<PuzzleRules> rules = PuzzleRules::forRound(subCategory, draws);
        Json::ArrayIndex next = 0;
        for (const char step : kAnswers) {
            if (subCategory == 1 && step == 'W') {
                rules->wrong(replayed);
                continue;
            }
            ASSERT_LT(next, records.size()) << "a record for each question";
            const Json::Value& record = records[next++];
            const std::optional<Json::Value> question = rules->accept(record["question"]);
            ASSERT_TRUE(question) << record.toStyledString();
            const Verdict verdict = rules->judge(*question, record["ans"]);
            ASSERT_EQ(verdict, step == 'R' ? Verdict::Right : Verdict::Wrong) << record.toStyledString();
            if (verdict == Verdict::Right)
                rules->correct(replayed);
            else
                rules->wrong(replayed);
        }
        EXPECT_EQ(next, records.size()) << "no question more";
    }

    /// The analytics events of the answers: how many said "Yes" and how many "No".
    std::pair<int, int> reportedAnswers() const {
        int yes = 0, no = 0;
        for (const RecordingJava::Call& call : m_java->calls) {
            const auto* map = call.args.size() == 2 ? std::get_if<eng::java::TextMap>(&call.args[1]) : nullptr;
            if (call.method != "logFlurryEvent" || !map ||
                std::get<std::string>(call.args[0]) != "FLURRY_EVENT_QUESTION_ANSWERED")
                continue;
            for (const auto& [key, value] : *map)
                if (key == "FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_CORRECT") ++(value == "Yes" ? yes : no);
        }
        return {yes, no};
    }

    /// Frames until the screen takes an answer; false when it never does.
    bool await(const std::function<bool()>& ready) {
        for (int i = 0; i < 200 && !ready(); ++i)
            frames(0.05f);
        return ready();
    }
    void tapNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Size size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        frame();
    }

    void answer(Category* round, bool right) {
        if (auto* s = dynamic_cast<CardPair*>(round)) return findPairs(*s);
        if (auto* s = dynamic_cast<CardSequence*>(round)) return rebuildRow(*s, right);
        if (auto* s = dynamic_cast<CircleSequence*>(round)) return tracePath(*s, right);
        if (auto* s = dynamic_cast<WeightQuestionLayer*>(round)) return pickObject(*s, right);
        if (auto* s = dynamic_cast<NumberOrder*>(round)) return popBubbles(*s, right);
        if (auto* s = dynamic_cast<PuzzleLayer*>(round)) return fillHoles(*s, right);
        if (auto* s = dynamic_cast<MissingAns*>(round)) return typeResult(*s, right);
        if (auto* s = dynamic_cast<MissingOp*>(round)) return pressOperator(*s, right);
        if (auto* s = dynamic_cast<MissingAnswerOption*>(round)) return pickOption(*s, right);
        FAIL() << "no player for this screen";
    }

    /// Turns each pair over; the last one turns by itself. A wrong pair ends no question and is not recorded.
    void findPairs(CardPair& s) {
        frames(0.3f);
        tap({320, 700});  // the faces turn over at once
        ASSERT_TRUE(await([&] { return s.isPlayable(); }));
        const int question = s.questionNo();
        for (int pairs = 0; s.questionNo() == question && s.remainingCards().size() > 2; ++pairs) {
            ASSERT_LT(pairs, 12) << "the pairs turned over are found";
            const eng::Ref<eng::MenuItemSprite> first = s.remainingCards()[0];
            eng::Ref<eng::MenuItemSprite> twin;
            for (const auto& card : s.remainingCards())
                if (card != first &&
                    CardPairQuestion::pictureOfCard(card->getTag()) == CardPairQuestion::pictureOfCard(first->getTag()))
                    twin = card;
            ASSERT_TRUE(twin);
            turn(first.get());
            frames(0.6f);  // the other cards swap places meanwhile
            turn(twin.get());
            frames(0.6f);
        }
    }
    /// Turns over two cards of different pictures, which then turn back.
    void turnWrongPair(CardPair& s) {
        if (!s.isPlayable()) {
            frames(0.3f);
            tap({320, 700});
            ASSERT_TRUE(await([&] { return s.isPlayable(); }));
        }
        const eng::Ref<eng::MenuItemSprite> first = s.remainingCards()[0];
        eng::Ref<eng::MenuItemSprite> other;
        for (const auto& card : s.remainingCards())
            if (CardPairQuestion::pictureOfCard(card->getTag()) != CardPairQuestion::pictureOfCard(first->getTag()))
                other = card;
        ASSERT_TRUE(other);
        const int question = s.questionNo();
        turn(first.get());
        frames(0.6f);
        turn(other.get());
        frames(1.0f);  // both turn back
        ASSERT_EQ(s.questionNo(), question) << "a wrong pair ends no question";
    }
    void turn(eng::Node* card) { tap(card->getParent()->convertToWorldSpace(card->getPosition())); }
    void rebuildRow(CardSequence& s, bool right) {
        ASSERT_TRUE(await([&] { return s.isPicking(); }));
        const CardSequenceQuestion q = s.question();
        if (right) {
            for (int picture : q.row)
                tapNode(s.option(picture));
            return;
        }
        for (int option : q.options)
            if (option != q.row.front()) return tapNode(s.option(option));
    }
    /// A wrong trace goes from the first cell to a neighbour off the path.
    void tracePath(CircleSequence& s, bool right) {
        ASSERT_TRUE(await([&] { return s.isTracing(); }));
        std::vector<int> cells = s.path().cells;
        if (!right) {
            int off = 0;
            while (off == cells[0] || off == cells[1] || !PathQuestion::adjacent(off, cells[0]))
                ++off;
            cells = {cells[0], off};
        }
        auto finger = down(s.circle(cells.front())->getPosition());
        for (size_t i = 1; i < cells.size(); ++i)
            drag(finger.get(), s.circle(cells[i])->getPosition(), 4);
        up(finger.get());
    }
    void pickObject(WeightQuestionLayer& s, bool right) {
        ASSERT_TRUE(await([&] { return s.choicesMenu() && s.choicesMenu()->isEnabled(); }));
        for (const auto& child : s.choicesMenu()->getChildren())
            if ((child->getTag() == s.correctObject()) == right) return tapItem(s.choicesMenu(), child->getTag());
    }
    /// A wrong answer pops the second bubble first.
    void popBubbles(NumberOrder& s, bool right) {
        ASSERT_TRUE(await([&] { return !s.bubbles().empty() && s.isTouchEnabled(); }));
        const std::vector<std::string> order = s.tapOrder();
        if (!right) return pop(s, order.at(1));
        for (const std::string& text : order)
            pop(s, text);
    }
    /// Taps the bubble where it alone is hit.
    void pop(NumberOrder& s, const std::string& text) {
        const std::optional<eng::Vec2> spot = bubbletest::soleSpotOf(s, text);
        ASSERT_TRUE(spot) << text << " is missing or covered whole";
        tap(*spot);
        frames(0.2f);
    }
    void fillHoles(PuzzleLayer& s, bool right) {
        const PictureQuestion q = s.question();
        ASSERT_TRUE(await([&] { return s.piece(q.holes.front()) && s.piece(q.holes.front())->isVisible(); }));
        if (!right) return tapNode(s.piece(q.decoys.front()));
        for (int cell : q.holes)
            tapNode(s.piece(cell));
    }
    void typeResult(MissingAns& s, bool right) {
        ASSERT_TRUE(await([&] { return s.keypad() && s.keypad()->isEnabled(); }));
        std::string typed = questionText(s, "answer");
        ASSERT_FALSE(typed.empty());
        if (!right) typed[0] = typed[0] == '9' ? '8' : static_cast<char>(typed[0] + 1);
        for (char digit : typed)
            tapItem(s.keypad(), MissingAns::kDigitTag + (digit - '0'));
    }
    void pressOperator(MissingOp& s, bool right) {
        ASSERT_TRUE(await([&] { return s.trayMenu() && s.trayMenu()->isEnabled(); }));
        const std::optional<MissingOpQuestion> q = PuzzleRecords::read<MissingOpQuestion>(s.questionData());
        ASSERT_TRUE(q);
        for (int tag = 1; tag <= 4; ++tag)
            if ((q->judge(tag) == Verdict::Right) == right) return tapItem(s.trayMenu(), tag);
    }
    void pickOption(MissingAnswerOption& s, bool right) {
        ASSERT_TRUE(await([&] { return s.optionsMenu() && s.optionsMenu()->isEnabled(); }));
        const std::optional<AnswerOptionQuestion> q = PuzzleRecords::read<AnswerOptionQuestion>(s.questionData());
        ASSERT_TRUE(q);
        for (size_t i = 0; i < q->options.size(); ++i)
            if ((q->options[i] == q->answer) == right) return tapItem(s.optionsMenu(), static_cast<int>(i));
    }

    std::shared_ptr<RecordingJava> m_java = std::make_shared<RecordingJava>();
    Category* m_round = nullptr;
};

TEST_P(ScoredAlikeTest, TheRulesReplayingTheScreensRecordsComeToTheScoreItShows) {
    ASSERT_NO_FATAL_FAILURE(play(GetParam()));
    RoundProgress replayed;
    ASSERT_NO_FATAL_FAILURE(replay(GetParam(), replayed));
    EXPECT_EQ(replayed.correctCount, static_cast<int>(std::count(kAnswers.begin(), kAnswers.end(), 'R')));
    EXPECT_EQ(m_round->score(), replayed.score);
    EXPECT_EQ(m_round->scoreLevel(), replayed.scoreLevel);
    EXPECT_EQ(m_round->streak(), replayed.streak);
}

// Of kAnswers' 18 right answers and 3 wrong ones: the answers the round counts (its end report sends the total), and
// those it reports as "Yes" and "No". A wrong pair of cards counts nothing and sends nothing; the bubbles puzzle
// counts and reports only its misses; the path, weights and picture puzzles report no miss.
TEST_P(ScoredAlikeTest, WhatEachPuzzleCountsAndReportsOfItsAnswers) {
    struct Reported {
        int answered, yes, no;
    };
    const Reported expected[] = {{},        {18, 18, 0}, {21, 18, 3}, {21, 18, 0}, {21, 18, 0},
                                 {3, 0, 3}, {21, 18, 0}, {21, 18, 3}, {21, 18, 3}, {21, 18, 3}};
    const Reported& want = expected[GetParam()];
    ASSERT_NO_FATAL_FAILURE(play(GetParam()));
    EXPECT_EQ(m_round->answeredCount(), want.answered);
    EXPECT_EQ(reportedAnswers(), std::make_pair(want.yes, want.no)) << "answers reported as \"Yes\", as \"No\"";
}

std::string screenName(const testing::TestParamInfo<int>& info) {
    const char* const screens[] = {"",          "CardPair",           "CardSequence", "CircleSequence",
                                   "Weights",   "NumberOrder",        "PuzzleLayer",  "MissingAns",
                                   "MissingOp", "MissingAnswerOption"};
    return screens[info.param];
}

INSTANTIATE_TEST_SUITE_P(Puzzles, ScoredAlikeTest, testing::Range(1, 10), screenName);

}  // namespace

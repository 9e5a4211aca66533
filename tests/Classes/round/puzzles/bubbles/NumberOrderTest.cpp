// The bubbles screen: popping in the round's order, a wrong tap, the order and numbers of a replayed question, the
// hint (and its refusal in the pause), drifting apart, and resuming a save.

#include <optional>

#include "Classes/round/puzzles/PuzzleScreenFixture.h"
#include "Classes/round/puzzles/bubbles/BubbleSpot.h"
#include "engine/core/Random.h"
#include "round/puzzles/bubbles/NumberOrder.h"

namespace {

// Tests act on the screen through taps and whole frames. The pointer from open() serves until
// leave(); after a resume they fetch the new screen with running<NumberOrder>().
class NumberOrderTest : public PuzzleScreenTest {
protected:
    // The same bubbles, colours and drift on every run, so that a failure repeats.
    void SetUp() override {
        PuzzleScreenTest::SetUp();
        // Seeding comes after the base set-up, so numbers drawn there cannot shift what the test
        // sees.
        eng::random().seed(20261229);
    }
    // Without a list the screen makes up its own questions; with one it replays them. The result
    // can be null, so callers assert it before use.
    NumberOrder* open(const eng::Array* questions = nullptr) {
        windows().showMissingNumberOrder(nullptr, questions, kTransitionOverlay);
        return pastRoundStart<NumberOrder>();
    }
    /// Taps the bubble where it alone is hit.
    void pop(NumberOrder* screen, const std::string& text) {
        const std::optional<eng::Vec2> spot = bubbletest::soleSpotOf(*screen, text);
        // A fatal assertion leaves this helper alone and the calling test runs on, so the message
        // names the bubble that could not be tapped.
        ASSERT_TRUE(spot) << text << " is missing or covered whole";
        tap(*spot);
        // Kept well below the 1.1 s with which the tests wait out the pause after a verdict, so a
        // pop right after the deciding one still falls into that pause.
        frames(0.2f);
    }
    const eng::Dictionary* answer(NumberOrder* screen) { return screen->savedRoundRecord()->dictForKey("currAnswer"); }
    // Builds a question in the form of a replay record, where the flag is a text like the numbers:
    // "1" asks for ascending order.
    static eng::Ref<eng::Dictionary> numbers(const std::vector<std::string>& texts, const char* ascending) {
        auto q = eng::Dictionary::create();
        auto list = eng::Array::create();
        for (const auto& t : texts)
            list->addObject(eng::String::create(t));
        q->setObject(list, "numbers");
        q->setText(ascending, "is-ascending");
        return q;
    }
};

TEST_F(NumberOrderTest, PoppingInOrderScoresAndTheBubblesDriftApart) {
    NumberOrder* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->bubbles().size(), 4u);
    const auto& bubbles = screen->bubbles();
    // Compares each pair once: four bubbles give six distances.
    for (size_t i = 0; i < bubbles.size(); ++i)
        for (size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_GT(bubbles[i].node->getPosition().distance(bubbles[j].node->getPosition()), 100) << "placed apart";
    // Copied before the first pop, as it is compared with the recorded taps once the question is
    // over.
    const std::vector<std::string> order = screen->tapOrder();
    for (const std::string& text : order)
        pop(screen, text);
    EXPECT_EQ(screen->score(), 30);
    EXPECT_EQ(text(answer(screen), "correct"), "1");
    EXPECT_EQ(texts(answer(screen), "sequence"), order);
    frames(1.1f);
    EXPECT_EQ(screen->questionNo(), 2);
}

TEST_F(NumberOrderTest, AReplayedQuestionBringsItsOrderAndWordsCountAsTheirValues) {
    NumberOrder* screen = open(opponent({numbers({"three", "5", "-2", "8"}, "1")}).get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isAscending());
    // "three" sorts as 3, between -2 and 5, but keeps its written form in the order.
    EXPECT_EQ(screen->tapOrder(), (std::vector<std::string>{"-2", "three", "5", "8"}));
    pop(screen, "-2");
    // After -2 the order wants "three", so 5 is a miss. The wrong tap is still recorded, and the
    // question ends there without points.
    pop(screen, "5");
    EXPECT_EQ(text(answer(screen), "correct"), "0");
    EXPECT_EQ(texts(answer(screen), "sequence"), (std::vector<std::string>{"-2", "5"}));
    EXPECT_EQ(screen->score(), 0);
    // "three" would have been right a moment ago. The verdict is only 0.2 s old, so the tap must
    // leave the recorded sequence at two entries.
    pop(screen, "three");
    EXPECT_EQ(texts(answer(screen), "sequence").size(), 2u) << "taps in the pause are ignored";
}

TEST_F(NumberOrderTest, EveryThirdWrongAnswerOfTheRoundLowersTheLevel) {
    NumberOrder* screen = open();
    ASSERT_NE(screen, nullptr);
    // The wait stands after the loop: the next question, with an order of its own, must not arrive
    // while this one is still being popped.
    const auto answerRight = [&] {
        for (const std::string& t : screen->tapOrder())
            pop(screen, t);
        frames(1.1f);
    };
    const auto answerWrong = [&] {
        // The last bubble of the order is wrong as a first tap, so one pop is enough to lose the
        // question.
        pop(screen, screen->tapOrder().back());
        frames(1.1f);
    };
    // Four right answers bring the counter to 5, where the level is 1 and a question has five
    // bubbles instead of four.
    for (int i = 0; i < 4; ++i)
        answerRight();
    EXPECT_EQ(screen->scoreLevel(), 1);
    EXPECT_EQ(screen->bubbles().size(), 5u) << "counter 5 shows five bubbles";
    // Misses one and two, each followed by a right answer. The level must hold here, and the right
    // answers must not reset the count, or the third miss below would not lower it.
    answerWrong();
    answerRight();
    answerWrong();
    answerRight();
    EXPECT_EQ(screen->scoreLevel(), 1);
    answerWrong();
    EXPECT_EQ(screen->scoreLevel(), 0) << "the third miss of the round, with right answers between";
}

TEST_F(NumberOrderTest, TheHintIsRefusedInThePauseBeforeAnythingIsSpent) {
    NumberOrder* screen = open();
    ASSERT_NE(screen, nullptr);
    eng::MenuItem* hint = screen->powerUpMenu()->getChildByTag<eng::MenuItem>(Category::kHintButtonTag);
    // Starting with the second bubble of the order is a miss, which opens the pause in which the
    // hint is refused.
    pop(screen, screen->tapOrder()[1]);
    screen->powerUpSelected(hint);
    EXPECT_EQ(screen->usedPowerUps()[2], 0);
    EXPECT_EQ(screen->coinsToDeduct(), 0u);
    // Past the pause the same call with the same button goes through, so the refusal came from the
    // moment and not from the button.
    frames(1.1f);
    screen->powerUpSelected(hint);
    frames(0.1f);
    EXPECT_EQ(screen->usedPowerUps()[2], 1) << "the next question takes the hint";
}

TEST_F(NumberOrderTest, BubblesOnOneSpotPartWithoutLosingTheirPlace) {
    NumberOrder* screen = open();
    ASSERT_NE(screen, nullptr);
    // With all bubbles on one point the distance between any two is 0, and a direction found by
    // dividing by it would be 0/0, a NaN. Once in a position, a NaN stays through later sums, so
    // checking after a second of drifting is enough.
    for (const auto& b : screen->bubbles())
        b.node->setPosition({320, 500});
    frames(1);
    for (const auto& b : screen->bubbles()) {
        EXPECT_FALSE(std::isnan(b.node->getPosition().x));
        EXPECT_FALSE(std::isnan(b.node->getPosition().y));
    }
}

TEST_F(NumberOrderTest, AResumeAsksAnOpenQuestionAgainAndGoesOnAfterAJudgedOne) {
    NumberOrder* screen = open();
    ASSERT_NE(screen, nullptr);
    // Taken as a copy, because leave() gives up the screen it is read from.
    const BubblesQuestion first = screen->question();
    auto saved = screen->savedRoundRecord();
    leave();
    windows().resumeMissingNumberOrder(nullptr, saved.get(), nullptr, kTransitionOverlay);
    screen = running<NumberOrder>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->question().numbers, first.numbers);
    // The pause menu has to be closed before the bubbles are tapped.
    closePauseMenu(screen);
    for (const std::string& t : screen->tapOrder())
        pop(screen, t);
    EXPECT_EQ(screen->score(), 30);
    // Saved within the pause after the last pop: the question is judged but the next has not come
    // up. Resuming must go on to question 2 and keep the 30 points without adding them again.
    auto judged = screen->savedRoundRecord();
    leave();
    windows().resumeMissingNumberOrder(nullptr, judged.get(), nullptr, kTransitionOverlay);
    screen = running<NumberOrder>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->score(), 30);
}

}  // namespace

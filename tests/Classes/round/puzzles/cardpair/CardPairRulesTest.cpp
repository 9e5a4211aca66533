/*
 * Checks the card pair rules without a screen: what a deal may contain, which records are refused,
 * how an answer is judged and how the level follows the counter. Deals are generated over a range
 * of seeds and sent through a record and back. The level tests feed a RoundProgress through a
 * string of results, "r" for right and "w" for wrong, and look at the counter, level and streak
 * that come out.
 */
#include "round/puzzles/cardpair/CardPairRules.h"

#include <gtest/gtest.h>

#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/cardpair/CardPairQuestion.h"

using namespace puzzletest;

namespace {

::testing::AssertionResult isDeal(const CardPairQuestion& question, int complexity) {
    // Both tables are indexed by complexity, which must be 0 to 2. A deal lists one picture per
    // pair, so complexity 1 means three entries, six cards on the board, and two swaps.
    const size_t pairs[] = {2, 3, 4};
    const int swaps[] = {0, 2, 3};
    if (question.cards.size() != pairs[complexity]) return ::testing::AssertionFailure() << question.cards.size();
    if (question.swapCount != swaps[complexity]) return ::testing::AssertionFailure() << "swaps " << question.swapCount;
    std::set<int> pictures;
    // insert() reports false for a picture already in the set, so one condition covers the range
    // and repeats.
    for (const int id : question.cards)
        if (id < 1 || id > 25 || !pictures.insert(id).second) return ::testing::AssertionFailure() << "picture " << id;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CardPairRulesTest, EveryComplexityDealsDistinctPairsThatReadBack) {
    for (int complexity = 0; complexity <= 2; ++complexity)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            // A new engine for each seed lets a failure be repeated from the seed in its message
            // alone.
            std::mt19937 random{seed};
            const CardPairQuestion question = CardPairQuestion::generate(complexity, random);
            ASSERT_TRUE(isDeal(question, complexity)) << "complexity " << complexity << " seed " << seed;
            ASSERT_TRUE(readsBack(question)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(CardPairRules{}, question.toRecord(), random)) << "seed " << seed;
        }
}

TEST(CardPairRulesTest, RefusesDealsThatDoNotFitTheBoard) {
    // Covers a missing field, too few and too many pairs, a repeated picture, ids just outside 1
    // to 25, an id that is no number, and swap counts of 1 and -2.
    const char* cases[] = {
        R"({"cards": ["3", "17"]})",
        R"({"cardswapcount": "0"})",
        R"({"cards": ["3"], "cardswapcount": "0"})",
        R"({"cards": ["1", "2", "3", "4", "5", "6", "7"], "cardswapcount": "3"})",  // never finds a free cell
        R"({"cards": ["3", "3"], "cardswapcount": "0"})",
        R"({"cards": ["0", "17"], "cardswapcount": "0"})",
        R"({"cards": ["26", "17"], "cardswapcount": "0"})",
        R"({"cards": ["../3", "17"], "cardswapcount": "0"})",
        R"({"cards": ["3", "17"], "cardswapcount": "1"})",
        R"({"cards": ["3", "17"], "cardswapcount": "-2"})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(CardPairQuestion::fromRecord(record(text))) << text;
    EXPECT_TRUE(CardPairQuestion::fromRecord(record(R"({"cards": ["3", "17", "25"], "cardswapcount": "2"})")));
}

TEST(CardPairRulesTest, APairIsOnlyEverFound) {
    CardPairRules rules;
    const Json::Value question = record(R"({"cards": ["3", "17"], "cardswapcount": "0"})");
    std::mt19937 random{1};
    // A wrong pair does not end a question, so there is no wrong answer to give, and an empty
    // record is pending, not wrong.
    EXPECT_FALSE(rules.answer(question, false, random));
    EXPECT_EQ(rules.judge(question, record(R"({})")), Verdict::Pending);
    EXPECT_EQ(rules.judge(question, record(R"({"correct": "1"})")), Verdict::Right);
    // 10017 and 17 are the two cards of one pair: different numbers, same picture.
    EXPECT_EQ(CardPairQuestion::pictureOfCard(10017), 17);
    EXPECT_EQ(CardPairQuestion::pictureOfCard(17), 17);
}

TEST(CardPairRulesTest, TheLevelRisesAtCountersTwoAndFiveAndNeverFalls) {
    const CardPairRules rules;
    // One right answer takes the counter from 1 to 2, four take it to 5; those are the two steps
    // of the level.
    const RoundProgress one = play(rules, at(1), "r");
    EXPECT_EQ(one.scoreLevel, 1);
    EXPECT_EQ(CardPairQuestion::complexityForCounter(one.complexityCounter), 1);
    const RoundProgress four = play(rules, at(1), "rrrr");
    EXPECT_EQ(four.scoreLevel, 2);
    EXPECT_EQ(CardPairQuestion::complexityForCounter(four.complexityCounter), 2);
    // Goes on from the state with counter 5 and level 2: six misses clear the streak and leave the
    // rest alone.
    const RoundProgress missed = play(rules, four, "wwwwww");
    EXPECT_EQ(missed.scoreLevel, 2);
    EXPECT_EQ(missed.complexityCounter, 5);
    EXPECT_EQ(missed.streak, 0);

    // resume() works out the level from the counter: 5 gives level 2, and 2 gives level 1.
    RoundProgress resumed = at(5);
    rules.resume(resumed);
    EXPECT_EQ(resumed.scoreLevel, 2);
    resumed = at(2);
    rules.resume(resumed);
    EXPECT_EQ(resumed.scoreLevel, 1);
}

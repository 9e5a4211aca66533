/*
 * Checks the bubbles puzzle's rules from two sides: a sweep of generated questions over levels 0
 * to 3, and small hand-written cases. The sweep passes each question to helpers that work out
 * bubble values on their own, then through the shared record and judging checks. The other tests
 * pin down which records are refused, how words and negatives are ordered, how a record sets the
 * round's direction, and how misses move the counter and score level.
 */
#include "round/puzzles/bubbles/BubblesRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/bubbles/BubblesQuestion.h"

using namespace puzzletest;

namespace {

/// The value a player reads on a bubble.
std::optional<int> readValue(const std::string& text) {
    // "six" and "nine" are readable here, so the bar on 6 and 9 is applied to the value, whichever
    // way it is written.
    static const std::map<std::string, int> kWords{{"one", 1}, {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},
                                                   {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
    if (const auto word = kWords.find(text); word != kWords.end()) return word->second;
    size_t used = 0;
    const int value = std::stoi(text, &used);
    // stoi stops at the first character that is no digit, so a short count means trailing text.
    // Printing the value back catches other spellings: "04" reads as 4 but prints as "4".
    if (used != text.size() || std::to_string(value) != text) return std::nullopt;
    return value;
}

/// Distinct values of the level's range, none barred, no more negatives than the level allows.
::testing::AssertionResult isBubbleSet(const BubblesQuestion& question, int level) {
    // These three tables are indexed by level: level 2, for example, has six numbers from -100 to
    // 100, at most two of them negative.
    const size_t counts[] = {4, 5, 6, 7};
    const int tops[] = {10, 20, 100, 100};
    const int negatives[] = {0, 0, 2, 4};
    if (question.numbers.size() != counts[level]) return ::testing::AssertionFailure() << question.numbers.size();
    std::set<int> values;
    int negative = 0;
    for (const std::string& text : question.numbers) {
        const std::optional<int> value = readValue(text);
        // The missing value is tested first, since the later conditions dereference it. The set
        // holds values, not texts, so "3" beside "three" is a duplicate.
        if (!value || *value == 0 || std::abs(*value) > tops[level] || !values.insert(*value).second)
            return ::testing::AssertionFailure() << "number " << text;
        for (const int barred : {6, 9, 66, 69, 86, 96, 98, 99})
            if (std::abs(*value) == barred) return ::testing::AssertionFailure() << "barred " << text;
        negative += *value < 0;
    }
    if (negative > negatives[level]) return ::testing::AssertionFailure() << negative << " negatives";
    return ::testing::AssertionSuccess();
}

/// The right answer pops the bubbles in the round's order of their values.
::testing::AssertionResult popsInOrder(const Json::Value& sequence, bool ascending) {
    std::vector<int> values;
    for (const Json::Value& text : sequence)
        values.push_back(readValue(text.asString()).value_or(0));
    // A descending order is checked by reading from the back: 5, 3, 1, -2 becomes -2, 1, 3, 5.
    if (ascending ? !std::is_sorted(values.begin(), values.end()) : !std::is_sorted(values.rbegin(), values.rend()))
        return ::testing::AssertionFailure() << "out of order";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(BubblesRulesTest, EveryLevelGivesDistinctReadableNumbersThatReadBack) {
    int words = 0;
    for (int level = 0; level <= 3; ++level)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 random{seed};
            // Even seeds ascend and odd ones descend, so each level is swept in both directions.
            const bool ascending = seed % 2 == 0;
            const BubblesQuestion question = BubblesQuestion::generate(level, ascending, random);
            ASSERT_TRUE(isBubbleSet(question, level)) << "level " << level << " seed " << seed;
            ASSERT_TRUE(readsBack(question)) << "seed " << seed;
            BubblesRules rules{ascending};
            ASSERT_TRUE(answersJudged(rules, question.toRecord(), random)) << "seed " << seed;
            ASSERT_TRUE(popsInOrder((*rules.answer(question.toRecord(), true, random))["sequence"], ascending));
            // Digits and the minus sign come before 'a' in ASCII, so this finds numbers spelled as
            // words. Without the final count, a generator that never spelled one would still pass.
            words += std::any_of(question.numbers.begin(), question.numbers.end(),
                                 [](const std::string& text) { return text[0] >= 'a'; });
        }
    EXPECT_GT(words, 0);
}

TEST(BubblesRulesTest, RefusesNumbersThePuzzleNeverDraws) {
    const char* cases[] = {
        R"({"is-ascending": "1"})",
        R"({"numbers": ["1", "2", "3"]})",
        R"({"numbers": ["1", "2", "3", "4", "5", "7", "8", "10"]})",
        R"({"numbers": ["1", "2", "3", "three"]})",  // one value twice
        R"({"numbers": ["1", "2", "3", "6"]})",
        R"({"numbers": ["1", "2", "3", "-99"]})",
        R"({"numbers": ["1", "2", "3", "101"]})",
        R"({"numbers": ["1", "2", "3", "0"]})",
        R"({"numbers": ["1", "2", "3", "ten"]})",
        R"({"numbers": ["1", "2", "3", "04"]})",
        R"({"numbers": ["1", "2", "3", 4]})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(BubblesQuestion::fromRecord(record(text))) << text;
    // 5 and -5 differ in value and 100 is the top of the range, so both are allowed; the direction
    // may be absent.
    EXPECT_TRUE(BubblesQuestion::fromRecord(record(R"({"numbers": ["5", "-5", "seven", "100"]})")));
}

TEST(BubblesRulesTest, WordsOrderByTheirValue) {
    const BubblesQuestion question{{"three", "5", "-2", "one"}, true};
    EXPECT_EQ(question.tapOrder(true), (std::vector<std::string>{"-2", "one", "three", "5"}));
    // The argument decides the direction, even though this question was built as ascending.
    EXPECT_EQ(question.tapOrder(false), (std::vector<std::string>{"5", "three", "one", "-2"}));
    EXPECT_EQ(question.judge({"-2", "one"}, true), Verdict::Pending);
    EXPECT_EQ(question.judge({"-2", "one", "three", "5"}, true), Verdict::Right);
    EXPECT_EQ(question.judge({"-2", "-2"}, true), Verdict::Wrong);  // a bubble still popping
    EXPECT_EQ(question.judge({"5"}, true), Verdict::Wrong);
}

TEST(BubblesRulesTest, AReplayedQuestionSetsTheOrderForTheRestOfTheRound) {
    BubblesRules rules{true};
    const auto taken = rules.accept(record(R"({"numbers": ["1", "2", "3", "4"], "is-ascending": "0"})"));
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)["is-ascending"], "0");
    EXPECT_FALSE(rules.ascending());
    std::mt19937 random{4};
    EXPECT_EQ(rules.generate(at(1), random)["is-ascending"], "0");
    // A record that does not say takes the round's order.
    EXPECT_EQ((*rules.accept(record(R"({"numbers": ["1", "2", "3", "4"]})")))["is-ascending"], "0");
}

TEST(BubblesRulesTest, EveryThirdMissOfTheRoundLowersTheLevel) {
    const BubblesRules rules{true};
    // Right answers between the misses do not restart the count: the third miss still takes the
    // level from 2 to 1.
    const RoundProgress spread = play(rules, at(10, 2), "wrwrw");
    EXPECT_EQ(spread.scoreLevel, 1);
    EXPECT_EQ(spread.complexityCounter, 5);

    const RoundProgress dropped = play(rules, at(16, 2), "www");
    EXPECT_EQ(dropped.complexityCounter, 10);
    EXPECT_EQ(dropped.scoreLevel, 1);
    // Score level and question level part here: four right answers leave the score level at 1,
    // while the counter of 10 already stands for level 2.
    EXPECT_EQ(play(rules, dropped, "rrrr").scoreLevel, 1);
    EXPECT_EQ(BubblesQuestion::levelForCounter(dropped.complexityCounter), 2);

    // The progress starts with score level 0, so the 2 expected below comes from resume, not from
    // the input.
    RoundProgress resumed = at(12);
    rules.resume(resumed);
    EXPECT_EQ(resumed.scoreLevel, 2);
    EXPECT_EQ(play(rules, resumed, "r").score, 90);
}

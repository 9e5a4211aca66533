/*
 * Checks the card sequence rules without a screen: the rows they generate, the records they
 * refuse, the verdict on a list of picks, and the link between counter, level and row length.
 * Generated questions are tested over a range of seeds, sent through a record and back, and
 * answered. Progress is driven by strings of "r" and "w" from a given counter and level.
 */
#include "round/puzzles/cardsequence/CardSequenceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/cardsequence/CardSequenceQuestion.h"

using namespace puzzletest;

namespace {

/// The row is the first options in order, but for at most one entry that repeats another of the row.
::testing::AssertionResult isRowOfOptions(const CardSequenceQuestion& question, int complexity) {
    // Indexed by complexity, 0 to 2: complexity 1 offers seven pictures for a row of four.
    const size_t options[] = {4, 7, 8};
    const size_t row[] = {3, 4, 5};
    if (question.options.size() != options[complexity] || question.row.size() != row[complexity])
        return ::testing::AssertionFailure() << question.options.size() << " options, row of " << question.row.size();
    if (std::set<int>(question.options.begin(), question.options.end()).size() != question.options.size())
        return ::testing::AssertionFailure() << "an option twice";
    for (const int id : question.options)
        if (id < 1 || id > 25) return ::testing::AssertionFailure() << "picture " << id;
    int changed = 0;
    for (size_t i = 0; i < question.row.size(); ++i) {
        // An entry equal to the option at its own index is unchanged. With options 4, 9, 12, 20
        // and row 4, 4, 12 only entry 1 differs, and its 4 occurs twice in the row, as a copy
        // must.
        if (question.row[i] == question.options[i]) continue;
        ++changed;
        if (std::count(question.row.begin(), question.row.end(), question.row[i]) != 2)
            return ::testing::AssertionFailure() << "entry " << i << " is no repeat";
    }
    // One copied entry at most, so a row has no more than one picture twice.
    if (changed > 1) return ::testing::AssertionFailure() << changed << " entries changed";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CardSequenceRulesTest, EveryComplexityGivesARowOfItsOptionsThatReadsBack) {
    // Counts rows with a repeated picture over all three complexities, 3 * kSeeds rows in total.
    int repeats = 0;
    for (int complexity = 0; complexity <= 2; ++complexity)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 random{seed};
            const CardSequenceQuestion question = CardSequenceQuestion::generate(complexity, random);
            ASSERT_TRUE(isRowOfOptions(question, complexity)) << "complexity " << complexity << " seed " << seed;
            ASSERT_TRUE(readsBack(question)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(CardSequenceRules{}, question.toRecord(), random)) << "seed " << seed;
            repeats += std::set<int>(question.row.begin(), question.row.end()).size() < question.row.size();
        }
    // Half of the rows draw a repeat, which leaves the row unchanged when it copies an entry onto itself.
    EXPECT_GT(repeats, 3 * static_cast<int>(kSeeds) / 4);
    // The upper bound is half of all rows. If source and target are drawn evenly, a row of n
    // copies an entry onto itself once in n times, so about (2/3 + 3/4 + 4/5) / 2 = 1.1 * kSeeds
    // repeats are expected, between the two bounds.
    EXPECT_LT(repeats, 3 * static_cast<int>(kSeeds) / 2);
}

TEST(CardSequenceRulesTest, RefusesRowsThatCannotBeRebuilt) {
    // In order: no row, a number of options that no complexity has, a repeated option, a picture
    // not offered, a row too short, a row too long, and a picture above 25.
    const char* cases[] = {
        R"({"options": ["1", "2", "3", "4"]})",
        R"({"options": ["1", "2", "3", "4", "5"], "correctoptions": ["1", "2", "3"]})",
        R"({"options": ["1", "2", "3", "3"], "correctoptions": ["1", "2", "3"]})",
        R"({"options": ["1", "2", "3", "4"], "correctoptions": ["1", "2", "9"]})",  // not offered
        R"({"options": ["1", "2", "3", "4"], "correctoptions": ["1", "2"]})",
        R"({"options": ["1", "2", "3", "4"], "correctoptions": ["1", "2", "3", "4", "1", "2"]})",
        R"({"options": ["1", "2", "3", "40"], "correctoptions": ["1", "2", "3"]})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(CardSequenceQuestion::fromRecord(record(text))) << text;
}

TEST(CardSequenceRulesTest, ARepeatedPictureIsPickedTwiceAndAWrongPickEndsTheRow) {
    // The options come first, then the row. Each pick is compared with the entry at its place: a
    // correct start is pending, and 9 in second place is wrong because the row has 4 there again.
    const CardSequenceQuestion question{{4, 9, 12, 20}, {4, 4, 12}};
    EXPECT_EQ(question.judge({4}), Verdict::Pending);
    EXPECT_EQ(question.judge({4, 4, 12}), Verdict::Right);
    EXPECT_EQ(question.judge({4, 9}), Verdict::Wrong);
    EXPECT_EQ(question.judge({9}), Verdict::Wrong);
    const CardSequenceRules rules;
    // The same verdict through records, where the picks are texts.
    EXPECT_EQ(rules.judge(question.toRecord(), record(R"({"sequence": ["9"], "correct": "0"})")), Verdict::Wrong);
}

TEST(CardSequenceRulesTest, TheLevelLeadsTheRowLengthByOneCount) {
    const CardSequenceRules rules;
    // 9 plus 16 right answers is 25. The level is 2 there already, while the row stays at
    // complexity 1 until the counter reaches 26.
    const RoundProgress at25 = play(rules, at(9, 1), std::string(16, 'r'));
    EXPECT_EQ(at25.complexityCounter, 25);
    EXPECT_EQ(at25.scoreLevel, 2);
    EXPECT_EQ(CardSequenceQuestion::complexityForCounter(25), 1);
    EXPECT_EQ(CardSequenceQuestion::complexityForCounter(26), 2);

    // Three misses drop a level and set the counter back: from 30 at level 2 to 9, from 12 at
    // level 1 to 1. At level 0 there is nothing to drop to, so 5 stays.
    EXPECT_EQ(play(rules, at(30, 2), "www").complexityCounter, 9);
    EXPECT_EQ(play(rules, at(12, 1), "www").complexityCounter, 1);
    EXPECT_EQ(play(rules, at(5), "www").complexityCounter, 5);
    // A resumed round must reach the level that playing up to the same counter gives.
    RoundProgress resumed = at(25);
    rules.resume(resumed);
    EXPECT_EQ(resumed.scoreLevel, 2);
}

/*
 * Checks the picture puzzle's rules: how questions are made, how records are refused, how tried
 * pieces are judged and how misses lower the level. Generated questions pass through isCutOut()
 * for their shape, then through helpers from PuzzleTestSupport.h that take the question, or its
 * record together with a PictureRules. The random engines are seeded with fixed values, so a
 * failing seed can be run again.
 */
#include "round/puzzles/picture/PictureRules.h"

#include <gtest/gtest.h>

#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/picture/PictureQuestion.h"
#include "round/puzzles/picture/PuzzleGenerator.h"

using namespace puzzletest;

namespace {

::testing::AssertionResult isCutOut(const PictureQuestion& question, int complexity) {
    // Both tables are indexed by complexity 0 to 2, so complexity 1 needs two holes and four
    // decoys. Another value would read past their ends.
    const size_t holes[] = {1, 2, 3};
    const size_t decoys[] = {3, 4, 4};
    if (question.holes.size() != holes[complexity] || question.decoys.size() != decoys[complexity])
        return ::testing::AssertionFailure() << question.holes.size() << " holes, " << question.decoys.size();
    // One set takes holes and decoys together, so a cell that is both a hole and a decoy fails
    // just like a repeat within one group.
    std::set<int> cells;
    for (const std::vector<int>* group : {&question.holes, &question.decoys})
        for (const int cell : *group)
            if (cell < 0 || cell > 24 || !cells.insert(cell).second)
                return ::testing::AssertionFailure() << "cell " << cell;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PictureRulesTest, EveryComplexityCutsDistinctCellsThatReadBack) {
    for (int complexity = 0; complexity <= 2; ++complexity)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 random{seed};
            // The picture id stays within 1 to 34: seed 0 gives 1, seed 33 gives 34, and seed 34
            // starts again at 1.
            const PictureQuestion question =
                PictureQuestion::generate(complexity, 1 + static_cast<int>(seed % 34), random);
            ASSERT_TRUE(isCutOut(question, complexity)) << "complexity " << complexity << " seed " << seed;
            ASSERT_TRUE(readsBack(question)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(PictureRules{random}, question.toRecord(), random)) << "seed " << seed;
        }
}

TEST(PictureRulesTest, PicturesRunUpwardFromARandomStartAndWrap) {
    std::mt19937 random{9};
    PuzzleGenerator generator;
    generator.generatePuzzles(random);
    // The start is random, so the first number is taken as it comes and the following ones are
    // checked against it. Forty steps pass the wrap from 34 to 1 at least once from any start.
    int previous = generator.getNextPuzzle();
    for (int i = 0; i < 40; ++i) {
        const int next = generator.getNextPuzzle();
        EXPECT_EQ(next, previous == 34 ? 1 : previous + 1);
        previous = next;
    }
}

TEST(PictureRulesTest, RefusesPiecesOutsideThePicture) {
    // In order: no picture id, an id above 34, an id that is not a plain number, a cell above 24,
    // a cell in both groups, one hole with four decoys, no hole, and four holes.
    const char* cases[] = {
        R"({"correct_options": ["1"], "incorrect_options": ["2", "3", "4"]})",
        R"({"puzzle_id": "35", "correct_options": ["1"], "incorrect_options": ["2", "3", "4"]})",
        R"({"puzzle_id": "../1", "correct_options": ["1"], "incorrect_options": ["2", "3", "4"]})",
        R"({"puzzle_id": "1", "correct_options": ["25"], "incorrect_options": ["2", "3", "4"]})",
        R"({"puzzle_id": "1", "correct_options": ["1"], "incorrect_options": ["1", "3", "4"]})",
        R"({"puzzle_id": "1", "correct_options": ["1"], "incorrect_options": ["2", "3", "4", "5"]})",
        R"({"puzzle_id": "1", "correct_options": [], "incorrect_options": ["2", "3", "4"]})",
        R"({"puzzle_id": "1", "correct_options": ["1", "5", "6", "7"], "incorrect_options": ["2", "3", "4", "8"]})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(PictureQuestion::fromRecord(record(text))) << text;
}

TEST(PictureRulesTest, HolesFillInAnyOrderAndADecoyEndsTheQuestion) {
    const PictureQuestion question{7, {3, 11}, {0, 1, 2, 4}};
    EXPECT_EQ(question.judge({11}), Verdict::Pending);
    EXPECT_EQ(question.judge({11, 3}), Verdict::Right);
    EXPECT_EQ(question.judge({3, 11}), Verdict::Right);
    EXPECT_EQ(question.judge({3, 2}), Verdict::Wrong);
    // As many picks as there are holes is not enough: the same hole twice is wrong, not pending.
    EXPECT_EQ(question.judge({3, 3}), Verdict::Wrong);
}

TEST(PictureRulesTest, TheThirdMissInARunLowersTheLevelAndStartsANewRun) {
    std::mt19937 random{2};
    const PictureRules rules{random};
    const RoundProgress dropped = play(rules, at(8, 1), "www");
    EXPECT_EQ(dropped.scoreLevel, 0);
    EXPECT_EQ(dropped.complexityCounter, 1);
    EXPECT_EQ(dropped.wrongStreak, 0);
    // A fall from level 2 puts the counter at 5 and one from level 1 puts it at 1, not back by a
    // fixed amount.
    EXPECT_EQ(play(rules, at(12, 2), "www").complexityCounter, 5);
    EXPECT_EQ(play(rules, at(3), "www").wrongStreak, 3);  // nothing to lower: the run goes on
    EXPECT_EQ(play(rules, at(1), "rrrr").scoreLevel, 1);
    EXPECT_EQ(play(rules, at(1), "rrrrrrrrrr").scoreLevel, 2);
}

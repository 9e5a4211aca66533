/*
 * Checks the path puzzle without a screen: generated paths, the records it accepts, the verdict on
 * a trace, and how level and length follow the counter. isWalk tests generated cells with its own
 * grid arithmetic, so it does not lean on PathQuestion's idea of a neighbour. Records are read
 * through fromRecord, and traces are judged both directly on the question and through PathRules on
 * records. The last test plays strings of right and wrong answers from a chosen start.
 */
#include "round/puzzles/path/PathRules.h"

#include <gtest/gtest.h>

#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/path/PathQuestion.h"

using namespace puzzletest;

namespace {

/// A path of the given length: cells 0-15, none twice, each step to a straight or diagonal neighbour.
::testing::AssertionResult isWalk(const std::vector<int>& cells, size_t length) {
    if (cells.size() != length) return ::testing::AssertionFailure() << cells.size() << " cells";
    std::set<int> seen;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cell = cells[i];
        // insert reports false for a cell already in the set, so a repeat is refused in the same
        // test as a cell outside 0 to 15.
        if (cell < 0 || cell > 15 || !seen.insert(cell).second) return ::testing::AssertionFailure() << "cell " << cell;
        if (i == 0) continue;
        // Row is cell / 4 and column is cell % 4. Cells 7 and 8 follow each other in number but
        // lie three columns apart, so that step is a jump. A difference of 0 in both cannot occur,
        // as repeats are refused above.
        const int rows = std::abs(cell / 4 - cells[i - 1] / 4);
        const int columns = std::abs(cell % 4 - cells[i - 1] % 4);
        if (rows > 1 || columns > 1) return ::testing::AssertionFailure() << "jump to " << cell;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PathRulesTest, EveryLengthGivesAWalkThatReadsBack) {
    // Covers both end lengths, and each length with the same seeds.
    for (int length = PathQuestion::kShortest; length <= PathQuestion::kLongest; ++length)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 random{seed};
            const PathQuestion question = PathQuestion::generate(length, random);
            ASSERT_TRUE(isWalk(question.cells, static_cast<size_t>(length))) << "length " << length << " seed " << seed;
            ASSERT_TRUE(readsBack(question)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(PathRules{}, question.toRecord(), random)) << "seed " << seed;
        }
}

TEST(PathRulesTest, RefusesPathsThatCannotBeTraced) {
    // Most lists differ from the playable 0, 1, 2, 3, 7 in one place. "07" and 7.5 come close to
    // that last cell and are refused for how they are written.
    const char* cases[] = {
        R"({})",
        R"({"path": "0"})",
        R"({"path": ["0", "1", "2", "3"]})",                                      // too short
        R"({"path": ["0", "1", "2", "3", "7", "6", "5", "4", "8", "9", "10"]})",  // too long
        R"({"path": ["0", "1", "2", "3", "16"]})",                                // off the grid
        R"({"path": ["-1", "0", "1", "2", "3"]})",
        R"({"path": ["0", "1", "2", "3", "2"]})",   // twice
        R"({"path": ["0", "1", "2", "3", "15"]})",  // not a neighbour
        R"({"path": ["0", "1", "2", "3", "x"]})",
        R"({"path": ["0", "1", "2", "3", "07"]})",
        R"({"path": ["0", "1", "2", "3", 7.5]})",
        R"(["0", "1", "2", "3", "7"])",
    };
    for (const char* text : cases)
        EXPECT_FALSE(PathQuestion::fromRecord(record(text))) << text;
    // A device that wrote numbers rather than texts still plays.
    const auto numbers = PathQuestion::fromRecord(record(R"({"path": [0, 1, 2, 3, 7]})"));
    // Stops the test here if the record was refused, since the next line reads through the
    // optional.
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->cells, (std::vector<int>{0, 1, 2, 3, 7}));
}

TEST(PathRulesTest, ATraceIsWrongAtItsFirstWrongCell) {
    const PathQuestion path{{0, 5, 10, 15, 14}};
    EXPECT_EQ(path.judge({}), Verdict::Pending);
    // A correct beginning stays pending until the last cell is reached.
    EXPECT_EQ(path.judge({0, 5}), Verdict::Pending);
    EXPECT_EQ(path.judge({0, 5, 10, 15, 14}), Verdict::Right);
    EXPECT_EQ(path.judge({0, 5, 0}), Verdict::Wrong);  // touched twice
    // Cell 5 is on the path but not its first cell: the order counts, not just which cells are
    // touched.
    EXPECT_EQ(path.judge({5}), Verdict::Wrong);
    // A sixth cell turns a finished trace wrong.
    EXPECT_EQ(path.judge({0, 5, 10, 15, 14, 13}), Verdict::Wrong);

    const PathRules rules;
    const Json::Value question = path.toRecord();
    EXPECT_EQ(rules.judge(question, record(R"({})")), Verdict::Pending);
    // The first two cells match; 11 stands where the path has 10.
    EXPECT_EQ(rules.judge(question, record(R"({"nodes_tried": ["0", "5", "11"], "correct": "0"})")), Verdict::Wrong);
    EXPECT_EQ(rules.judge(question, record(R"({"nodes_tried": ["0", "5"]})")), Verdict::Pending) << "still tracing";
    EXPECT_EQ(rules.judge(question, record(R"({"nodes_tried": ["0", "5"], "correct": "0"})")), Verdict::Wrong)
        << "the finger lifted short of the end, as the screen scores it";
    EXPECT_EQ(rules.judge(question, record(R"({"nodes_tried": ["0", "5", "10", "15", "14"], "correct": "1"})")),
              Verdict::Right);
}

TEST(PathRulesTest, LevelsFollowTheCounterAndFallAtTheThirdMissOfARun) {
    const PathRules rules;
    struct Case {
        RoundProgress start;
        const char* answers;
        int counter;
        int level;
    };
    // The third miss in a row drops the counter to where the next shorter length begins: 16 falls
    // to 11, 20 to 15, 12 to 7, 8 to 3 and 5 to 1. A fourth miss does not drop it again. In
    // "wwrwww" the right answer ends the first run and raises 16 to 17, and the three misses after
    // it lead to 11.
    const Case cases[] = {
        {at(1), "rr", 3, 1},        {at(1), "rrrrrrrrrr", 11, 2}, {at(16, 2), "www", 11, 2},
        {at(16, 2), "wwww", 11, 2}, {at(20, 2), "www", 15, 2},    {at(12, 1), "www", 7, 1},
        {at(8, 1), "www", 3, 1},    {at(5, 1), "www", 1, 0},      {at(16, 2), "wwrwww", 11, 2},
    };
    for (const Case& c : cases) {
        const RoundProgress end = play(rules, c.start, c.answers);
        EXPECT_EQ(end.complexityCounter, c.counter) << c.answers << " from " << c.start.complexityCounter;
        EXPECT_EQ(end.scoreLevel, c.level) << c.answers << " from " << c.start.complexityCounter;
    }
    // The level changes after the points: the second right answer still earns 30; the third question is longer.
    const RoundProgress two = play(rules, at(1), "rr");
    EXPECT_EQ(two.score, 60);
    EXPECT_EQ(PathQuestion::getGridComplexityCount(two.complexityCounter), 6);
    // 60 points from the first two answers, 60 for the third at the higher level, and the bonus
    // for a streak of three.
    EXPECT_EQ(play(rules, two, "r").score, 60 + 60 + RoundProgress::streakBonus(3));

    // Lists the counters where the length grows by one, 3, 7, 11, 15 and 19, with some values
    // between them. Counter 40 shows that the length stops at 10.
    const int lengths[][2] = {{1, 5}, {2, 5}, {3, 6}, {6, 6}, {7, 7}, {11, 8}, {15, 9}, {18, 9}, {19, 10}, {40, 10}};
    for (const auto& [counter, length] : lengths)
        EXPECT_EQ(PathQuestion::getGridComplexityCount(counter), length) << counter;
}

/*
 * Checks generated maths equations and the level rules that choose their difficulty. isEquation
 * judges a generated token list with arithmetic kept apart from the production code, then compares
 * shape and ranges with the difficulty; holds must accept the same list. Handwritten lists show
 * what holds refuses. The last two tests play strings of right ("r") and wrong ("w") answers
 * through the rules, pass one RoundProgress on to the next play, and follow its counter, level and
 * points.
 */
#include "round/puzzles/maths/MathEquation.h"

#include <gtest/gtest.h>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "Classes/round/puzzles/maths/MathTestSupport.h"
#include "round/puzzles/maths/MathRules.h"
#include "round/puzzles/maths/MissingAnswerRules.h"

using namespace puzzletest;

namespace {

int number(const std::string& token) { return std::stoi(token); }

/// A true equation of the difficulty's shape and ranges, which none of the guards would have drawn again.
::testing::AssertionResult isEquation(const std::vector<std::string>& t, MathDifficulty difficulty) {
    // This comes first because it also turns away an empty list and number tokens that do not
    // parse, so t.back() has an element and number() gets text that has already been read as a
    // number.
    if (!isTrue(t)) return ::testing::AssertionFailure() << "false";
    const int result = number(t.back());
    if (result < 1 || result > 89) return ::testing::AssertionFailure() << "result " << result;
    if (difficulty == MathDifficulty::Hard) {
        // In "( a op b ) op k r" index 2 is the inner operator and index 5 the outer one; isTrue
        // has already checked the brackets at 0 and 4.
        if (t.size() != 8 || (t[2] != "+" && t[2] != "-") || (t[5] != "x" && t[5] != "/"))
            return ::testing::AssertionFailure() << "hard shape";
        return ::testing::AssertionSuccess();
    }
    if (t.size() != 4) return ::testing::AssertionFailure() << "shape";
    const int a = number(t[0]);
    const int b = number(t[2]);
    const bool easy = difficulty == MathDifficulty::Easy;
    // Easy excludes just 2 + 2, whose result 4 is also that of 2 x 2; medium needs a first number
    // from 10 to 60 and a result of at least 20.
    if (t[1] == "+" && (easy ? a == 2 && b == 2 : a < 10 || a > 60 || result < 20))
        return ::testing::AssertionFailure() << "sum";
    if (t[1] == "-" && (easy ? a == 5 && b == 4 : a < 30 || b < 10 || result < 11))
        return ::testing::AssertionFailure() << "difference";
    if (t[1] == "x" && (easy ? a == 2 && b == 2 : a < 3 || a > 8 || b < 2 || b > 11))
        return ::testing::AssertionFailure() << "product";
    // The quotient may not be one more than the divisor: 12 / 3 = 4 is refused, 15 / 3 = 5 passes.
    if (t[1] == "/" && (result == b + 1 || b < 3 || b > (easy ? 9 : 8)))
        return ::testing::AssertionFailure() << "quotient";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(MathEquationTest, EveryDifficultyGivesTrueEquationsThatNoGuardRefuses) {
    for (const MathDifficulty difficulty : {MathDifficulty::Easy, MathDifficulty::Medium, MathDifficulty::Hard})
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            // A fresh generator for each seed lets a failure be repeated from the seed in its
            // message alone.
            std::mt19937 random{seed};
            const MathEquation equation = MathEquation::generate(difficulty, random);
            ASSERT_TRUE(isEquation(equation.tokens, difficulty))
                << static_cast<int>(difficulty) << " seed " << seed << ": " << equation.tokens[0] << equation.tokens[1];
            ASSERT_TRUE(MathEquation::holds(equation.tokens)) << "seed " << seed;
        }
}

TEST(MathEquationTest, HoldsOnlyForWholeStepsOfTheTwoShapes) {
    // Several of these are true in plain arithmetic and still refused: 3 - 3 = 0 and 45 + 45 = 90
    // for their results, 03 and -3 for how the number is written. 5 / 4 is 1.25, so a result of 1
    // would need rounding.
    const std::vector<std::string> cases[] = {
        {"5", "/", "4", "1"},
        {"3", "-", "3", "0"},
        {"3", "+", "4", "8"},
        {"03", "+", "4", "7"},
        {"3", "+", "4"},
        {"3", "+", "4", "7", "7"},
        {"(", "3", "+", "4", "(", "x", "2", "14"},
        {"45", "+", "45", "90"},
        {"-3", "+", "10", "7"},
    };
    // The message reads tokens[2], so a list added above needs at least three tokens.
    for (const auto& tokens : cases)
        EXPECT_FALSE(MathEquation::holds(tokens)) << tokens[0] << tokens[1] << tokens[2];
    EXPECT_TRUE(MathEquation::holds({"(", "3", "+", "4", ")", "x", "2", "14"}));
    EXPECT_TRUE(MathEquation::holds({"12", "/", "4", "3"}));
    EXPECT_FALSE(MathEquation::isOp("("));
    EXPECT_EQ(MathEquation::getTagForOp('('), 0);
    EXPECT_EQ(MathEquation::getTagForOp('x'), 3);
}

TEST(MathEquationTest, TheLevelRisesTwiceAndNeverAboveTwo) {
    const MissingAnswerRules rules;
    // Each right answer adds one to the counter: four take it from 1 to 5, where medium starts,
    // and seventeen take it to 18, where hard starts.
    const RoundProgress four = play(rules, at(1), "rrrr");
    EXPECT_EQ(four.scoreLevel, 1);
    EXPECT_EQ(MathEquation::difficultyForCounter(four.complexityCounter), MathDifficulty::Medium);
    const RoundProgress seventeen = play(rules, at(1), std::string(17, 'r'));
    EXPECT_EQ(seventeen.scoreLevel, 2);
    EXPECT_EQ(MathEquation::difficultyForCounter(seventeen.complexityCounter), MathDifficulty::Hard);

    // From hard, three misses go back to easy; the level comes back with the next right answer and stays at 2.
    const RoundProgress dropped = play(rules, at(20, 2), "www");
    EXPECT_EQ(dropped.scoreLevel, 1);
    EXPECT_EQ(dropped.complexityCounter, 4);
    const RoundProgress back = play(rules, dropped, "r");
    EXPECT_EQ(back.scoreLevel, 2);
    EXPECT_EQ(MathEquation::difficultyForCounter(back.complexityCounter), MathDifficulty::Medium);
    const RoundProgress again = play(rules, back, std::string(13, 'r'));
    EXPECT_EQ(again.complexityCounter, 18);
    EXPECT_EQ(again.scoreLevel, 2);
    RoundProgress noStreak = again;
    // With the streak cleared, the difference in score is the plain 30 points of a right answer at
    // level 2.
    noStreak.streak = 0;
    EXPECT_EQ(play(rules, noStreak, "r").score - noStreak.score, 30);

    // Three misses in a row lower the counter by difficulty: 20 falls to 4, 10 falls to 1, and 3,
    // already easy, stays.
    EXPECT_EQ(play(rules, at(3), "www").complexityCounter, 3);
    EXPECT_EQ(play(rules, at(10, 1), "www").complexityCounter, 1);
}

TEST(MathEquationTest, EveryMathsPuzzleRebuildsTheLevelOnResume) {
    for (const int sub : {7, 8, 9}) {
        std::mt19937 random{1};
        const auto rules = PuzzleRules::forRound(sub, random);
        // Both sides of the step to level 2 are listed, 17 and 18, because resume works the level
        // out from the counter.
        const int table[][2] = {{3, 0}, {5, 1}, {17, 1}, {18, 2}};
        for (const auto& [counter, level] : table) {
            RoundProgress resumed = at(counter);
            rules->resume(resumed);
            EXPECT_EQ(resumed.scoreLevel, level) << sub << " at " << counter;
        }
        // Counter 10 resumes at level 1, so the next right answer earns 20; without the rebuilt
        // level it would be scored at another level's points.
        RoundProgress resumed = at(10);
        rules->resume(resumed);
        EXPECT_EQ(play(*rules, resumed, "r").score, 20) << sub;
    }
}

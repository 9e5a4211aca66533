// The three maths puzzles' questions: the missing answer, the missing operator and the answer options.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "Classes/round/puzzles/maths/MathTestSupport.h"
#include "round/puzzles/maths/AnswerOptionQuestion.h"
#include "round/puzzles/maths/AnswerOptionRules.h"
#include "round/puzzles/maths/MissingAnswerQuestion.h"
#include "round/puzzles/maths/MissingAnswerRules.h"
#include "round/puzzles/maths/MissingOpQuestion.h"
#include "round/puzzles/maths/MissingOpRules.h"

using namespace puzzletest;

namespace {

constexpr MathDifficulty kDifficulties[] = {MathDifficulty::Easy, MathDifficulty::Medium, MathDifficulty::Hard};
// The order matches the operator tags as far as the tests use them: "+" is tag 1 and "x" is tag 3.
const std::string kOps[] = {"+", "-", "x", "/"};

::testing::AssertionResult resultIsMissing(const std::vector<std::string>& equation, const std::string& answer) {
    // The count matters because filled() replaces every "_": with two gaps the answer would land
    // in both. The test for an empty list must stay in front of back().
    if (equation.empty() || equation.back() != "_" || std::count(equation.begin(), equation.end(), "_") != 1)
        return ::testing::AssertionFailure() << "no gap for the result";
    if (!isTrue(filled(equation, answer))) return ::testing::AssertionFailure() << "false with " << answer;
    return ::testing::AssertionSuccess();
}

/// Exactly one operator makes the equation true, and it is the answer.
::testing::AssertionResult onlyTheAnswerFits(const MissingOpQuestion& question) {
    const auto gap = std::find(question.equation.begin(), question.equation.end(), "_");
    // A gap in last place stands for the result, not for an operator, so it is refused here.
    if (gap == question.equation.end() || gap + 1 == question.equation.end())
        return ::testing::AssertionFailure() << "no gap for an operator";
    for (const std::string& op : kOps)
        if (isTrue(filled(question.equation, op)) != (op == question.answer))
            return ::testing::AssertionFailure() << op << " against the answer " << question.answer;
    return ::testing::AssertionSuccess();
}

/// Four positive options of which exactly one is the true result.
::testing::AssertionResult oneOptionIsTheResult(const AnswerOptionQuestion& question) {
    // The second call is there to hand on the message of the failed check.
    if (!resultIsMissing(question.equation, question.answer))
        return resultIsMissing(question.equation, question.answer);
    if (question.options.size() != 4) return ::testing::AssertionFailure() << question.options.size() << " options";
    int right = 0;
    for (const std::string& option : question.options) {
        if (std::stoi(option) < 1) return ::testing::AssertionFailure() << "option " << option;
        // Adds 1 for an option that makes the equation true. The right number listed twice counts
        // 2 and fails below, while two equal wrong options add nothing and pass.
        right += isTrue(filled(question.equation, option));
    }
    if (right != 1) return ::testing::AssertionFailure() << right << " right options";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(MathPuzzlesTest, EveryDifficultyAsksQuestionsWithTheirAnswersThatReadBack) {
    const MissingAnswerRules missingAnswer;
    const MissingOpRules missingOp;
    const AnswerOptionRules answerOption;
    for (const MathDifficulty difficulty : kDifficulties)
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            // One generator serves all three puzzles in turn, so the operator and option questions
            // of a seed depend on how many numbers the steps before them drew. Changing the order
            // of the blocks changes the questions a seed stands for.
            std::mt19937 random{seed};
            const MissingAnswerQuestion typed = MissingAnswerQuestion::generate(difficulty, random);
            // The question itself is checked before its record, so a failure points at generation
            // rather than at reading or judging.
            ASSERT_TRUE(resultIsMissing(typed.equation, typed.answer)) << "seed " << seed;
            ASSERT_TRUE(readsBack(typed)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(missingAnswer, typed.toRecord(), random)) << "seed " << seed;

            const MissingOpQuestion op = MissingOpQuestion::generate(difficulty, random);
            ASSERT_TRUE(onlyTheAnswerFits(op)) << "seed " << seed;
            ASSERT_TRUE(readsBack(op)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(missingOp, op.toRecord(), random)) << "seed " << seed;

            const AnswerOptionQuestion options = AnswerOptionQuestion::generate(difficulty, random);
            ASSERT_TRUE(oneOptionIsTheResult(options)) << "seed " << seed;
            ASSERT_TRUE(readsBack(options)) << "seed " << seed;
            ASSERT_TRUE(answersJudged(answerOption, options.toRecord(), random)) << "seed " << seed;
        }
}

TEST(MathPuzzlesTest, AHardGapMissesEitherOperatorButNeverOneThatTwoWouldFill) {
    int inner = 0;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random{seed};
        const MissingOpQuestion question = MissingOpQuestion::generate(MathDifficulty::Hard, random);
        // Index 2 is the operator inside the brackets; otherwise the gap is the outer one at index
        // 5.
        inner += question.equation[2] == "_";
    }
    // The count is out of kSeeds, so these bounds have to move with it if kSeeds changes.
    EXPECT_GT(inner, 4500);
    EXPECT_LT(inner, 5500);
    // (2 + 2) x 5: "x" fills the gap as well, so the record is not played.
    EXPECT_FALSE(MissingOpQuestion::fromRecord(
        record(R"j({"equation": ["(", "2", "_", "2", ")", "x", "5", "20"], "answer": "+"})j")));
    // Here the gap is the outer operator and one operator fits: 4 x 5 is 20, while 4 + 5 is 9, 4 -
    // 5 is -1 and 4 / 5 is 0.8.
    EXPECT_TRUE(MissingOpQuestion::fromRecord(
        record(R"j({"equation": ["(", "2", "+", "2", ")", "_", "5", "20"], "answer": "x"})j")));
}

TEST(MathPuzzlesTest, RefusesEquationsThatDoNotHold) {
    // In order: no answer, a false sum, a gap in place of an operand, an answer with a leading
    // zero, two gaps, and an equation that is a text instead of a list. "07" equals 7 as a number,
    // so it is the spelling that is refused.
    const char* missingAnswer[] = {
        R"({"equation": ["3", "+", "4", "_"]})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "8"})",
        R"({"equation": ["3", "+", "_", "7"], "answer": "4"})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "07"})",
        R"({"equation": ["3", "+", "4", "_", "_"], "answer": "7"})",
        R"({"equation": "3+4=_", "answer": "7"})",
    };
    for (const char* text : missingAnswer)
        EXPECT_FALSE(MissingAnswerQuestion::fromRecord(record(text))) << text;
    // 3 x 4 is 12 and not 7, "++" is no operator, and the last gap stands where the result
    // belongs.
    const char* missingOp[] = {
        R"({"equation": ["3", "_", "4", "7"], "answer": "x"})",
        R"({"equation": ["3", "_", "4", "7"], "answer": "++"})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "7"})",
    };
    for (const char* text : missingOp)
        EXPECT_FALSE(MissingOpQuestion::fromRecord(record(text))) << text;
    // The true result is 7. The records have no options, three options, four without a 7, two 7s,
    // and an option below 1.
    const char* answerOption[] = {
        R"({"equation": ["3", "+", "4", "_"], "answer": "7"})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "7", "options": ["5", "9", "8"]})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "7", "options": ["5", "9", "8", "6"]})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "7", "options": ["7", "9", "7", "6"]})",
        R"({"equation": ["3", "+", "4", "_"], "answer": "7", "options": ["0", "9", "7", "6"]})",
    };
    for (const char* text : answerOption)
        EXPECT_FALSE(AnswerOptionQuestion::fromRecord(record(text))) << text;
    // Equal wrong options are the puzzle's own.
    EXPECT_TRUE(AnswerOptionQuestion::fromRecord(
        record(R"({"equation": ["3", "+", "4", "_"], "answer": "7", "options": ["5", "9", "5", "7"]})")));
}

TEST(MathPuzzlesTest, TypedDigitsAreJudgedOnceAsLongAsTheAnswer) {
    // The answer has two digits, so one typed digit leaves the verdict open and the second settles
    // it, right or wrong.
    const MissingAnswerQuestion twelve{{"3", "x", "4", "_"}, "12"};
    EXPECT_EQ(twelve.judge("1"), Verdict::Pending);
    EXPECT_EQ(twelve.judge("12"), Verdict::Right);
    EXPECT_EQ(twelve.judge("34"), Verdict::Wrong);
    const MissingAnswerQuestion five{{"3", "+", "2", "_"}, "5"};
    // With a one-digit answer the first digit typed is already judged.
    EXPECT_EQ(five.judge("0"), Verdict::Wrong);
    // The operator puzzle judges the tag of the tapped operator, not its text: 3 stands for "x".
    EXPECT_EQ(MissingOpQuestion({{"3", "_", "4", "12"}, "x"}).judge(3), Verdict::Right);
    EXPECT_EQ(MissingOpQuestion({{"3", "_", "4", "12"}, "x"}).judge(2), Verdict::Wrong);

    const MissingAnswerRules rules;
    // Text longer than the answer is wrong even though "1234" begins with "12"; a record without a
    // selection is still pending.
    EXPECT_EQ(rules.judge(twelve.toRecord(), record(R"({"selectedOption": "1234"})")), Verdict::Wrong);
    EXPECT_EQ(rules.judge(twelve.toRecord(), record(R"({})")), Verdict::Pending);
}

TEST(MathPuzzlesTest, WrongOptionsFollowTheOperatorsRule) {
    // Unshuffled: the three wrong options, then the answer.
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random{seed};
        // Walks through the results 1 to 89 and starts again: seed 0 gives 1, seed 88 gives 89,
        // seed 89 gives 1.
        const int answer = 1 + static_cast<int>(seed % 89);
        for (const int tag : {1, 2, 3, 4}) {
            for (const bool easy : {true, false}) {
                if (!easy && (tag == 1 || tag == 2) && answer < 3) continue;  // medium sums and differences are larger
                const std::vector<int> options = easy ? AnswerOptionQuestion::getEasyAnswers(tag, answer, random)
                                                      : AnswerOptionQuestion::getMediumAnswers(tag, answer, random);
                ASSERT_EQ(options.size(), 4u);
                ASSERT_EQ(options[3], answer);
                // The second option is the wrong one above the answer, at least 2 and at most
                // maxUp away. With tag 4 and the answer 20 it lies from 22 to 25.
                const int up = options[1] - answer;
                const int maxUp = tag == 3 ? 10 : tag == 4 ? 5 : 10;
                ASSERT_TRUE(up >= 2 && up <= maxUp) << "tag " << tag << " answer " << answer << " up " << up;
                for (int i = 0; i < 3; ++i)
                    ASSERT_TRUE(options[static_cast<size_t>(i)] >= 1 && options[static_cast<size_t>(i)] != answer)
                        << "tag " << tag << " answer " << answer << " option " << options[static_cast<size_t>(i)];
                // The third option must differ from the second; the first is not compared, as it
                // may equal another wrong one.
                ASSERT_NE(options[2], options[1]) << "tag " << tag << " answer " << answer;
            }
        }
    }
    std::mt19937 random{3};
    const std::vector<int> times = AnswerOptionQuestion::getEasyAnswers(3, 12, random);
    // For a product of 12 this draw gives the answer less 10 and the answer plus 10.
    EXPECT_EQ(times[0], 2);
    EXPECT_EQ(times[1], 22);
    // A tag that is no operator leaves the three wrong options at 0 and still puts the answer
    // last.
    EXPECT_EQ(AnswerOptionQuestion::getEasyAnswers(0, 12, random), (std::vector<int>{0, 0, 0, 12}));
}

/*
 * Checks the weights puzzle's rules, above all that a generated question can be solved by looking
 * at its scales. isWeighing() tests the shape of a question and then hands it to
 * answerFollowsFromTheScales(), which draws a player's conclusions and follows them from object to
 * object. The remaining tests cover refused records, the complexity for each counter, the fall
 * after three misses and the number of scales at each level. Generation runs on fixed seeds, so a
 * failure can be repeated from its message.
 */
#include "round/puzzles/weights/WeightRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "round/puzzles/weights/WeightQuestion.h"

using namespace puzzletest;

namespace {

/// What a player learns from the scales alone: objects standing on both pans cancel out; a single object that
/// outweighs a pan, or balances two or more objects, is heavier than each of them. Then whether the answer is
/// known to be heavier than every choice that is weighed at all (a choice standing only on both pans is not).
::testing::AssertionResult answerFollowsFromTheScales(const WeightQuestion& question) {
    std::map<int, std::set<int>> lighter;  // id -> ids known to be lighter
    // Filled after cancelling, so an object that stood on both pans in equal number on each scale
    // is not counted as weighed.
    std::set<int> weighed;
    for (const WeightScale& scale : question.scales) {
        // Multisets, because one kind of object may stand on a pan more than once, and each copy
        // cancels just one copy opposite.
        std::multiset<int> left;
        std::multiset<int> right;
        int leftWeight = 0;
        int rightWeight = 0;
        for (const WeightObject& o : scale.left)
            left.insert(o.objectId), leftWeight += o.weight;
        for (const WeightObject& o : scale.right)
            right.insert(o.objectId), rightWeight += o.weight;
        // Objects 1 and 2 against 1 and 3 come down to 2 against 3. The summed weights can stay as
        // they are, since a cancelled pair takes the same amount from both sides.
        for (auto it = left.begin(); it != left.end();) {
            const auto same = right.find(*it);
            if (same == right.end()) {
                ++it;
                continue;
            }
            // Erasing by iterator removes one copy; erasing by id would remove them all.
            right.erase(same);
            it = left.erase(it);
        }
        weighed.insert(left.begin(), left.end());
        weighed.insert(right.begin(), right.end());
        const auto conclude = [&](const std::multiset<int>& heavy, const std::multiset<int>& light) {
            // With several objects on the heavier pan, nothing tells which of them outweighs the
            // other side, so no conclusion is drawn.
            if (heavy.size() == 1)
                for (const int id : light)
                    lighter[*heavy.begin()].insert(id);
        };
        if (leftWeight > rightWeight) conclude(left, right);
        if (rightWeight > leftWeight) conclude(right, left);
        // If one object balances two or more, each of those weighs less than it does. One against
        // one in balance shows merely that they are equal, hence the minimum of two.
        if (leftWeight == rightWeight && right.size() >= 2) conclude(left, right);
        if (leftWeight == rightWeight && left.size() >= 2) conclude(right, left);
    }
    // Everything known to be lighter than the answer, by any chain.
    std::set<int> below{question.correctOption};
    // Repeats until a pass adds nothing. If the answer 3 outweighs 9 and another scale shows 9
    // above 4, the first pass may add just 9 and the next one adds 4. Each pass walks a copy, so
    // the set can grow meanwhile.
    for (bool grew = true; grew;) {
        grew = false;
        for (const int id : std::set<int>(below))
            for (const int light : lighter[id])
                grew |= below.insert(light).second;
    }
    for (const WeightObject& choice : question.choices) {
        if (choice.objectId == question.correctOption) continue;
        // A choice that was not weighed passes here, as the scales say nothing about it.
        if (weighed.count(choice.objectId) && !below.count(choice.objectId))
            return ::testing::AssertionFailure() << "choice " << choice.objectId << " is not known to be lighter";
        if (lighter[choice.objectId].count(question.correctOption))
            return ::testing::AssertionFailure() << "the answer is shown lighter";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isWeighing(const WeightQuestion& question, int level) {
    // Level 0 shows one scale and level 2 shows three. Besides that, the choices must have
    // distinct ids, none may weigh 5, and the answer must be the one that weighs 100.
    if (question.scales.size() != static_cast<size_t>(level) + 1)
        return ::testing::AssertionFailure() << question.scales.size() << " scales";
    std::set<int> ids;
    int heaviest = 0;
    for (const WeightObject& choice : question.choices) {
        if (choice.weight == 5 || !ids.insert(choice.objectId).second)
            return ::testing::AssertionFailure() << "choice " << choice.objectId;
        heaviest += choice.weight == 100;
        if (choice.weight == 100 && choice.objectId != question.correctOption)
            return ::testing::AssertionFailure() << "answer " << question.correctOption;
    }
    // A 100 on any object but the answer has already failed above, so what this catches is no 100
    // at all: the answer is lighter, or is not among the choices.
    if (heaviest != 1) return ::testing::AssertionFailure() << heaviest << " of weight 100";
    return answerFollowsFromTheScales(question);
}

}  // namespace

TEST(WeightRulesTest, EveryLevelAndComplexityWeighsToItsAnswerAndReadsBack) {
    for (int level = 0; level <= 2; ++level)
        for (int complexity = 0; complexity <= 3; ++complexity) {
            // One factory serves all seeds of a level and complexity, so generating a question
            // must leave it fit for the next.
            ScaleFactory factory{ScaleFactory::getAllWeightObjects(), level};
            std::set<size_t> choiceCounts;
            for (uint32_t seed = 0; seed < kSeeds; ++seed) {
                std::mt19937 random{seed};
                const WeightQuestion question = WeightQuestion::generate(factory, complexity, random);
                ASSERT_TRUE(isWeighing(question, level))
                    << "level " << level << " complexity " << complexity << " seed " << seed << ": "
                    << eng::json::write(question.toRecord());
                ASSERT_TRUE(readsBack(question)) << "seed " << seed;
                ASSERT_TRUE(answersJudged(WeightRules{}, question.toRecord(), random)) << "seed " << seed;
                choiceCounts.insert(question.choices.size());
            }
            // Whole sets are compared, so each listed count must also turn up. At level 0 with
            // complexity 1, both two and three choices have to occur among the seeds.
            const std::set<size_t> expected = level == 0
                                                  ? (complexity == 1 ? std::set<size_t>{2, 3} : std::set<size_t>{2})
                                              : level == 1 ? std::set<size_t>{complexity == 0 ? 3u : 4u}
                                                           : std::set<size_t>{4};
            EXPECT_EQ(choiceCounts, expected) << "level " << level << " complexity " << complexity;
        }
}

TEST(WeightRulesTest, RefusesScalesOutsideTheLayoutAndAnswersThatAreNotTheHeaviest) {
    const std::string choices = R"("choices": [{"objectid": "3", "weight": "100"}, {"objectid": "9", "weight": "50"}])";
    const std::string scale =
        R"({"left": [{"objectid": "3", "weight": "100"}], "right": [{"objectid": "9", "weight": "50"}]})";
    // In order: no scales, the lighter object as answer, an empty list of scales, four scales, a
    // scale with an empty pan, a repeated choice id, two choices of weight 100, an object id of
    // 26, and a weight of 7.
    const std::string cases[] = {
        "{" + choices + R"(, "correctoption": "3"})",
        "{" + choices + R"(, "correctoption": "9", "scales": [)" + scale + "]}",
        "{" + choices + R"(, "correctoption": "3", "scales": []})",
        "{" + choices + R"(, "correctoption": "3", "scales": [)" + scale + "," + scale + "," + scale + "," + scale +
            "]}",
        "{" + choices + R"(, "correctoption": "3", "scales": [{"left": []}]})",
        R"({"choices": [{"objectid": "3", "weight": "100"}, {"objectid": "3", "weight": "50"}], "correctoption": "3", "scales": [)" +
            scale + "]}",
        R"({"choices": [{"objectid": "3", "weight": "100"}, {"objectid": "9", "weight": "100"}], "correctoption": "3", "scales": [)" +
            scale + "]}",
        R"({"choices": [{"objectid": "3", "weight": "100"}, {"objectid": "26", "weight": "50"}], "correctoption": "3", "scales": [)" +
            scale + "]}",
        R"({"choices": [{"objectid": "3", "weight": "100"}, {"objectid": "9", "weight": "7"}], "correctoption": "3", "scales": [)" +
            scale + "]}",
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(WeightQuestion::fromRecord(record(text))) << text;
    // The same choices and scale are accepted once everything agrees, which shows that the
    // refusals above come from the part that was changed.
    EXPECT_TRUE(
        WeightQuestion::fromRecord(record("{" + choices + R"(, "correctoption": "3", "scales": [)" + scale + "]}")));
}

TEST(WeightRulesTest, ComplexityFollowsTheCounterWithinEachLevel) {
    // The rows sit at the edges of each step: 10 still gives 0 and 11 gives 1. Complexity drops
    // back to 0 at counters 3 and 29, where levels 1 and 2 begin.
    const int table[][2] = {{1, 0},  {2, 1},  {3, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 2}, {28, 2},
                            {29, 0}, {39, 0}, {40, 1}, {50, 1}, {51, 2}, {57, 2}, {58, 3}, {90, 3}};
    for (const auto& [counter, complexity] : table)
        EXPECT_EQ(WeightQuestion::complexityForCounter(counter), complexity) << counter;
}

TEST(WeightRulesTest, TheThirdMissInARunLowersTheLevelAndResetsTheCounter) {
    const WeightRules rules;
    const RoundProgress level0 = play(rules, at(2), "www");
    EXPECT_EQ(level0.scoreLevel, 0);
    // There is no lower level to fall to and the counter stays at 2, but the run of misses is
    // cleared all the same.
    EXPECT_EQ(level0.complexityCounter, 2);
    EXPECT_EQ(level0.wrongStreak, 0);
    const RoundProgress high = play(rules, at(35, 2), "www");
    EXPECT_EQ(high.scoreLevel, 1);
    EXPECT_EQ(high.complexityCounter, 3);
    // Carries on from the state the first fall left, so three further misses must count as a new
    // run.
    EXPECT_EQ(play(rules, high, "www").scoreLevel, 0);
    EXPECT_EQ(play(rules, at(12, 1), "www").complexityCounter, 1);
    EXPECT_EQ(play(rules, at(1), "rr").scoreLevel, 1);
    // The second pick reaches level 1 but still pays 10, so the sum is 20 and not 30.
    EXPECT_EQ(play(rules, at(1), "rr").score, 20);

    // The level is left out here: resume() has to work it out from the counter, and 35 lies past
    // 29, where level 2 begins.
    RoundProgress resumed = at(35);
    rules.resume(resumed);
    EXPECT_EQ(resumed.scoreLevel, 2);
}

TEST(WeightRulesTest, TheFactoryFollowsTheLevel) {
    // The same rules object is asked for all three levels in turn, so a factory kept from the
    // previous call would give the wrong number of scales.
    WeightRules rules;
    std::mt19937 random{5};
    EXPECT_EQ(rules.generate(at(1, 0), random)["scales"].size(), 1u);
    EXPECT_EQ(rules.generate(at(3, 1), random)["scales"].size(), 2u);
    EXPECT_EQ(rules.generate(at(29, 2), random)["scales"].size(), 3u);
}

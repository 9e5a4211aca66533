/*
 * Checks the puzzles' rules without running a round: a sub-category number picks the rules, and
 * these generate questions, accept or refuse recorded ones and move a player's progress after a
 * miss. Questions travel as JSON inside the rules and as engine dictionaries outside them, with
 * PuzzleRecords converting between the two. Recorded questions are asked for by a number that
 * starts at 1, and a fresh one is drawn where no usable record stands. The generators are seeded
 * with fixed numbers nearly throughout, so failures can be repeated.
 */
#include "round/puzzles/PuzzleRules.h"

#include <gtest/gtest.h>

#include "Classes/round/puzzles/PuzzleTestSupport.h"
#include "engine/core/Random.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/path/PathQuestion.h"

using namespace puzzletest;

TEST(PuzzleRulesTest, EachSubCategoryHasItsRules) {
    std::mt19937 random{1};
    // Indexed by the sub-category itself, so the first 0 only fills the unused place: sub-category
    // 6 has type 4, and 7 to 9 have type 3.
    const int categories[] = {0, 1, 1, 1, 2, 2, 4, 3, 3, 3};
    for (int sub = 1; sub <= 9; ++sub) {
        const auto rules = PuzzleRules::forRound(sub, random);
        ASSERT_TRUE(rules) << sub;
        EXPECT_EQ(rules->subCategory(), sub);
        EXPECT_EQ(rules->categoryType(), categories[sub]);
    }
    // The numbers just outside 1 to 9 give no rules at all, so a caller has to check for null.
    EXPECT_FALSE(PuzzleRules::forRound(0, random));
    EXPECT_FALSE(PuzzleRules::forRound(10, random));
}

TEST(PuzzleRulesTest, TheSecondPlayerGetsTheOpponentsPlayableQuestionsThenFreshOnes) {
    for (int sub = 1; sub <= 9; ++sub) {
        std::mt19937 random{static_cast<uint32_t>(sub)};
        const auto opener = PuzzleRules::forRound(sub, random);
        Json::Value records{Json::arrayValue};
        // The three questions are made at counters 1, 5 and 9.
        for (int i = 0; i < 3; ++i) {
            Json::Value entry{Json::objectValue};
            entry["question"] = opener->generate(at(1 + 4 * i), random);
            records.append(entry);
        }
        // Seven pairs, a path off the grid, or any other key set: not a question of any puzzle.
        records[1]["question"] = record(R"({"cards": ["1", "2", "3", "4", "5", "6", "7"], "cardswapcount": "3",
                                            "path": ["0", "1", "2", "3", "99"], "numbers": ["1"]})");
        const auto second = PuzzleRules::forRound(sub, random);
        // Question 1 is records[0]. The expected value goes through accept too, so both sides are
        // in the form in which the rules read a question.
        EXPECT_EQ(second->question(records, 1, at(1), random), *second->accept(records[0]["question"])) << sub;
        // Number 2 meets the spoilt record. A fresh draw can't be known beforehand, so it is only
        // checked for being acceptable.
        const Json::Value fresh = second->question(records, 2, at(1), random);
        EXPECT_TRUE(second->accept(fresh)) << sub;
        // A spoilt record costs only its own place: number 3 is still the opponent's third
        // question.
        EXPECT_EQ(second->question(records, 3, at(1), random), *second->accept(records[2]["question"])) << sub;
        // Number 4 lies past the three records, and the next line has no records at all; both must
        // fall back to a fresh question.
        EXPECT_TRUE(second->accept(second->question(records, 4, at(1), random))) << sub;
        EXPECT_TRUE(second->accept(second->question(Json::Value{}, 1, at(1), random))) << sub;
    }
}

TEST(PuzzleRulesTest, TheScreensReadTheSameQuestionsFromDictionaries) {
    std::mt19937 random{7};
    const auto rules = PuzzleRules::forRound(4, random);
    // Made further on than at(1), so that it has three scales where a fresh question at the start
    // has one. That difference tells a replayed question from a new one below.
    const Json::Value question = rules->generate(at(30, 2), random);
    auto opponent = eng::Array::create();
    auto entry = eng::Dictionary::create();
    entry->setObject(PuzzleRecords::toDictionary(question), "question");
    opponent->addObject(entry);
    const eng::Ref<eng::Dictionary> replayed = PuzzleRecords::question(*rules, opponent.get(), 1, at(1), random);
    EXPECT_EQ(PuzzleRecords::toJson(replayed.get()), question);
    EXPECT_EQ(replayed->text("subtype"), "Weight");
    EXPECT_EQ(replayed->arrayForKey("scales")->count(), 3u);
    const eng::Ref<eng::Dictionary> fresh = PuzzleRecords::question(*rules, opponent.get(), 2, at(1), random);
    EXPECT_EQ(fresh->arrayForKey("scales")->count(), 1u);
    EXPECT_FALSE(PuzzleRecords::question(*rules, nullptr, 1, at(1), random)->empty());
}

TEST(PuzzleRulesTest, StreakMilestonesPayTheirBonusOnce) {
    RoundProgress progress;
    int paid = 0;
    const std::pair<int, int> milestones[] = {{3, 10},  {6, 20},  {10, 30}, {12, 30}, {15, 40}, {20, 50},
                                              {22, 50}, {25, 60}, {30, 70}, {35, 80}, {50, 100}};
    // Each streak is checked on its own: 3 pays 10, while 4 pays nothing. Going on to 60 shows
    // that nothing more is paid after the last milestone at 50.
    for (int streak = 1; streak <= 60; ++streak) {
        const int before = progress.score;
        progress.increaseStreak();
        int expected = 0;
        for (const auto& [milestone, bonus] : milestones)
            if (milestone == streak) expected = bonus;
        EXPECT_EQ(progress.score - before, expected) << streak;
        paid += expected;
    }
    // The steps above already add up to 540, so this also holds the score to a start at zero.
    EXPECT_EQ(progress.score, paid);
}

// The puzzles whose level falls with their counter: at the miss that lowers the level, the counter falls back to
// the start of a lower band, on each side of each band's edge.
TEST(PuzzleRulesTest, ALoweredLevelSetsTheCounterBackByTheBandItWasIn) {
    struct Case {
        int subCategory, counter, after;
    };
    // Each row gives the counter before and after the miss. For puzzle 5, 15 falls to 10, 10 to 14
    // fall to 5, and 5 to 9 fall to 1, while 4 is below the lowest edge and stays.
    const Case cases[] = {
        {2, 25, 9},  {2, 24, 1}, {2, 9, 1},  {2, 8, 8},                        // card sequence
        {4, 29, 3},  {4, 28, 1}, {4, 3, 1},  {4, 2, 2},                        // weights
        {5, 15, 10}, {5, 14, 5}, {5, 10, 5}, {5, 9, 1}, {5, 5, 1}, {5, 4, 4},  // bubbles
        {6, 11, 5},  {6, 10, 1}, {6, 5, 1},  {6, 4, 4},                        // picture
        {7, 18, 4},  {7, 17, 1}, {7, 5, 1},  {7, 4, 4},                        // maths
    };
    std::mt19937 random{1};
    for (const Case& c : cases) {
        const auto rules = PuzzleRules::forRound(c.subCategory, random);
        // Set up so that this one miss is the one that lowers the level: wrong returns true and
        // the level ends at 1.
        RoundProgress progress = at(c.counter, 2, 2);
        EXPECT_TRUE(rules->wrong(progress)) << c.subCategory << " at " << c.counter;
        EXPECT_EQ(progress.scoreLevel, 1) << c.subCategory << " at " << c.counter;
        EXPECT_EQ(progress.complexityCounter, c.after) << c.subCategory << " at " << c.counter;
    }
}

TEST(PuzzleRulesTest, DrawsFollowTheGamesRandomSource) {
    eng::Random game{11};
    // Runs in step with the first generator. Each draw from one needs its equal from the other, in
    // the same order, or all later comparisons drift apart.
    eng::Random same{11};
    const PuzzleRandom random{game};
    for (int n : {1, 2, 7, 25, 34})
        EXPECT_EQ(random.below(n), same.below(n));
    EXPECT_EQ(random.coin(), same.coin());
    // Both ends are included, so 2 to 9 is a draw among 9 - 2 + 1 = 8 values, moved up by 2.
    EXPECT_EQ(random.between(2, 9), 2 + same.below(8));
    // Empty ranges are allowed: nothing to choose from gives 0, and a range whose top is below its
    // bottom gives the bottom.
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.between(5, 4), 5);
    // The screens draw from the process's one source as they always have.
    EXPECT_EQ(PathQuestion::generate(5, eng::random()).cells.size(), 5u);
}

TEST(PuzzleRulesTest, AQuestionTypeReadsAndWritesTheEnginesDictionaries) {
    const PathQuestion path{{0, 1, 2, 3, 7}};
    const eng::Ref<eng::Dictionary> written = PuzzleRecords::write(path);
    EXPECT_EQ(written->text("subtype"), "CircleOrder");
    EXPECT_EQ(PuzzleRecords::read<PathQuestion>(written.get()), path);
    // The array is the dictionary's own, so this changes the written record. One cell that doesn't
    // fit makes the whole path unreadable; it is not cut back to its good part.
    written->arrayForKey("path")->addObject(eng::String::create("16"));
    EXPECT_FALSE(PuzzleRecords::read<PathQuestion>(written.get()));
    EXPECT_FALSE(PuzzleRecords::read<PathQuestion>(nullptr));
}

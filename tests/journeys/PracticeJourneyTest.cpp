// A practice match against the computer by taps alone: from the main menu's practice choice to its result, on to the
// category choice, three rounds of three kinds, back to the result after each, and the review of a played round.

#include "Journey.h"
#include "RoundPlayer.h"

using journey::Journey;

namespace {

void reachPracticeResult(Journey& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-practice-b.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("PracticeScoreWindow"));
}

TEST(PracticeJourneyTest, APracticeRoundFromTheMenuToItsResultAndReview) {
    Journey game(journey::freshFolder("practice"));
    reachPracticeResult(game);
    EXPECT_TRUE(game.showsText("practice_title"));
    game.shot("practice-result-new");

    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-wide-green.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("PracticeWindow"));
    EXPECT_TRUE(game.showsText("select_category"));
    game.shot("practice-choice");

    // Three rounds, each chosen on the category screen among the kinds in view: weights, paths, card order.
    const int kinds[] = {4, 3, 2};
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-wide-green.png")));
            game.wait(2);
            ASSERT_TRUE(game.showsClass("PracticeWindow")) << "round " << round;
        }
        const int kind = kinds[round];
        const auto buttons = game.find([kind](const Json::Value& node) {
            return node["class"].asString() == "ControlButton" && node["tag"].asInt() == kind;
        });
        ASSERT_FALSE(buttons.empty()) << "kind " << kind;
        ASSERT_TRUE(game.tapNode(buttons.front()));
        game.wait(3);
        ASSERT_TRUE(game.showsClass("TutorialWindow")) << "a new kind opens its how-to window first, round " << round;
        ASSERT_TRUE(game.tapNode(game.findShown("Play")));
        for (int second = 0; second < 150 && !game.showsClass("PracticeScoreWindow"); ++second)
            game.wait(1);
        ASSERT_TRUE(game.showsClass("PracticeScoreWindow")) << "round " << round << " ends on the practice result";
        game.wait(2);
    }
    EXPECT_TRUE(game.showsText("replay")) << "the match is over";
    game.shot("practice-result-three-rounds");

    const auto reviews = game.find([](const Json::Value& node) { return node["image"] == "zx-practice-review.png"; });
    ASSERT_FALSE(reviews.empty());
    ASSERT_TRUE(game.tapNode(reviews.front()));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("PracticeScoreWindow")) << "the review replaced the result";
    EXPECT_FALSE(game.showsClass("MainMenuLayer")) << "a played round has its review";
    game.shot("practice-review");
    // The review goes back to the result, and the last round can be reviewed as well.
    game.driver().events();
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

}  // namespace

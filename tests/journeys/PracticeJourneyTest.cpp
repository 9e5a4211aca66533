// A practice match against the computer by taps alone: from the main menu's practice choice to its result, on to the
// category choice, a round of the weights, back to the result with its score, and the review of the round played.

#include "Journey.h"

using journey::Journey;

namespace {

std::optional<Json::Value> findPicture(const Journey& game, const std::string& picture) {
    auto found = game.find([&](const Json::Value& node) { return node["image"].asString() == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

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

    const auto weights = game.find([](const Json::Value& node) {
        return node["class"].asString() == "ControlButton" && node["tag"].asInt() == 4;
    });
    ASSERT_FALSE(weights.empty());
    ASSERT_TRUE(game.tapNode(weights.front()));
    game.wait(3);
    ASSERT_TRUE(game.showsClass("TutorialWindow")) << "a new player meets the how-to window first";
    ASSERT_TRUE(game.tapNode(game.findShown("Play")));
    for (int second = 0; second < 120 && !game.showsClass("PracticeScoreWindow"); ++second)
        game.wait(1);
    ASSERT_TRUE(game.showsClass("PracticeScoreWindow")) << "the round ends on the practice result";
    game.wait(2);
    EXPECT_TRUE(game.showsText("logic") || game.findShown("LOGIC")) << "the round's category is listed";
    game.shot("practice-result-one-round");

    const auto reviews = game.find([](const Json::Value& node) { return node["image"] == "zx-practice-review.png"; });
    ASSERT_FALSE(reviews.empty());
    ASSERT_TRUE(game.tapNode(reviews.front()));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("PracticeScoreWindow")) << "the review replaced the result";
    game.shot("practice-review");
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

}  // namespace

// The round review as a player reaches it, by taps alone: a finished match against a computer player waits on the
// local server; from the main menu's finished matches to its score screen, a round's row opens the review of both
// players' answers, whose strip and swipes turn the questions, and back leads to the score screen again.

#include <algorithm>

#include "Journey.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "server/Db.h"
#include "tools/driver/StoredMatch.h"

using journey::Journey;

namespace {

constexpr const char* kOpponent = "bot-lea";
constexpr int kBubbles = 5;

std::optional<Json::Value> findPicture(const Journey& game, const std::string& picture, int tag = -1) {
    auto found = game.find([&](const Json::Value& node) {
        return node["image"].asString() == picture && (tag < 0 || node["tag"].asInt() == tag);
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The score screen's row of a round (1 to 3), which opens its review.
std::optional<Json::Value> findRoundRow(const Journey& game, int round) {
    auto found = game.find([&](const Json::Value& node) {
        if (node["class"].asString() != "MenuItemImage" || node["tag"].asInt() != round) return false;
        for (const auto& child : node["children"])
            if (child["image"].asString() == "zx-summary-round-cell.png") return true;
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The first node whose text starts so: a name, shortened as the screens shorten it.
std::optional<Json::Value> findNamed(const Journey& game, const std::string& start) {
    auto found = game.find([&](const Json::Value& node) { return node["text"].asString().starts_with(start); });
    if (found.empty()) return std::nullopt;
    return found.front();
}

TEST(ReviewJourneyTest, AFinishedMatchsRoundIsReviewedWithBothPlayersAnswers) {
    const std::string folder = journey::freshFolder("review");
    std::string me;
    {
        Journey first(folder);
        first.wait(1.0);
        ASSERT_TRUE(first.tapText("play_now_sign_later"));
        first.wait(2);
        first.passIntro();
        ASSERT_TRUE(first.showsClass("MainMenuLayer"));
        const User* user = GameManager::sharedManager()->getUser();
        ASSERT_TRUE(user && user->getUserID());
        me = user->getUserID()->value();
    }
    // Three rounds of bubbles: the player answers five questions, right but for the third; the computer player the
    // first four, every other one right.
    ASSERT_TRUE((drive::StoredMatch{me, kOpponent, {kBubbles, kBubbles, kBubbles}}.store(folder)));

    Journey game(folder);
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    game.driver().events();
    ASSERT_TRUE(game.tapNode(findNamed(game, "Lea"))) << "the finished match is listed";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    game.shot("review-score");
    game.driver().events();
    ASSERT_TRUE(game.tapNode(findRoundRow(game, 1)));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("NumberOrderReviewWindow"));
    Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    const Json::Value& sounds = events["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Json::Value("sfx_select_round.ogg")), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Json::Value("sfx_button_pressed_review.ogg")), sounds.end())
        << "a round cell plays the review button's sound";
    EXPECT_TRUE(game.findShown("Bubbles"));
    EXPECT_TRUE(findNamed(game, "Lea")) << "the computer player's side is shown";
    EXPECT_EQ(
        game.find([](const Json::Value& node) { return node["image"].asString() == "zx-review-tick.png"; }).size(), 2u)
        << "both of us were right on the first question";
    game.shot("review-first");

    // The third question by a tap on its number: I was wrong there, the computer player right.
    ASSERT_TRUE(game.tapNode(game.findShown("3")));
    game.wait(1);
    EXPECT_EQ(
        game.find([](const Json::Value& node) { return node["image"].asString() == "zx-review-cross.png"; }).size(),
        1u);
    // A swipe to the left turns to the fourth, a second to the fifth, which the computer player did not reach.
    for (int turn = 0; turn < 2; ++turn) {
        game.driver().down(520, 700);
        for (int step = 1; step <= 8; ++step) {
            game.driver().move(520 - 45.0f * step, 700);
            game.wait(1 / 60.0);
        }
        game.driver().up(160, 700);
        game.wait(1);
    }
    EXPECT_EQ(game.find([](const Json::Value& node) {
                      return node["image"].asString() == "zx-review-display-picture-box.png";
                  })
                  .size(),
              1u)
        << "only my side on the last question";
    game.shot("review-last");

    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-facebook-back@2x.png")));
    game.wait(1);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "back to the score screen";
    events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(ReviewJourneyTest, AnOpponentWhoTurnedReviewOffIsUnavailableInEitherRole) {
    for (const bool meFirst : {true, false}) {
        SCOPED_TRACE(meFirst ? "initiater" : "invited");
        const std::string folder = journey::freshFolder(meFirst ? "review-off-initiater" : "review-off-invited");
        std::string me;
        {
            Journey first(folder);
            first.wait(1.0);
            ASSERT_TRUE(first.tapText("play_now_sign_later"));
            first.wait(2);
            first.passIntro();
            const User* user = GameManager::sharedManager()->getUser();
            ASSERT_TRUE(user && user->getUserID());
            me = user->getUserID()->value();
        }
        drive::StoredMatch match{meFirst ? me : kOpponent, meFirst ? kOpponent : me, {kBubbles, kBubbles, kBubbles}};
        ASSERT_TRUE(match.store(folder));
        {
            // The switch as the account screen sends it, the text "0", as an older store kept it.
            gameserver::Db db;
            db.open(folder + "/server/server.sqlite");
            db.exec("UPDATE users SET profile = json_set(profile, '$.enableRoundReview', '0') WHERE id = ?",
                    {std::string(kOpponent)});
        }
        Journey game(folder);
        game.wait(3);
        ASSERT_TRUE(game.tapNode(findNamed(game, "Lea")));
        game.wait(2);
        ASSERT_TRUE(game.showsClass("ScoreLayer"));
        ASSERT_TRUE(game.tapNode(findRoundRow(game, 1)));
        game.wait(1);
        ASSERT_TRUE(game.showsClass("NumberOrderReviewWindow"));
        EXPECT_TRUE(game.showsText("opponent_review_unavailable")) << "the opponent's answers stay hidden";
        EXPECT_EQ(game.find([](const Json::Value& node) {
                          return node["image"].asString() == "zx-review-display-picture-box.png";
                      })
                      .size(),
                  1u)
            << "only my side";
    }
}

}  // namespace

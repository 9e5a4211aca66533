// The round review as a player reaches it, by taps alone: a finished match against a computer player waits on the
// local server; from the main menu's finished matches to its score screen, a round's row opens the review of both
// players' answers, whose strip and swipes turn the questions, and back leads to the score screen again.

#include <random>

#include "Journey.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "round/puzzles/PuzzleRules.h"
#include "server/Db.h"
#include "server/Games.h"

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

/// Both players' records of a round of five bubbles questions: I answer all, right but for the third; the computer
/// player answers the first four, every other one right.
Json::Value playedRound(const std::string& me, std::mt19937& random) {
    auto rules = PuzzleRules::forRound(kBubbles, random);
    RoundProgress progress;
    Json::Value round{Json::objectValue};
    for (int i = 0; i < 5; ++i) {
        const Json::Value question = rules->generate(progress, random);
        const auto record = [&](bool right) {
            Json::Value entry{Json::objectValue};
            entry["question"] = question;
            entry["ans"] = rules->answer(question, right, random).value_or(Json::Value{Json::objectValue});
            return entry;
        };
        round[me].append(record(i != 2));
        if (i < 4) round[kOpponent].append(record(i % 2 == 0));
    }
    return round;
}

/// A match that I opened against a computer player and that both of us finished, written into the local server's
/// store while the game is closed.
void storeFinishedMatch(const std::string& folder, const std::string& me) {
    gameserver::Db db;
    db.open(folder + "/server/server.sqlite");
    std::mt19937 random(11);
    gameserver::Game game;
    game.id = gameserver::newGameId(db);
    game.initiator = me;
    game.invited = kOpponent;
    game.turnCount = 6;
    game.status = gameserver::status::kCompleted;
    game.requestStatus = gameserver::request::kAccepted;
    game.createdTs = 1000;
    game.modifiedTs = 2000;
    Json::Value categories{Json::arrayValue};
    for (int round = 0; round < 3; ++round) {
        game.rounds.append(playedRound(me, random));
        game.score1.append(100);
        game.score2.append(60);
        categories.append(std::to_string(kBubbles));
    }
    for (const std::string& player : {me, std::string(kOpponent)})
        game.other[player]["catPlayed"] = categories;
    gameserver::saveGame(db, game);
}

TEST(ReviewJourneyTest, AFinishedMatchsRoundIsReviewedWithBothPlayersAnswers) {
    const std::string folder = journey::freshFolder("review");
    std::string me;
    {
        Journey first(folder);
        first.wait(1.0);
        ASSERT_TRUE(first.tapText("play_now_sign_later"));
        first.wait(2);
        ASSERT_TRUE(first.showsClass("MainMenuLayer"));
        const User* user = GameManager::sharedManager()->getUser();
        ASSERT_TRUE(user && user->getUserID());
        me = user->getUserID()->value();
    }
    storeFinishedMatch(folder, me);

    Journey game(folder);
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    game.driver().events();
    ASSERT_TRUE(game.tapNode(findNamed(game, "Lea"))) << "the finished match is listed";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    game.shot("review-score");
    ASSERT_TRUE(game.tapNode(findRoundRow(game, 1)));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("NumberOrderReviewWindow"));
    EXPECT_TRUE(game.findShown("Bubbles"));
    EXPECT_TRUE(findNamed(game, "Lea")) << "the computer player's side is shown";
    EXPECT_EQ(
        game.find([](const Json::Value& node) { return node["image"].asString() == "zx-review-tick.png"; }).size(), 2u)
        << "both of us were right on the first question";
    Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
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

}  // namespace

// A card pair round played for its score, by taps: three questions right for the first streak bonus, the friends'
// gift hints, the free hint and a hint earned by a reward video, both freezes, the clock run out and the round
// uploaded. The server books the score the round showed, the power-ups it used, and charges exactly what they cost.

#include <map>
#include <string>
#include <vector>

#include "Journey.h"
#include "RoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "round/Category.h"
#include "server/Db.h"
#include "server/Games.h"

using journey::Journey;

namespace {

constexpr const char* kOpponent = "bot-lea";

bool enabledButton(const Journey& game, const std::string& picture) {
    return !game.find([&](const Json::Value& node) {
                    if (!node["enabled"].asBool()) return false;
                    for (const auto& child : node["children"])
                        if (child["visible"].asBool() && child["image"].asString() == picture) return true;
                    return node["image"].asString() == picture;
                })
                .empty();
}

/// The cards still face down by the face each hides: its face sprite is a child of the card, shown or not.
std::map<std::string, std::vector<Json::Value>> cardsByFace(const Journey& game) {
    const auto faceDown = [](const Json::Value& node) {
        if (node["class"].asString().find("MenuItem") == std::string::npos) return false;
        for (const auto& child : node["children"]) {
            const std::string back = child["image"].asString();
            if (child["visible"].asBool() && back.rfind("zx_ingame_memory_card", 0) == 0 &&
                back != "zx_ingame_memory_cardback.png")
                return true;
        }
        return false;
    };
    std::map<std::string, std::vector<Json::Value>> faces;
    for (const Json::Value& card : game.find(faceDown))
        for (const auto& child : card["children"])
            if (child["image"].asString().rfind("weight-", 0) == 0) faces[child["image"].asString()].push_back(card);
    return faces;
}

/// Finds a question's pairs, reading each card's place afresh (cards change places after a tap); the last pair
/// turns over by itself.
void findPairs(Journey& game) {
    const size_t pairs = cardsByFace(game).size();
    for (size_t pair = 1; pair < pairs; ++pair) {
        auto faces = cardsByFace(game);
        const std::string face = faces.begin()->first;
        game.tapNode(faces.begin()->second.front());
        game.wait(0.8);
        faces = cardsByFace(game);
        ASSERT_EQ(faces[face].size(), 1u) << face;
        game.tapNode(faces[face].front());
        if (pair + 1 < pairs) game.wait(0.8);
    }
}

Category* runningRound() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->getChildByTag<Category>(Category::kTag) : nullptr;
}

/// The score on the round's bar.
std::string shownScore(const Journey& game) {
    for (const auto& node : game.findClass("IntegerLabelBMFont"))
        if (node["box"][1].asFloat() > 1000) return node["text"].asString();
    return {};
}

/// Taps the hint until the puzzle takes it (a question being dealt, shown or judged takes none: the button stays
/// on and nothing is spent), then ends the question.
void tapHint(Journey& game) {
    bool taken = false;
    for (int step = 0; step < 60 && !taken; ++step) {
        if (game.findShown("Tap to skip")) game.driver().tap(320, 700);
        if (enabledButton(game, "zx-powerup-hint.png")) {
            game.tapNode(findPicture(game, "zx-powerup-hint.png"));
            taken = !enabledButton(game, "zx-powerup-hint.png");
        }
        game.wait(0.2);
    }
    ASSERT_TRUE(taken);
    game.wait(1);
    // The hint finds one pair; the player finds the rest, and the next question takes a hint again.
    findPairs(game);
    game.wait(1);
}

TEST(RoundScoreJourneyTest, StreakGiftFreeAndVideoHintsAndBothFreezesAreBookedAndChargedExactly) {
    const std::string folder = journey::freshFolder("round-score");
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
    int coinsBefore = 0;
    {
        gameserver::Db db;
        db.open(folder + "/server/server.sqlite");
        // Two hints from a friend, accepted; a coin clock far ahead adds no coins while the round runs.
        db.exec("INSERT INTO gifts (kind, sender, receiver, status, sent_ts) VALUES ('00-HINT', '" +
                std::string(kOpponent) + "', '" + me + "', '01-ACCEPTED', 1000), ('00-HINT', '" + kOpponent + "', '" +
                me + "', '01-ACCEPTED', 1001)");
        db.exec("UPDATE users SET coin_ts = 1e12");
        coinsBefore = static_cast<int>(db.one("SELECT coins FROM users WHERE id = '" + me + "'")->integer(0));
    }

    Journey game(folder);
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-random-b.png")));
    game.wait(2);
    EXPECT_TRUE(game.passTutorialBox()) << "a first match's score screen explains the three rounds";
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    // A first match: the category screen's tutorial step points at the categories, and lets them be tapped.
    EXPECT_TRUE(game.showsClass("CategorySelectionTutorial"));
    eng::random().seed(2);  // the memory tile then draws the card pair puzzle
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-category-memory.png")));
    game.wait(0.5);
    EXPECT_FALSE(findPicture(game, "zx-tutorial-arrow.png")) << "the choice hides the step's arrow";
    game.wait(2.5);
    ASSERT_TRUE(game.tapNode(game.findShown("Play")));
    game.wait(3);
    ASSERT_TRUE(game.showsClass("CardPair"));

    // Three questions right in a row: 30, then 60 and 60 at the next level, and the bonus of 10 for the streak.
    for (int question = 1; question <= 3; ++question) {
        game.wait(question == 1 ? 0.5 : 1.5);
        game.driver().tap(320, 700);  // the faces turn over at once
        game.wait(0.6);
        findPairs(game);
    }
    game.wait(0.5);
    EXPECT_TRUE(game.showsClass("VoiceOverPopup"));
    game.wait(2);
    EXPECT_EQ(shownScore(game), "160");

    // Hints: the two gifts, then the round's free one; the hint button is then spent.
    game.wait(1.5);
    game.driver().tap(320, 700);
    game.wait(0.6);
    for (int hint = 0; hint < 3; ++hint)
        tapHint(game);
    EXPECT_FALSE(enabledButton(game, "zx-powerup-hint.png"));
    // A reward video earns one more.
    ASSERT_TRUE(game.tapNode(findPicture(game, "powerup-watchvideo.png"))) << "the video offer follows the last hint";
    game.wait(5);
    EXPECT_FALSE(game.findShown("Resume")) << "the video's return asks for no pause";
    tapHint(game);
    game.wait(3);
    EXPECT_FALSE(enabledButton(game, "zx-powerup-hint.png")) << "the video earned one hint, not more";

    // Both freezes, one after the other.
    for (int freeze = 0; freeze < 2; ++freeze) {
        ASSERT_TRUE(enabledButton(game, "zx-powerup-time.png")) << freeze;
        ASSERT_TRUE(game.tapNode(findPicture(game, "zx-powerup-time.png")));
        game.wait(1);
        EXPECT_TRUE(game.showsClass("FreezeTimeFrontLayer"));
        game.wait(10.5);
        EXPECT_FALSE(game.showsClass("FreezeTimeFrontLayer"));
    }
    EXPECT_FALSE(enabledButton(game, "zx-powerup-time.png"));

    std::string lastScore;
    for (int second = 0; second < 90 && game.showsClass("CardPair"); ++second) {
        if (Category* round = runningRound()) lastScore = std::to_string(round->score());
        game.wait(1);
    }
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));

    gameserver::Db db;
    db.open(folder + "/server/server.sqlite");
    const auto booked = db.one("SELECT score FROM round_scores WHERE user_id = '" + me + "'");
    ASSERT_TRUE(booked);
    EXPECT_EQ(std::to_string(booked->integer(0)), lastScore) << "the score booked is the score the round showed";
    const auto gameId = db.one("SELECT id FROM games WHERE initiator = '" + me + "'");
    ASSERT_TRUE(gameId);
    const auto stored = gameserver::loadGame(db, gameId->text(0));
    ASSERT_TRUE(stored);
    Json::Value expected{Json::arrayValue};
    for (const char* used : {"1", "1", "2", "2", "2"})
        expected.append(used);
    EXPECT_EQ(stored->other[me]["powerUpsUsed"][0], expected) << stored->other[me].toStyledString();
    // The start, the first freeze (1) and the second (2); the gifts and the free hint cost nothing.
    const int coinsAfter = static_cast<int>(db.one("SELECT coins FROM users WHERE id = '" + me + "'")->integer(0));
    EXPECT_EQ(coinsAfter, coinsBefore - 1 - 1 - 2);
    EXPECT_EQ(static_cast<int>(GameManager::sharedManager()->getGameState()->getCoins()), coinsAfter);
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM gifts WHERE receiver = '" + me + "' AND used = 1")->integer(0), 2);
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

}  // namespace

// The main menu's lists with two players on one game server: an invitation rejected from its row, a nudge from the
// list of matches waiting for the opponent, a match resigned from the player's own turn, and the charge of a random
// match beyond the free ones.

#include "Journey.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "tools/driver/StoredMatch.h"

using journey::Journey;

namespace {

constexpr int kBubbles = 5;

// What is left of a guest once its game has closed: the folder reopens the same player, the id
// names it in a stored match, and the nick finds the match's row on the other player's menu.
struct Player {
    std::string folder, id, nick;
};

/// A new guest on the server, through the intro and the guide; its id and nick.
Player newGuest(const std::string& name, const std::string& serverUrl) {
    Player player{journey::freshFolder(name), {}, {}};
    // This game ends with the function; a test later reopens the same folder with a Journey of its
    // own.
    Journey game(player.folder, serverUrl);
    game.wait(1.0);
    // A function that returns a value cannot use the ASSERT macros, so a login screen that fails
    // to show is passed over here. An id left empty is what SetUp catches afterwards.
    if (game.showsText("play_now_sign_later")) game.tapText("play_now_sign_later");
    game.wait(2);
    game.passIntro();
    const User* user = GameManager::sharedManager()->getUser();
    if (user && user->getUserID()) player.id = user->getUserID()->value();
    if (user && user->getUserNick()) player.nick = user->getUserNick()->value();
    return player;
}

// Six characters are enough to match: for "Guest12345" a node whose text starts with "Guest1" is
// taken, and a shorter nick is compared whole. The check for an empty nick is needed because any
// text starts with an empty string, which would make the first node on the screen the row.
std::optional<Json::Value> rowOf(const Journey& game, const std::string& nick) {
    auto found = game.find([&](const Json::Value& node) {
        return !nick.empty() && node["text"].asString().starts_with(nick.substr(0, 6));
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

class MenuListsJourneyTest : public ::testing::Test {
protected:
    // The order matters: the options are filled before the server is built from them, and the
    // server must be prepared before a guest can reach it. A fatal failure in SetUp keeps the test
    // body from running.
    void SetUp() override {
        options.dataDir = journey::freshFolder("lists-server");
        // Two people: a computer player's invitation, which comes by the machine's clock, would add a row to the lists.
        options.steppedServer = true;
        server = std::make_unique<desktop::LocalSetup>(options);
        ASSERT_TRUE(server->prepare());
        ann = newGuest("lists-ann", server->serverUrl());
        bea = newGuest("lists-bea", server->serverUrl());
        ASSERT_FALSE(ann.id.empty());
        ASSERT_FALSE(bea.id.empty());
    }
    /// Ann opened the match with Bea; `turns` have been played.
    void storeMatch(int turns) {
        // The match is written straight into the server's data folder instead of being played by
        // two games, so call this before opening the Journey that is to list it. After one turn it
        // is Bea's move, after three it is Ann's.
        drive::StoredMatch match{ann.id, bea.id, {kBubbles, kBubbles, kBubbles}};
        match.turns = turns;
        matchId = match.storeWithId(options.dataDir);
        ASSERT_FALSE(matchId.empty());
    }
    /// A player's relaunch, signed in already, up to the main menu; with no match finished yet, the guide shows again.
    static void relaunchToMenu(Journey& game) {
        // No tap on the login screen is needed, because the folder belongs to a guest made in
        // SetUp. A failed assertion leaves only this function, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        game.wait(3);
        game.passIntro();
        ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    }

    // Kept after SetUp because the tests write their matches into `options.dataDir`, the folder
    // the server was built on.
    desktop::LaunchOptions options;
    // A test's Journey is a local of the test body and closes before the fixture is destroyed, so
    // the server outlives the games that use it.
    std::unique_ptr<desktop::LocalSetup> server;
    Player ann, bea;
    std::string matchId;
};

TEST_F(MenuListsJourneyTest, AnInvitationRejectedFromItsRowLeavesTheMatchFinished) {
    storeMatch(1);
    Journey game(bea.folder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(game));
    EXPECT_TRUE(game.showsText("your_turn")) << "the invitation waits on Bea's turn";
    ASSERT_TRUE(game.tapNode(rowOf(game, ann.nick))) << "Ann's invitation is listed";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    ASSERT_TRUE(game.showsText("invitation"));
    game.shot("lists-invitation");
    ASSERT_TRUE(game.tapText("reject"));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    EXPECT_FALSE(game.showsText("invitation"));
    // Bea is new and has this one match, so a count of 1 can come only from the rejection.
    EXPECT_EQ(GameManager::sharedManager()->getPlayedGamesCount(), 1) << "the rejected match is finished";
    game.driver().back();
    game.wait(2);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsText("your_turn")) << "nothing waits on Bea any more";
    EXPECT_TRUE(game.showsText("game_over"));
}

TEST_F(MenuListsJourneyTest, AMatchWaitingForTheOpponentIsNudgedOnceFromItsRow) {
    storeMatch(1);
    Journey game(ann.folder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(game));
    EXPECT_TRUE(game.showsText("their_turn"));
    const auto nudge = game.findShown("Nudge");
    ASSERT_TRUE(nudge) << "a match left long ago can be nudged";
    game.shot("lists-nudge");
    game.driver().events();
    // A drag that starts on the button scrolls, or does nothing: it does not nudge.
    const float x = (*nudge)["box"][0].asFloat() + (*nudge)["box"][2].asFloat() / 2;
    // A box holds x, y, width and height: [100, 300, 80, 40] has its centre at (140, 320). Only y
    // changes afterwards, since the drag is vertical.
    float y = (*nudge)["box"][1].asFloat() + (*nudge)["box"][3].asFloat() / 2;
    game.driver().down(x, y);
    // Eight steps of 12 carry the finger 96 units in eight frames, so the game sees a moving
    // finger and not a jump.
    for (int step = 0; step < 8; ++step) {
        y += 12;
        game.driver().move(x, y);
        game.wait(1 / 60.0);
    }
    game.driver().up(x, y);
    game.wait(1);
    // A nudge that went out takes its button away, as the tap below shows, so a button still in
    // place means none was sent. It is looked up again for the tap because the drag may have
    // scrolled the row.
    ASSERT_TRUE(game.findShown("Nudge")) << "the drag sent no nudge";
    ASSERT_TRUE(game.tapNode(game.findShown("Nudge")));
    game.wait(1);
    EXPECT_FALSE(game.findShown("Nudge")) << "the nudge button goes until the interval has passed";
    EXPECT_TRUE(game.showsClass("MainMenuLayer")) << "the nudge opens no match";
    EXPECT_FALSE(game.showsClass("ScoreLayer"));
}

TEST_F(MenuListsJourneyTest, AMatchOnThePlayersTurnIsResignedFromItsScreen) {
    storeMatch(3);
    Journey game(ann.folder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(game));
    EXPECT_TRUE(game.showsText("your_turn"));
    ASSERT_TRUE(game.tapNode(rowOf(game, bea.nick)));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    game.passTutorialBox();  // a new player's score screen explains the three rounds first
    // The button is picked by its class and tag together, not by a text or a picture. The prefix
    // lets in whichever class whose name begins with "MenuItem" the button has.
    const auto resign = game.find(
        [](const Json::Value& n) { return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == 10; });
    ASSERT_FALSE(resign.empty()) << "the resign button";
    ASSERT_TRUE(game.tapNode(resign.front()));
    game.wait(1);
    ASSERT_TRUE(game.showsText("resign_question_mark"));
    ASSERT_TRUE(game.tapText("yes"));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    EXPECT_EQ(GameManager::sharedManager()->getPlayedGamesCount(), 1) << "the resigned match is finished";
    game.shot("lists-resigned");
    game.driver().back();
    game.wait(2);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsText("your_turn"));
    EXPECT_TRUE(game.showsText("game_over"));
}

TEST_F(MenuListsJourneyTest, BeyondTheFreeRandomMatchesTheMenuAsksAboutTheChargeFirst) {
    const int freeRandom = 5;  // the local server's "maxRandomGamesCount"
    // Five random matches use up the free ones, so the one asked for on the screen is the sixth
    // and the first to cost. They are stored here and not by storeMatch, which does not mark a
    // match as random.
    for (int i = 0; i < freeRandom; ++i) {
        drive::StoredMatch match{ann.id, bea.id, {kBubbles, kBubbles, kBubbles}, 11u + i};
        match.turns = 1;
        match.random = true;
        ASSERT_FALSE(match.storeWithId(options.dataDir).empty());
    }
    Journey game(ann.folder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(game));
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    // Searches the screen anew at each call, so the second tap, after the popup has come and gone,
    // does not rely on an old position.
    const auto random = [&] {
        return game.find([](const Json::Value& n) { return n["image"].asString() == "zx-mainmenu-random-b.png"; });
    };
    EXPECT_FALSE(
        game.find([](const Json::Value& n) { return n["image"].asString() == "zx-mainmenu-coinbar-coins-b.png"; })
            .empty())
        << "the random choice shows its cost";
    ASSERT_TRUE(game.tapNode(random().front()));
    game.wait(1);
    ASSERT_TRUE(game.showsText("note_colon")) << "the charge is asked about first";
    game.shot("lists-random-charge");
    ASSERT_TRUE(game.tapText("cancel"));
    game.wait(1);
    EXPECT_FALSE(game.showsText("note_colon"));
    EXPECT_FALSE(game.showsClass("ScoreLayer")) << "cancel starts nothing";

    // The start panel is still unfolded after the cancel, so the choice can be tapped again
    // without another tap on "start_game".
    ASSERT_TRUE(game.tapNode(random().front()));
    game.wait(1);
    ASSERT_TRUE(game.tapText("play"));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer")) << "play starts the charged match";
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
}

TEST_F(MenuListsJourneyTest, AtTheActiveMatchesLimitEveryChoiceSaysSorryAndStartsNothing) {
    const int allowed = 20;  // the local server's "maxActiveGamesAllowed"
    for (int i = 0; i < allowed; ++i) {
        drive::StoredMatch match{ann.id, bea.id, {kBubbles, kBubbles, kBubbles}, 31u + i};
        // One turn when i is even, two when it is odd: the limit is filled by ten matches of each
        // sort.
        match.turns = 1 + i % 2;
        ASSERT_FALSE(match.storeWithId(options.dataDir).empty());
    }
    Journey game(ann.folder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(game));
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    // The panel is unfolded once for the four choices. Each pass must therefore close its alert
    // with "ok", or the next choice would be tapped behind it.
    for (const char* choice : {"zx-mainmenu-random-b.png", "zx-mainmenu-username-b.png", "zx-mainmenu-fbook-b.png",
                               "zx-mainmenu-practice-b.png"}) {
        SCOPED_TRACE(choice);
        const auto button = game.find([&](const Json::Value& n) { return n["image"].asString() == choice; });
        ASSERT_FALSE(button.empty());
        ASSERT_TRUE(game.tapNode(button.front()));
        game.wait(1);
        // Comparing the start alone lets the alert's text run on after these words, and a count of
        // exactly one shows that alerts do not pile up from one choice to the next.
        EXPECT_TRUE(game.find([](const Json::Value& n) {
                            return n["text"].asString().starts_with(Journey::text("you_cannot_start_more"));
                        })
                        .size() == 1)
            << "the sorry alert";
        EXPECT_FALSE(game.showsClass("ScoreLayer"));
        EXPECT_FALSE(game.showsClass("PracticeScoreWindow"));
        EXPECT_FALSE(game.showsText("find_player"));
        ASSERT_TRUE(game.tapText("ok"));
        game.wait(1);
    }
}

}  // namespace

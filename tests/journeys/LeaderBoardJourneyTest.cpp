// The leaderboard screen as players meet it: every tab, category and period, a challenge from a row, and connecting
// the social account from its sign-in panel, cancelled, done, and refused for an account another player owns.

#include <filesystem>

#include "Journey.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "server/Db.h"

using journey::Journey;
namespace fs = std::filesystem;

namespace {

/// The screen as the main menu's leaderboard button opens it.
void openLeaderBoard(Journey& game) {
    // Asks the window manager directly instead of tapping the menu, then gives the slide a second
    // before looking for the window.
    WindowManager::sharedWindowManager()->showLeaderBoardWindow(kTransitionSlideFromRight);
    game.wait(1.0);
    ASSERT_TRUE(game.showsClass("LeaderBoardWindow"));
}

/// Round scores of the computer players and of the player, in every category, on the local server of `dataDir`.
void seedScores(const std::string& dataDir) {
    // Writes straight into the server's database file while the game runs. The player must already
    // be signed in, because the user and its id are used without a null check.
    gameserver::Db db;
    db.open((fs::path(dataDir) / "server" / "server.sqlite").string());
    const std::string me = GameManager::sharedManager()->getUser()->getUserID()->value();
    // The base is the same for every player, so they tie within a category: 900 - 37 = 863 in
    // category 1, down to 900 - 148 = 752 in category 4.
    std::int64_t score = 900;
    std::vector<std::string> players{me};
    // At most four computer players join the player, which makes five rows on each board. The
    // tests' count of four "Dare" buttons rests on this limit.
    for (const auto& row : db.query("SELECT id FROM users WHERE is_bot = 1 ORDER BY id LIMIT 4"))
        players.push_back(row.text(0));
    for (const std::string& id : players)
        for (std::int64_t category = 1; category <= 4; ++category)
            db.exec("INSERT INTO round_scores (user_id, game_id, category, score, ts) VALUES (?, 'seed', ?, ?, ?)",
                    {id, category, score - 37 * category, 4.0e9});  // counted in every period
    db.close();
}

int count(Journey& game, const std::string& shown) {
    // Counts nodes whose whole text equals the wanted one; a longer text that merely contains it
    // does not count.
    return static_cast<int>(
        game.find([&](const Json::Value& n) { return n.isMember("text") && n["text"].asString() == shown; }).size());
}

bool showsResetCountdown(Journey& game) {
    // rfind from position 0 is a prefix test, so the changing time after "Resets in" does not
    // matter. A node without text reads as an empty string and never matches.
    return !game.find([](const Json::Value& n) { return n["text"].asString().rfind("Resets in", 0) == 0; }).empty();
}

TEST(LeaderBoardJourneyTest, EveryTabCategoryAndPeriodShowsItsBoardAndARowCanBeChallenged) {
    const std::string data = journey::freshFolder("boards");
    Journey game(data);
    reachMenuAsGuest(game);
    // Has to come after the sign-in, which creates the player's id, and before the screen asks the
    // server for its boards.
    seedScores(data);
    // Reading the events also empties them, so the check for missing resources further down covers
    // the leaderboard and not the way in.
    game.driver().events();
    openLeaderBoard(game);
    EXPECT_TRUE(game.showsText("lb_signin_message")) << "a player without a social account is asked to connect";
    game.shot("leaderboard-signin");

    ASSERT_TRUE(game.tapText("lb_world"));
    game.wait(1.5);
    EXPECT_EQ(count(game, "Dare"), 4) << "four computer players, and no challenge on the player's own row";
    EXPECT_TRUE(showsResetCountdown(game));
    game.shot("leaderboard-world");
    // "lb_all" comes last, so the period checks below start from the board of all categories
    // again.
    for (const char* category : {"memory", "logic", "math", "visual", "lb_all"}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(game.tapText(category));
        game.wait(1.0);
        EXPECT_EQ(count(game, "Dare"), 4);
        EXPECT_FALSE(game.showsText("category_not_played"));
    }
    game.shot("leaderboard-category");
    ASSERT_TRUE(game.tapText("overall"));
    game.wait(1.0);
    EXPECT_FALSE(showsResetCountdown(game)) << "the all-time board never resets";
    ASSERT_TRUE(game.tapText("lb_weekly"));
    game.wait(1.0);
    EXPECT_TRUE(showsResetCountdown(game));
    EXPECT_EQ(count(game, "Dare"), 4);
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();

    // Any of the four rows will do, since each belongs to a computer player.
    ASSERT_TRUE(game.tapNode(game.findShown("Dare")));
    game.wait(0.6);
    EXPECT_TRUE(game.showsText("start_new_game"));
    game.shot("leaderboard-challenge");
    ASSERT_TRUE(game.tapText("yes"));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("LeaderBoardWindow"));
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "the new match opens on its score screen";
    game.shot("leaderboard-challenge-started");
}

TEST(LeaderBoardJourneyTest, ConnectingCancelledLeavesThePanelAndConnectingShowsTheFriends) {
    Journey game(journey::freshFolder("boards-connect"));
    reachMenuAsGuest(game);
    openLeaderBoard(game);
    ASSERT_TRUE(game.tapText("connect"));
    game.wait(0.5);
    ASSERT_TRUE(game.tapNode(game.findShown("Cancel")));
    game.wait(0.5);
    EXPECT_TRUE(game.showsText("lb_signin_message"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));

    // A failed ASSERT inside a helper only returns from that helper. This wrapper makes the test
    // itself stop there as well.
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2));
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the blocker came down with the reply";
    EXPECT_FALSE(game.showsText("lb_signin_message"));
    EXPECT_TRUE(game.findShown("AdaBot")) << "the friends' board lists the computer players";
    const User* user = GameManager::sharedManager()->getUser();
    ASSERT_TRUE(user && user->getUserFBID());
    EXPECT_EQ(user->getUserFBID()->value().substr(0, 1), "8") << "the social account is linked";
    game.shot("leaderboard-friends");
}

TEST(LeaderBoardJourneyTest, ASocialAccountThatAnotherPlayerOwnsIsRefused) {
    // One server for two players: each launch is a player on a phone of its own.
    desktop::LaunchOptions serverOptions;
    serverOptions.dataDir = journey::freshFolder("boards-server");
    // Given no server address, this setup runs a server of its own, and both launches below are
    // pointed at it.
    desktop::LocalSetup server(serverOptions);
    ASSERT_TRUE(server.prepare());
    const std::string first = journey::freshFolder("boards-first"), second = journey::freshFolder("boards-second");
    {
        // The block ends the first launch before the second begins, because both would use the
        // same GameManager in this process.
        Journey game(first, server.serverUrl());
        reachMenuAsGuest(game);
        openLeaderBoard(game);
        ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2));
        EXPECT_FALSE(game.showsText("lb_signin_message"));
    }
    // The second phone signs in to the same social account.
    fs::create_directories(fs::path(second) / "player" / "phone");
    // Only the phone's file is copied, after the first player has linked the account and before
    // the second launch starts. The rest of the second folder stays empty, so that launch still
    // begins as a new guest.
    fs::copy_file(fs::path(first) / "player" / "phone" / "phone.json",
                  fs::path(second) / "player" / "phone" / "phone.json");
    Journey game(second, server.serverUrl());
    reachMenuAsGuest(game);
    openLeaderBoard(game);
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2));
    EXPECT_TRUE(game.showsText("fb_account_reg_with_other_user"));
    EXPECT_TRUE(game.showsText("lb_signin_message")) << "the screen stays as it was";
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    game.shot("leaderboard-account-taken");
}

}  // namespace

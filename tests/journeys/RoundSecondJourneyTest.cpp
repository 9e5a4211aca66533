// The second round of a match, whose first round both players have played: opened from the match's row, resigned
// from the pause menu, or uploaded after the opponent resigned meanwhile. Either way the match ends, the round is not
// booked and nothing of it waits to be resumed.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Journey.h"
#include "RoundPlayer.h"
#include "engine/core/Random.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "server/Db.h"
#include "tools/driver/StoredMatch.h"

using journey::Journey;

namespace {

/// The computer players, as the local server has them.
constexpr std::pair<const char*, const char*> kComputerPlayers[] = {{"bot-lea", "LeaBot"},
                                                                    {"bot-max", "MaxBot"},
                                                                    {"bot-ada", "AdaBot"},
                                                                    {"bot-sam", "SamBot"},
                                                                    {"bot-noor", "NoorBot"}};
constexpr const char* kRoundClass = "PuzzleLayer";
constexpr int kPicture = 6;

int uploadsSent(const Journey& game) {
    return static_cast<int>(std::count_if(game.log().begin(), game.log().end(), [](const std::string& line) {
        return line.find("URL = ") != std::string::npos && line.find("/gameplay ") != std::string::npos;
    }));
}

struct Folder {
    std::string path;
    std::string me;
    std::string opponent;      // the stored match's computer player
    std::string opponentNick;  // as the match's row names it
};

/// A guest whose match with the computer player has its first round played by both: the second is the guest's to
/// open.
Folder matchAtSecondRound(const std::string& name) {
    Folder folder{journey::freshFolder(name), {}, {}, {}};
    {
        Journey first(folder.path);
        first.wait(1.0);
        first.tapText("play_now_sign_later");
        first.wait(2);
        first.passIntro();
        const User* user = GameManager::sharedManager()->getUser();
        if (user && user->getUserID()) folder.me = user->getUserID()->value();
        // The guide's first match took a random computer player: the stored match takes another, to tell the rows
        // apart.
        std::vector<std::string> taken;
        if (eng::Array* games = GameManager::sharedManager()->getCurrentGames())
            for (size_t i = 0; i < games->count(); ++i)
                if (const Game* game = games->at<Game>(i))
                    for (const eng::String* id : {game->getInitiaterID(), game->getInvitedID()})
                        if (id) taken.push_back(id->value());
        for (const auto& [id, nick] : kComputerPlayers)
            if (std::find(taken.begin(), taken.end(), id) == taken.end()) {
                folder.opponent = id;
                folder.opponentNick = nick;
                break;
            }
    }
    drive::StoredMatch match{folder.opponent, folder.me, {kPicture}};
    match.turns = 2;
    EXPECT_TRUE(match.store(folder.path));
    // An earlier match that ended, as a player past the new player's guide has.
    const auto other = std::find_if(std::begin(kComputerPlayers), std::end(kComputerPlayers),
                                    [&](const auto& bot) { return folder.opponent != bot.first; });
    EXPECT_TRUE((drive::StoredMatch{other->first, folder.me, {kPicture, kPicture, kPicture}}.store(folder.path)));
    return folder;
}

/// From the match's row through its score screen and the category screen into the running round.
void openSecondRound(Journey& game, const Folder& folder) {
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    ASSERT_FALSE(game.showsClass("MainMenuGameTutorial")) << "a player with an ended match has no guide";
    const auto row = game.find(
        [&](const Json::Value& node) { return node["text"].asString().starts_with(folder.opponentNick.substr(0, 4)); });
    ASSERT_FALSE(row.empty()) << "the match waits in its row";
    ASSERT_TRUE(game.tapNode(row.front()));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
    eng::random().seed(1);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-category-visual.png")));
    for (int frame = 0; frame < 600 && !game.showsClass(kRoundClass); ++frame) {
        game.wait(1 / 60.0);
        if (game.showsClass("TutorialWindow")) game.tapNode(game.findShown("Play"));
    }
    ASSERT_TRUE(game.showsClass(kRoundClass));
    game.wait(3);
}

bool showsNick(const Journey& game, const std::string& nick) {
    return !game.find([&](const Json::Value& node) { return node["text"].asString().starts_with(nick.substr(0, 4)); })
                .empty();
}

/// From the menu, the score screen of the stored match, by its row.
void openEndedMatch(Journey& game, const Folder& folder) {
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    const auto row = game.find(
        [&](const Json::Value& node) { return node["text"].asString().starts_with(folder.opponentNick.substr(0, 4)); });
    ASSERT_FALSE(row.empty()) << "the match has its row";
    ASSERT_TRUE(game.tapNode(row.front()));
    game.wait(5);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

std::string matchStatus(const Folder& folder, std::string* resignedBy = nullptr) {
    gameserver::Db db;
    db.open(folder.path + "/server/server.sqlite");
    const auto row = db.one("SELECT status, resigned_by FROM games WHERE initiator = ?", {folder.opponent});
    if (!row) return {};
    if (resignedBy) *resignedBy = row->text(1);
    return row->text(0);
}

int roundsBooked(const Folder& folder) {
    gameserver::Db db;
    db.open(folder.path + "/server/server.sqlite");
    return static_cast<int>(db.one("SELECT COUNT(*) FROM round_scores")->integer(0));
}

/// Nothing of the round is kept to be resumed on the next launch: the match is over.
void expectNothingToResume(const Folder& folder) {
    Journey again(folder.path);
    again.wait(3);
    ASSERT_TRUE(again.showsClass("MainMenuLayer"));
    EXPECT_EQ(GameManager::sharedManager()->getSavedGamesCount(), 0);
}

/// Plays on to the end of the clock, through the first match's power-up prompts, until the round hands over.
void playOut(Journey& game) {
    for (int second = 0; second < 120 && game.showsClass(kRoundClass); ++second) {
        game.wait(1);
        if (game.findShown("Resume")) game.tapNode(game.findShown("Resume"));
        if (findPicture(game, "zx-tutorial-arrow.png")) {
            auto buttons = game.find([](const Json::Value& node) {
                const std::string image = node["image"].asString();
                return image == "zx-powerup-time.png" || image == "zx-powerup-hint.png";
            });
            if (!buttons.empty()) game.tapNode(buttons.back());
        }
    }
    game.wait(2);
}

/// The phone takes the app away for a moment: the round is saved, and comes back under the pause menu.
void backgroundAndBack(Journey& game) {
    game.driver().run("background");
    game.wait(1);
    EXPECT_EQ(GameManager::sharedManager()->getSavedGamesCount(), 1);
    game.driver().run("foreground");
    game.wait(1);
    ASSERT_TRUE(game.findShown("Resume"));
}

TEST(RoundSecondJourneyTest, AConfirmedResignationEndsTheMatchOnTheScoreScreen) {
    const Folder folder = matchAtSecondRound("round-resign");
    ASSERT_FALSE(folder.me.empty());
    {
        Journey game(folder.path);
        openSecondRound(game, folder);
        backgroundAndBack(game);
        ASSERT_TRUE(game.tapNode(game.findShown("Resign")));
        game.wait(0.5);
        ASSERT_TRUE(game.showsText("resign_question_mark"));
        game.shot("round-resign-question");
        ASSERT_TRUE(game.tapText("yes"));
        game.wait(3);
        EXPECT_TRUE(game.showsClass("ScoreLayer"));
        EXPECT_FALSE(game.showsClass(kRoundClass));
        EXPECT_EQ(uploadsSent(game), 0) << "a resigned round is not uploaded";
        game.wait(3);
        EXPECT_TRUE(findPicture(game, "zx-summary-youlost.png")) << "the resigner lost";
    }
    {
        // Read back from the server's lists, the match still names the resigner.
        Journey again(folder.path);
        again.wait(3);
        openEndedMatch(again, folder);
        EXPECT_TRUE(findPicture(again, "zx-summary-youlost.png"));
        EXPECT_FALSE(findPicture(again, "zx-summary-youwon.png"));
    }
    std::string resignedBy;
    EXPECT_EQ(matchStatus(folder, &resignedBy), "02-RESIGNED");
    EXPECT_EQ(resignedBy, folder.me);
    EXPECT_EQ(roundsBooked(folder), 0);
    expectNothingToResume(folder);
}

TEST(RoundSecondJourneyTest, AnUploadAfterTheOpponentResignedShowsTheScoreScreenWithTheNews) {
    const Folder folder = matchAtSecondRound("round-201");
    ASSERT_FALSE(folder.me.empty());
    {
        Journey game(folder.path);
        openSecondRound(game, folder);
        backgroundAndBack(game);
        game.tapNode(game.findShown("Resume"));
        {
            gameserver::Db db;
            db.open(folder.path + "/server/server.sqlite");
            db.exec("UPDATE games SET status = '02-RESIGNED', resigned_by = ? WHERE initiator = ?",
                    {folder.opponent, folder.opponent});
        }
        playOut(game);
        EXPECT_TRUE(game.showsClass("ScoreLayer"));
        EXPECT_TRUE(game.showsText("other_player_resigned_game"));
        game.shot("round-opponent-resigned");
        EXPECT_EQ(uploadsSent(game), 1);
        // Under the notice, the match as the server has it: both players, and the win of the one who stayed.
        game.tapText("ok");
        game.wait(4);
        EXPECT_TRUE(showsNick(game, folder.opponentNick));
        EXPECT_TRUE(findPicture(game, "zx-summary-youwon.png"));
    }
    EXPECT_EQ(roundsBooked(folder), 0);
    expectNothingToResume(folder);
}

TEST(RoundSecondJourneyTest, AResignationOnTheCategoryScreenTellsTheResignerHeLost) {
    const Folder folder = matchAtSecondRound("category-resign");
    ASSERT_FALSE(folder.me.empty());
    Journey game(folder.path);
    game.wait(3);
    openEndedMatch(game, folder);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
    ASSERT_TRUE(game.tapText("resign"));
    game.wait(0.5);
    ASSERT_TRUE(game.tapText("yes"));
    game.wait(2);
    EXPECT_EQ(matchStatus(folder), "02-RESIGNED");
    game.driver().run("back");
    game.wait(5);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    EXPECT_TRUE(findPicture(game, "zx-summary-youlost.png"));
    EXPECT_FALSE(findPicture(game, "zx-summary-youwon.png"));
}

TEST(RoundSecondJourneyTest, AnUploadTheBalanceNoLongerCoversLeavesForTheMenuWithTheServersBalance) {
    const Folder folder = matchAtSecondRound("round-301");
    ASSERT_FALSE(folder.me.empty());
    Journey game(folder.path);
    openSecondRound(game, folder);
    {
        // The coins were spent elsewhere while the round ran, and the coin clock started again just now.
        gameserver::Db db;
        db.open(folder.path + "/server/server.sqlite");
        db.exec("UPDATE users SET coins = 0, coin_ts = strftime('%s', 'now')");
    }
    playOut(game);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsText("server_unreachable_try_again")) << "the refusal leaves without an alert";
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 0u) << "the balance is the refusal's";
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsBooked(folder), 0);
}

}  // namespace

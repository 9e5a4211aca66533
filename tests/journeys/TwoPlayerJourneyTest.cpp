// A whole match between two players, each on a game process of their own, and one game server, by taps alone: the
// second player's account made first, the invitation sent by name from the practice result and its first round
// played, the invitation found in the your-turn list and accepted, every turn after it taken from the list it waits
// in, the opponent's latest round hidden from the player who has still to answer it, the result as both see it, the
// review of a round and the rematch.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "DriveProcess.h"
#include "Journey.h"
#include "RoundPlayer.h"
#include "engine/storage/FileUtils.h"
#include "support/LocalizationManager.h"

using journey::centreX;
using journey::centreY;
using journey::ChildProcess;
using journey::DriveProcess;
using journey::findPicture;
using journey::image;
using journey::Screen;

namespace {

namespace fs = std::filesystem;

/// The game server of the build on a free port of the loopback, and its address.
struct GameServer {
    explicit GameServer(const std::string& folder)
        : process(journey::builtProgram("dexamora-server"), {"--data-dir", folder, "--port", "0"},
                  (fs::path(folder) / "server.log").string()) {
        const std::string line = process.readLine(30);  // "... listening on ADDRESS" once ready
        if (const size_t space = line.rfind(' '); space != std::string::npos) address = line.substr(space + 1);
    }
    ChildProcess process;
    std::string address;
};

std::vector<std::string> textsWithin(const Json::Value& node) {
    std::vector<std::string> texts;
    std::function<void(const Json::Value&)> visit = [&](const Json::Value& n) {
        if (!n["visible"].asBool()) return;
        if (n.isMember("text")) texts.push_back(n["text"].asString());
        for (const auto& child : n["children"])
            visit(child);
    };
    visit(node);
    return texts;
}

bool holdsText(const Json::Value& node, const std::string& text) {
    const auto texts = textsWithin(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool tapPicture(Screen& game, const std::string& picture) { return game.tapNode(findPicture(game, picture)); }

/// The player's nick, as the profile screen shows it in its first field.
std::string nickFromProfile(Screen& game) {
    if (!tapPicture(game, "zx-mainmenu-my-profile.png")) return {};
    game.wait(1);
    auto fields = game.findClass("EditBox");
    std::sort(fields.begin(), fields.end(),
              [](const Json::Value& a, const Json::Value& b) { return centreY(a) > centreY(b); });
    const std::vector<std::string> texts = fields.empty() ? std::vector<std::string>{} : textsWithin(fields[0]);
    tapPicture(game, "green-back-arrow.png");
    game.wait(1);
    return texts.empty() ? std::string{} : texts.back();
}

/// Opens a practice match to reach its result screen, whose name search challenges the player of that nick.
void challengeByName(Screen& game, const std::string& nick) {
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(tapPicture(game, "zx-mainmenu-practice-b.png"));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("PracticeScoreWindow"));
    ASSERT_TRUE(tapPicture(game, "zx-mainmenu-username-b.png"));
    game.wait(1);
    const auto boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], nick);
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    std::optional<Json::Value> row;
    for (const auto& cell : game.findClass("SearchPlayerPlayCell"))
        if (holdsText(cell, nick)) row = cell;
    ASSERT_TRUE(row) << nick << " is found";
    std::function<std::optional<Json::Value>(const Json::Value&)> play = [&](const Json::Value& node) {
        if (image(node) == "zx-search-play.png") return std::optional<Json::Value>{node};
        for (const auto& child : node["children"])
            if (auto found = play(child)) return found;
        return std::optional<Json::Value>{};
    };
    ASSERT_TRUE(game.tapNode(play(*row)));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

/// Pulls the menu's list down past the refresh mark and lets go; a list scrolled down is first dragged to its top.
void pullToRefresh(Screen& game) {
    bool armed = false;
    for (int drag = 0; drag < 6 && !armed; ++drag) {
        const float x = 320, y = 700;
        game.down(x, y);
        for (int step = 1; step <= 10 && !armed; ++step) {
            game.move(x, y - 30.0f * step);  // origin bottom left: down the screen
            game.wait(1 / 60.0);
            armed = step >= 5 && game.showsText("release_to_refresh");
        }
        game.up(x, y - 300);
        game.wait(armed ? 3 : 1);
    }
    EXPECT_TRUE(armed) << "the pulled list offers to refresh";
}

/// The opponent's row in the list of that row class, well inside the menu's view. The lists build only the rows in
/// view, so the player drags the menu up, one drag at a time, until the row shows.
std::optional<Json::Value> findRow(Screen& game, const std::string& rowClass, const std::string& opponent) {
    for (int drag = 0; drag <= 8; ++drag) {
        for (const auto& cell : game.findClass(rowClass))
            if (holdsText(cell, opponent) && centreY(cell) > 40) return cell;
        const float x = 320, y = 200;
        game.down(x, y);
        for (int step = 1; step <= 10; ++step) {
            game.move(x, y + 25.0f * step);  // up the screen: the content below comes into view
            game.wait(1 / 60.0);
        }
        game.up(x, y + 250);
        game.wait(1);
    }
    return std::nullopt;
}

/// Taps the opponent's row in the list of that row class, and waits for the score screen.
void openRow(Screen& game, const std::string& rowClass, const std::string& opponent) {
    const auto row = findRow(game, rowClass, opponent);
    ASSERT_TRUE(row) << "the match waits in a " << rowClass;
    game.tapNode(row);
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

bool isScore(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The number a label shows; -1 when it shows none.
int number(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

/// The score screen's row of a round, which opens its review.
std::optional<Json::Value> roundCell(const Screen& game, int round) {
    auto found = game.find([&](const Json::Value& node) {
        if (node["class"].asString() != "MenuItemImage" || node["tag"].asInt() != round) return false;
        for (const auto& child : node["children"])
            if (image(child) == "zx-summary-round-cell.png") return true;
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The score screen as it reads: each player's three round labels, top to bottom, and the two totals.
struct Scores {
    std::vector<std::string> initiater, invited;
    int initiaterTotal = -1, invitedTotal = -1;
};

Scores readScores(const Screen& game) {
    Scores scores;
    scores.initiater.assign(3, "");
    scores.invited.assign(3, "");
    const auto labels = game.findClass("LabelTTF");
    for (int round = 1; round <= 3; ++round) {
        const auto cell = roundCell(game, round);
        if (!cell) continue;
        const float low = (*cell)["box"][1].asFloat(), high = low + (*cell)["box"][3].asFloat();
        for (const auto& label : labels) {
            // The category's name sits in the middle of the row, a score at each end.
            if (centreY(label) < low || centreY(label) > high || std::abs(centreX(label) - 320) < 80) continue;
            (centreX(label) < 320 ? scores.initiater : scores.invited)[static_cast<size_t>(round - 1)] =
                label["text"].asString();
        }
    }
    for (const auto& total : game.findClass("IntegerLabelTTF"))
        (centreX(total) < 320 ? scores.initiaterTotal : scores.invitedTotal) = number(total["text"].asString());
    return scores;
}

/// Plays the turn from the score screen's Play button: the category when the player opens the round, else straight
/// into the opponent's puzzle; ends on the score screen the round hands over to.
void playTurn(Screen& game, const char* tile) {
    game.passTutorialBox();  // a new player's score screen explains the three rounds first
    ASSERT_TRUE(tapPicture(game, "zx-button-play.png"));
    game.wait(2);
    int subCategory = 0;
    for (int frame = 0; frame < 900 && !subCategory; ++frame) {
        if (game.showsClass("TutorialWindow")) game.tapNode(game.findShown("Play"));
        if (tile && findPicture(game, tile)) tapPicture(game, tile);
        game.wait(1 / 60.0);
        subCategory = journey::roundOnScreen(game);
    }
    ASSERT_NE(subCategory, 0) << "a round starts";
    ASSERT_NO_FATAL_FAILURE(journey::playRound(game, subCategory));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer")) << "the round hands over to the score screen";
    game.wait(1);
    game.passPokeStep();  // a new player's first round ends with the poke lesson
}

/// Back to the menu from a score screen: its Finish button, or, where the poke row offers a poke instead, the back
/// arrow.
bool leaveScoreScreen(Screen& game) {
    if (game.tapNode(game.findShown("Finish"))) return true;
    return tapPicture(game, "green-back-arrow.png");
}

/// The result picture once the totals have counted up; empty when none shows.
std::string result(Screen& game) {
    for (const char* picture : {"zx-summary-youwon.png", "zx-summary-youlost.png", "zx-summary-tie.png"})
        if (findPicture(game, picture)) return picture;
    return {};
}

/// The result picture of the player whose total is `mine`.
std::string resultPicture(int mine, int theirs) {
    return mine > theirs ? "zx-summary-youwon.png" : mine < theirs ? "zx-summary-youlost.png" : "zx-summary-tie.png";
}

class TwoPlayerJourneyTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The test reads the texts that the players' processes show from the same language file.
        if (const char* res = std::getenv("DEXAMORA_RES")) {
            eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
            LocalizationManager::getInstance()->configure(eng::FileUtils::shared().fullPathForFilename("en.json"));
        }
    }
};

TEST_F(TwoPlayerJourneyTest, TwoProcessesPlayAWholeMatchByTapsFromInvitationToRematch) {
    ASSERT_FALSE(journey::builtProgram("dexamora-drive").empty());
    ASSERT_NE(Screen::text("start_game"), "start_game") << "the language file is read";
    GameServer server(journey::freshFolder("two-player-server"));
    ASSERT_FALSE(server.address.empty()) << "the server says where it listens";
    const std::string aFolder = journey::freshFolder("two-player-a"), bFolder = journey::freshFolder("two-player-b");

    // The second player signs up and closes the game before the first looks for them.
    std::string bNick;
    {
        DriveProcess signUp(bFolder, server.address, 2);
        ASSERT_TRUE(signUp.ok());
        ASSERT_NO_FATAL_FAILURE(reachMenuAsGuest(signUp));
        bNick = nickFromProfile(signUp);
    }
    ASSERT_FALSE(bNick.empty());
    DriveProcess a(aFolder, server.address, 1);
    ASSERT_NO_FATAL_FAILURE(reachMenuAsGuest(a));
    const std::string aNick = nickFromProfile(a);
    ASSERT_FALSE(aNick.empty());
    ASSERT_NE(aNick, bNick);

    // Turn 0: the invitation, and the first player's round 1, which then waits in the their-turn list.
    ASSERT_NO_FATAL_FAILURE(challengeByName(a, bNick));
    EXPECT_TRUE(a.showsText("its_your_turn"));
    ASSERT_NO_FATAL_FAILURE(playTurn(a, "zx-category-memory.png"));
    Scores seen = readScores(a);
    const std::string aRound1 = seen.initiater[0];
    EXPECT_TRUE(isScore(aRound1)) << aRound1;
    EXPECT_EQ(seen.invited[0], "-");
    ASSERT_TRUE(leaveScoreScreen(a));
    a.wait(2);
    ASSERT_NO_FATAL_FAILURE(openRow(a, "TheirTurnCell", bNick));
    EXPECT_EQ(readScores(a).initiater[0], aRound1) << "the their-turn list opens the same match";
    ASSERT_TRUE(leaveScoreScreen(a));
    a.wait(2);

    // Turns 1 and 2: the second player opens the game again and finds the invitation in the your-turn list; once
    // it is accepted, the first player's score stays hidden until round 1 is answered. Then round 2 is theirs to
    // open.
    DriveProcess b(bFolder, server.address, 2);
    b.wait(3);
    b.passMenuGuide();  // no match of the new player has ended yet: the guide leads to a first one
    ASSERT_TRUE(b.showsClass("MainMenuLayer"));
    ASSERT_NO_FATAL_FAILURE(openRow(b, "PlayerTableViewCell", aNick));
    ASSERT_TRUE(b.tapNode(b.findShown("Accept"))) << "the invitation is offered";
    b.wait(2);
    seen = readScores(b);
    EXPECT_EQ(seen.initiater[0], "Hidden") << "the first player's round waits for the answer";
    EXPECT_EQ(seen.invited[0], "Your Turn");
    EXPECT_EQ(seen.initiaterTotal, 0) << "and counts for nothing yet";
    b.shot("two-player-hidden");
    ASSERT_NO_FATAL_FAILURE(playTurn(b, nullptr));
    seen = readScores(b);
    EXPECT_EQ(seen.initiater[0], aRound1) << "answered, the round shows both scores";
    EXPECT_TRUE(isScore(seen.invited[0])) << seen.invited[0];
    EXPECT_TRUE(b.findShown("Next")) << "the second player opens round 2";
    ASSERT_NO_FATAL_FAILURE(playTurn(b, "zx-category-logic.png"));
    ASSERT_TRUE(leaveScoreScreen(b));
    b.wait(2);
    ASSERT_TRUE(b.showsClass("MainMenuLayer"));
    EXPECT_TRUE(findRow(b, "TheirTurnCell", aNick)) << "the match waits for the first player";

    // Turns 3 and 4 from the first player's refreshed list: the opponent's round 2 is hidden until answered; the
    // game chooses the category of round 3 itself.
    pullToRefresh(a);
    ASSERT_NO_FATAL_FAILURE(openRow(a, "PlayerTableViewCell", bNick));
    seen = readScores(a);
    EXPECT_TRUE(isScore(seen.invited[0]));
    EXPECT_EQ(seen.invited[1], "Hidden");
    EXPECT_EQ(seen.initiater[1], "Your Turn");
    ASSERT_NO_FATAL_FAILURE(playTurn(a, nullptr));
    EXPECT_TRUE(isScore(readScores(a).invited[1])) << "answered, round 2 shows both scores";
    ASSERT_NO_FATAL_FAILURE(playTurn(a, nullptr));
    ASSERT_TRUE(leaveScoreScreen(a));
    a.wait(2);

    // Turn 5: the second player answers round 3 and the match is over; the totals count up to the rounds' sums
    // and the result follows them.
    pullToRefresh(b);
    ASSERT_NO_FATAL_FAILURE(openRow(b, "PlayerTableViewCell", aNick));
    EXPECT_EQ(readScores(b).initiater[2], "Hidden");
    ASSERT_NO_FATAL_FAILURE(playTurn(b, nullptr));
    b.wait(5);
    const Scores last = readScores(b);
    int initiaterSum = 0, invitedSum = 0;
    for (size_t round = 0; round < 3; ++round) {
        ASSERT_TRUE(isScore(last.initiater[round]) && isScore(last.invited[round]))
            << "round " << round + 1 << ": " << last.initiater[round] << " against " << last.invited[round];
        initiaterSum += number(last.initiater[round]);
        invitedSum += number(last.invited[round]);
    }
    EXPECT_EQ(last.initiaterTotal, initiaterSum);
    EXPECT_EQ(last.invitedTotal, invitedSum);
    EXPECT_EQ(result(b), resultPicture(invitedSum, initiaterSum));
    b.shot("two-player-result");

    // The first player finds the match among the finished games: the same scores, the other side of the result.
    pullToRefresh(a);
    a.shot("two-player-finished-list");
    ASSERT_NO_FATAL_FAILURE(openRow(a, "GameOverCell", bNick));
    a.wait(5);
    seen = readScores(a);
    EXPECT_EQ(seen.initiater, last.initiater);
    EXPECT_EQ(seen.invited, last.invited);
    EXPECT_EQ(seen.initiaterTotal, initiaterSum);
    EXPECT_EQ(result(a), resultPicture(initiaterSum, invitedSum));

    // The review of round 1, and back to the score screen.
    ASSERT_TRUE(a.tapNode(roundCell(a, 1)));
    a.wait(1.5);
    EXPECT_FALSE(a.find([](const Json::Value& n) { return n["class"].asString().ends_with("ReviewWindow"); }).empty())
        << "the round's review opens";
    a.shot("two-player-review");
    ASSERT_TRUE(tapPicture(a, "zx-facebook-back@2x.png"));
    a.wait(2);
    ASSERT_TRUE(a.showsClass("ScoreLayer")) << "the review returns to the score screen";

    // The rematch: a new match against the same opponent, on its first round.
    ASSERT_TRUE(tapPicture(a, "zx-button-play-big.png"));
    a.wait(2);
    ASSERT_TRUE(a.showsClass("ScoreLayer"));
    EXPECT_TRUE(a.showsText("its_your_turn"));
    EXPECT_TRUE(a.findShown("Play"));
    EXPECT_TRUE(a.findShown(bNick)) << "against the same opponent";
    seen = readScores(a);
    EXPECT_EQ(seen.initiater[0], "Your Turn");
    EXPECT_EQ(seen.invited[0], "-");
    a.shot("two-player-rematch");
    for (Screen* player : {static_cast<Screen*>(&a), static_cast<Screen*>(&b)}) {
        const Json::Value events = player->command("events");
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    }
}

}  // namespace

// A round interrupted the ways a player interrupts one, by taps and by the phone: paused and left for the main menu,
// the game closed and opened again, and the round resumed from the match's row; the pause limit; resignation; the app
// sent to the background and back in each phase of a round. However it goes, the round goes up exactly once.

#include <algorithm>
#include <string>
#include <vector>

#include "Journey.h"
#include "RoundSteps.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "server/Db.h"

using journey::Journey;

namespace {

constexpr const char* kRoundClass = "PuzzleLayer";

bool startOverlayShows(const Journey& game) {
    return !game.find([](const Json::Value& n) { return n["tag"].asInt() == 603; }).empty();
}

/// A new guest's first round of the picture puzzle (the seed stands for the game's draw), up to its start overlay,
/// or on until the overlay has left and the clock runs.
void openRound(Journey& game, bool untilRunning = true) {
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    ASSERT_NO_FATAL_FAILURE(journey::openRandomMatch(game));
    ASSERT_NO_FATAL_FAILURE(journey::enterRound(game, "zx-category-visual.png", 1, kRoundClass));
    for (int frame = 0; frame < 120 && !startOverlayShows(game); ++frame)
        game.wait(1 / 60.0);
    if (!untilRunning) {
        ASSERT_TRUE(startOverlayShows(game));
    }
    for (int frame = 0; untilRunning && frame < 600 && startOverlayShows(game); ++frame)
        game.wait(1 / 60.0);
}

/// The round uploads this launch sent, as the game's log has them.
int uploadsSent(const Journey& game) {
    return static_cast<int>(std::count_if(game.log().begin(), game.log().end(), [](const std::string& line) {
        return line.find("URL = ") != std::string::npos &&
               (line.find("/gameplay ") != std::string::npos || line.find("/botGamePlay ") != std::string::npos);
    }));
}

/// The rounds the local server has booked, over every launch on the folder.
int roundsStored(const std::string& folder) {
    gameserver::Db db;
    db.open(folder + "/server/server.sqlite");
    const auto row = db.one("SELECT COUNT(*) FROM round_scores");
    return row ? static_cast<int>(row->integer(0)) : -1;
}

bool pauseMenuShows(const Journey& game) { return game.findShown("Resume").has_value(); }

void pause(Journey& game) {
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-ingame-pause.png")));
    game.wait(0.5);
}

void resume(Journey& game) {
    ASSERT_TRUE(game.tapNode(game.findShown("Resume")));
    game.wait(1);
}

/// A first match teaches the power-ups: the round waits for the prompt's button, copied over the real one.
void answerPrompt(Journey& game) {
    if (!findPicture(game, "zx-tutorial-arrow.png")) return;
    auto buttons = game.find([](const Json::Value& node) {
        const std::string image = node["image"].asString();
        return image == "zx-powerup-time.png" || image == "zx-powerup-hint.png";
    });
    if (!buttons.empty()) game.tapNode(buttons.back());
}

/// Plays on to the end of the clock, through the first match's power-up prompts, until the round hands over.
void finishRound(Journey& game) {
    for (int second = 0; second < 120 && game.showsClass(kRoundClass); ++second) {
        game.wait(1);
        if (pauseMenuShows(game)) resume(game);
        answerPrompt(game);
    }
    EXPECT_FALSE(game.showsClass(kRoundClass)) << "the round hands over once it is uploaded";
}

TEST(RoundPauseJourneyTest, ARoundLeftForTheMenuResumesAfterARelaunchAndGoesUpOnce) {
    const std::string folder = journey::freshFolder("round-relaunch");
    {
        Journey game(folder);
        openRound(game);
        game.wait(3);
        pause(game);
        ASSERT_TRUE(pauseMenuShows(game));
        game.shot("round-paused");
        ASSERT_TRUE(game.tapNode(game.findShown("Main Menu")));
        game.wait(2);
        ASSERT_TRUE(game.showsClass("MainMenuLayer"));
        EXPECT_EQ(uploadsSent(game), 0);
    }
    Journey game(folder);
    reachMenu(game);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-cell-arrow.png"))) << "the match waits in its row";
    game.wait(2);
    ASSERT_TRUE(game.showsClass(kRoundClass));
    ASSERT_TRUE(pauseMenuShows(game)) << "a resumed round waits for Resume";
    resume(game);
    finishRound(game);
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsStored(folder), 1);
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

TEST(RoundPauseJourneyTest, TheThirdPauseWarnsAndTheFourthEndsTheRound) {
    const std::string folder = journey::freshFolder("round-pause-limit");
    Journey game(folder);
    openRound(game);
    for (int i = 0; i < 2; ++i) {
        pause(game);
        ASSERT_TRUE(pauseMenuShows(game));
        EXPECT_FALSE(game.showsText("pausing_thrice_auto_resign"));
        resume(game);
    }
    pause(game);
    ASSERT_TRUE(game.showsText("pausing_thrice_auto_resign")) << "the last pause warns";
    game.shot("round-pause-limit");
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.5);
    resume(game);
    ASSERT_TRUE(game.showsClass(kRoundClass));
    pause(game);
    EXPECT_FALSE(pauseMenuShows(game)) << "a fourth pause ends the round instead";
    for (int second = 0; second < 10 && game.showsClass(kRoundClass); ++second)
        game.wait(1);
    EXPECT_FALSE(game.showsClass(kRoundClass));
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsStored(folder), 1);
}

TEST(RoundPauseJourneyTest, AFirstRoundCannotBeResignedAndPlaysOn) {
    const std::string folder = journey::freshFolder("round-resign-first");
    Journey game(folder);
    openRound(game);
    pause(game);
    ASSERT_TRUE(game.tapNode(game.findShown("Resign")));
    game.wait(0.5);
    EXPECT_TRUE(game.showsText("play_one_round_resign")) << "a match nobody has played yet has nothing to resign";
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.5);
    EXPECT_TRUE(game.showsClass(kRoundClass));
    finishRound(game);
    EXPECT_EQ(uploadsSent(game), 1);
}

TEST(RoundPauseJourneyTest, FourFailedUploadsKeepTheRoundWhichGoesUpOnceOnARelaunch) {
    const std::string folder = journey::freshFolder("round-failed-uploads");
    {
        Journey game(folder);
        openRound(game);
        auto& http = eng::HttpClient::shared();
        http.injectFault(eng::HttpClient::Fault::ServerError, 4, "/gameplay");
        http.injectFault(eng::HttpClient::Fault::ServerError, 4, "/botGamePlay");
        for (int second = 0; second < 120 && !game.showsText("server_unreachable_try_again"); ++second) {
            game.wait(1);
            answerPrompt(game);
        }
        for (int attempt = 0; attempt < 4; ++attempt) {
            ASSERT_TRUE(game.showsText("server_unreachable_try_again")) << "attempt " << attempt;
            if (attempt == 3) game.shot("round-upload-failed");
            ASSERT_TRUE(game.tapText("retry"));
            game.wait(1);
        }
        http.clearFaults();
        EXPECT_TRUE(game.showsClass("MainMenuLayer")) << "the fourth alert keeps the round for later";
        EXPECT_EQ(roundsStored(folder), 0);
    }
    Journey game(folder);
    reachMenu(game);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-cell-arrow.png"))) << "the match waits in its row";
    for (int second = 0; second < 10 && uploadsSent(game) == 0; ++second)
        game.wait(1);
    game.wait(3);
    EXPECT_FALSE(game.showsClass(kRoundClass));
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsStored(folder), 1);
}

TEST(RoundPauseJourneyTest, ARoundTheServerFindsUnaffordableLeavesForTheMenu) {
    const std::string folder = journey::freshFolder("round-no-coins");
    Journey game(folder);
    openRound(game);
    {
        // The balance was spent elsewhere while the round ran; a clock start far ahead adds no coins meanwhile.
        gameserver::Db db;
        db.open(folder + "/server/server.sqlite");
        db.exec("UPDATE users SET coins = 0, coin_ts = 1e12");
    }
    finishRound(game);
    game.wait(1);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsText("server_unreachable_try_again")) << "301 leaves without an alert";
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsStored(folder), 0);
}

enum class Phase { StartOverlay, MidRound, TimeUp, UploadInFlight };

/// The clock on the round's bar, or -1 while it shows none.
int shownClock(const Journey& game) {
    for (const auto& node : game.findClass("LabelBMFont")) {
        const std::string text = node["text"].asString();
        if (node["box"][1].asFloat() > 1000 && !text.empty() && text.size() <= 2 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(text);
    }
    return -1;
}

TEST(RoundPauseJourneyTest, AFirstMatchTeachesTheHintAt20SecondsAndTheFreezeAt5) {
    const std::string folder = journey::freshFolder("round-first-match-tutorial");
    Journey game(folder);
    openRound(game);
    std::vector<int> prompts;  // the clock when a prompt holds the round, and the button it asks for
    for (int step = 0; step < 1000 && game.showsClass(kRoundClass); ++step) {
        game.wait(0.1);
        if (!findPicture(game, "zx-tutorial-arrow.png")) continue;
        game.wait(2);
        const int clock = shownClock(game);
        prompts.push_back(clock);
        if (prompts.size() == 1) game.shot("round-tutorial-hint");
        answerPrompt(game);
        game.wait(0.5);
        EXPECT_FALSE(findPicture(game, "zx-tutorial-arrow.png")) << "the prompt's button lets the round go on";
    }
    EXPECT_EQ(prompts, (std::vector<int>{20, 5})) << "each prompt holds the clock where it came";
    EXPECT_EQ(uploadsSent(game), 1);
}

TEST(RoundPauseJourneyTest, TheBackKeyClosesThePauseMenuAndTheClockRunsOn) {
    const std::string folder = journey::freshFolder("round-pause-back");
    Journey game(folder);
    openRound(game);
    game.wait(2);
    pause(game);
    ASSERT_TRUE(pauseMenuShows(game));
    const int paused = shownClock(game);
    game.wait(2);
    EXPECT_EQ(shownClock(game), paused) << "the menu holds the clock";
    game.driver().run("back");
    game.wait(3);
    EXPECT_FALSE(pauseMenuShows(game));
    EXPECT_LE(shownClock(game), paused - 2) << "the round heard the back key: its clock runs again";
    pause(game);
    EXPECT_TRUE(pauseMenuShows(game)) << "the next pause is the second, not the end of the round";
    EXPECT_EQ(uploadsSent(game), 0);
}

/// A new player's first round kept under its 20-second hint prompt (sent to the background, then the game killed)
/// and resumed from the match's row: every way from the pause menu back into the round brings the prompt back.
class PromptResumeJourneyTest : public testing::TestWithParam<std::string> {};

TEST_P(PromptResumeJourneyTest, APromptSavedWithTheRoundComesBack) {
    const std::string folder = journey::freshFolder("round-prompt-" + GetParam());
    {
        Journey game(folder);
        openRound(game);
        for (int step = 0; step < 600 && !findPicture(game, "zx-tutorial-arrow.png"); ++step)
            game.wait(0.1);
        ASSERT_TRUE(findPicture(game, "zx-tutorial-arrow.png"));
        game.driver().run("background");
    }
    Journey game(folder);
    reachMenu(game);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-cell-arrow.png")));
    game.wait(2);
    ASSERT_TRUE(pauseMenuShows(game));
    EXPECT_EQ(shownClock(game), 20);
    if (GetParam() == "back") {
        game.driver().run("back");
    } else {
        ASSERT_TRUE(game.tapNode(game.findShown("Resign")));
        game.wait(0.5);
        ASSERT_TRUE(game.showsText("play_one_round_resign"));
        ASSERT_TRUE(game.tapText("ok"));
    }
    game.wait(1);
    EXPECT_FALSE(pauseMenuShows(game));
    ASSERT_TRUE(findPicture(game, "zx-tutorial-arrow.png")) << "the prompt waits for its button again";
    answerPrompt(game);
    game.wait(3);
    EXPECT_LT(shownClock(game), 20) << "its button lets the clock run";
    finishRound(game);
    EXPECT_EQ(uploadsSent(game), 1);
}

INSTANTIATE_TEST_SUITE_P(WaysBack, PromptResumeJourneyTest, testing::Values("back", "resign"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "back" ? "ByTheBackKey" : "ByTheResignAlert";
                         });

class RoundLifeCycleJourneyTest : public testing::TestWithParam<Phase> {};

TEST_P(RoundLifeCycleJourneyTest, BackgroundAndForegroundGiveOneUpload) {
    const std::string folder = journey::freshFolder("round-life-" + std::to_string(static_cast<int>(GetParam())));
    Journey game(folder);
    openRound(game, GetParam() != Phase::StartOverlay);
    if (GetParam() == Phase::MidRound) game.wait(5);
    if (GetParam() == Phase::TimeUp) {
        for (int step = 0; step < 1200 && shownClock(game) != 0; ++step) {
            game.wait(0.1);
            answerPrompt(game);
        }
        ASSERT_EQ(shownClock(game), 0);
    }
    if (GetParam() == Phase::UploadInFlight) {
        // Frames without waiting for requests: the upload is sent and its reply not yet read.
        for (int step = 0; step < 1200 && uploadsSent(game) == 0; ++step) {
            game.driver().run("spin 0.1");
            answerPrompt(game);
        }
        ASSERT_EQ(uploadsSent(game), 1);
    }
    game.driver().run("background");
    game.wait(1);
    game.driver().run("foreground");
    game.wait(1);
    if (pauseMenuShows(game)) resume(game);
    finishRound(game);
    EXPECT_EQ(uploadsSent(game), 1);
    EXPECT_EQ(roundsStored(folder), 1);
}

std::string phaseName(const testing::TestParamInfo<Phase>& info) {
    switch (info.param) {
        case Phase::StartOverlay:
            return "InTheStartOverlay";
        case Phase::MidRound:
            return "MidRound";
        case Phase::TimeUp:
            return "AtTimeUp";
        case Phase::UploadInFlight:
            return "WithTheUploadInFlight";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Phases, RoundLifeCycleJourneyTest,
                         testing::Values(Phase::StartOverlay, Phase::MidRound, Phase::TimeUp, Phase::UploadInFlight),
                         phaseName);

}  // namespace

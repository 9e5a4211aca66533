// The main road as a new player travels it, by taps alone: the login screen, a guest account, the main menu, a new
// match against a random opponent, its score screen, the category and the round it starts.

#include <algorithm>

#include "Journey.h"
#include "RoundPlayer.h"

using journey::Journey;

namespace {

bool tapPicture(Journey& game, const std::string& picture) { return game.tapNode(findPicture(game, picture)); }

bool logged(const Journey& game, const std::string& part) {
    return std::any_of(game.log().begin(), game.log().end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(MainRoadJourneyTest, ANewGuestStartsARandomMatchAndPlaysItsFirstRound) {
    Journey game(journey::freshFolder("main-road"));
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    game.driver().events();

    // The start panel unfolds its four choices; the random one asks the server for an opponent.
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(tapPicture(game, "zx-mainmenu-random-b.png"));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer")) << "the new match opens on its score screen";
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the blocker came down with the reply";
    EXPECT_TRUE(game.showsText("its_your_turn"));
    EXPECT_TRUE(game.findShown("Play"));
    Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("main-road-score");

    // A new player's tutorial: the box of the three rounds, then an arrow at Play.
    ASSERT_TRUE(game.passTutorialBox()) << "the three-rounds box";
    EXPECT_FALSE(game.showsClass("GameTutorialPopup"));
    EXPECT_TRUE(findPicture(game, "zx-tutorial-arrow.png")) << "the arrow at Play";
    game.shot("main-road-score-tutorial");

    // Play leads to category selection, and a category to the round.
    ASSERT_TRUE(tapPicture(game, "zx-button-play.png"));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
    game.shot("main-road-category");
    ASSERT_TRUE(tapPicture(game, "zx-category-memory.png"));
    game.wait(3);
    // A new player first meets the puzzle's how-to window; its play button starts the round.
    if (game.showsClass("TutorialWindow")) {
        ASSERT_TRUE(game.tapNode(game.findShown("Play")));
        game.wait(3);
    }
    events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    // Memory draws one of its three puzzles; a puzzle whose screen is still to come says so in the log.
    bool roundAskedFor = false;
    for (const char* puzzle : {"CardPair", "CardSequence", "CircleSequence"})
        roundAskedFor = roundAskedFor || game.showsClass(puzzle) ||
                        logged(game, std::string("WindowManager: ") + puzzle + " is not built yet");
    EXPECT_TRUE(roundAskedFor) << "a memory round was asked for";
    EXPECT_FALSE(logged(game, "No round of sub-category"));
}

}  // namespace

// The main menu as a player meets it: reached as a new guest, whole, with every picture, scene file and text it asks
// for, and pulled down before its tutorial has run.

#include "Journey.h"

using journey::Journey;

namespace {

void reachMenuAsGuest(Journey& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(MainMenuJourneyTest, ANewGuestSeesTheStartPanelAndTheShortcutsWithNothingMissing) {
    Journey game(journey::freshFolder("menu"));
    game.driver().events();
    reachMenuAsGuest(game);
    EXPECT_TRUE(game.showsText("start_game"));
    EXPECT_TRUE(game.showsText("leaderboard"));
    EXPECT_TRUE(game.showsText("my_profile"));
    EXPECT_FALSE(game.showsText("your_turn")) << "a new player has no matches";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("main-menu");
}

TEST(MainMenuJourneyTest, ANewPlayersPulledListArmsButDoesNotRefreshBeforeTheMenuTutorial) {
    Journey game(journey::freshFolder("menu-pull"));
    reachMenuAsGuest(game);
    auto start = game.findText("start_game");
    ASSERT_TRUE(start);
    const float x = 320, y = (*start)["box"][1].asFloat();
    game.driver().down(x, y);
    for (int step = 1; step <= 10; ++step) {
        game.driver().move(x, y - 20.0f * step);  // design points: origin bottom left, so down the screen
        game.wait(1 / 60.0);
    }
    EXPECT_TRUE(game.showsText("release_to_refresh"));
    game.driver().events();
    game.driver().up(x, y - 200);
    game.wait(3);
    const Json::Value sounds = game.driver().events()["sounds"];
    auto played = [&](const char* name) {
        for (const auto& sound : sounds)
            if (sound.asString() == name) return true;
        return false;
    };
    // The menu's tutorial is due for a new player, and no refresh runs before it.
    EXPECT_FALSE(played("sfx_refresh_pull.ogg")) << sounds.toStyledString();
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsText("server_unreachable_try_again_later"));
    EXPECT_FALSE(game.showsText("sorry_unable_load_data"));
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the blocker came down with the reply";
}

}  // namespace

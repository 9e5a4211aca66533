// New matches from the main menu's start panel by taps alone: a random opponent, a player found by user name, a
// social-network friend through the friend picker, and the computer.

#include "Journey.h"
#include "bridges/FacebookManager.h"
#include "model/GameManager.h"

using journey::Journey;

namespace {

/// Unfolds the start panel and taps one of its four choices.
void choose(Journey& game, const std::string& picture) {
    // Expects the main menu with the panel still folded, and leaves one second for the choice to
    // take effect. A choice that waits for a server reply needs a further wait in the test.
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    // Searched for only after the panel has had its second to unfold. The picture's name goes into
    // the failure message, because the callers differ in nothing else.
    auto found = game.find([&](const Json::Value& node) { return node["image"].asString() == picture; });
    ASSERT_FALSE(found.empty()) << picture;
    ASSERT_TRUE(game.tapNode(found.front()));
    game.wait(1);
}

TEST(MenuNewGameJourneyTest, ARandomOpponentFromTheMenuOpensTheMatch) {
    Journey game(journey::freshFolder("menu-random"));
    reachMenuAsGuest(game);
    choose(game, "zx-mainmenu-random-b.png");
    // With the second already spent in choose(), the reply and the change of screen have two
    // seconds in all.
    game.wait(1);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
}

TEST(MenuNewGameJourneyTest, APlayerFoundByNameFromTheMenuIsChallenged) {
    Journey game(journey::freshFolder("menu-name"));
    reachMenuAsGuest(game);
    choose(game, "zx-mainmenu-username-b.png");
    ASSERT_TRUE(game.showsText("find_player")) << "the name is asked for";
    auto boxes = game.findClass("EditBox");
    // Exactly one box is required, so that boxes[0] is sure to be the popup's and the name is not
    // typed elsewhere.
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "Ada");
    game.shot("menu-find-player");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    const auto rows = game.findClass("SearchPlayerPlayCell");
    ASSERT_FALSE(rows.empty());
    const Json::Value& box = rows.front()["box"];  // the play button sits at the row's right end
    // The tap lands at 85% of the row's width and half its height: a row of [0, 400, 640, 100] is
    // tapped at (544, 450).
    game.driver().tap(box[0].asFloat() + box[2].asFloat() * 0.85f, box[1].asFloat() + box[3].asFloat() / 2);
    game.wait(2);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "the match opens on its score screen";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(MenuNewGameJourneyTest, AnEmptyNameIsRefusedWithoutAsking) {
    Journey game(journey::freshFolder("menu-name-empty"));
    reachMenuAsGuest(game);
    choose(game, "zx-mainmenu-username-b.png");
    // Nothing has been typed, so the search goes out with the box as the popup opened it.
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1);
    EXPECT_TRUE(game.showsText("enter_valid_usernam"));
    EXPECT_FALSE(game.showsText("find_player")) << "the find popup has closed";
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
}

TEST(MenuNewGameJourneyTest, AFriendFromThePickerAfterConnectingTheSocialAccount) {
    Journey game(journey::freshFolder("menu-friend"));
    reachMenuAsGuest(game);
    choose(game, "zx-mainmenu-fbook-b.png");
    ASSERT_TRUE(game.showsText("connect_social_message")) << "a guest is asked to connect first";
    // The assertions inside the helper end only the helper; the wrapper ends this test too, before
    // it looks for a picker that could not have opened.
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 3));
    EXPECT_TRUE(FacebookManager::sharedFacebookManager()->isLoggedIn());
    // The picker follows the connection by itself: the friend choice is not tapped a second time.
    ASSERT_TRUE(game.findShown("Play with a friend")) << "the friend picker opened";
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "nothing waits behind the picker";
    game.shot("menu-friend-picker");
    // The prefix allows for more text after the name. When several nodes match, the last one found
    // is tapped.
    const auto friendRow = game.find([](const Json::Value& n) { return n["text"].asString().starts_with("MaxBot"); });
    ASSERT_FALSE(friendRow.empty());
    ASSERT_TRUE(game.tapNode(friendRow.back()));
    game.wait(3);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "the match with the friend opens";
}

TEST(MenuNewGameJourneyTest, TheComputerFromTheMenuOpensThePracticeResult) {
    Journey game(journey::freshFolder("menu-computer"));
    reachMenuAsGuest(game);
    choose(game, "zx-mainmenu-practice-b.png");
    game.wait(1);
    // This choice opens a window of its own, not the ScoreLayer that the other three lead to.
    EXPECT_TRUE(game.showsClass("PracticeScoreWindow"));
}

}  // namespace

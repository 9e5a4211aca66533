// Looking for a player by user name from the main menu's start panel and challenging the one found.

#include "Journey.h"
#include "RoundPlayer.h"

using journey::Journey;

namespace {

/// The start panel's name choice: the menu of a new guest unfolds its choices, and the name one asks for a name.
void openSearch(Journey& game) {
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-username-b.png")));
    game.wait(1);
}

TEST(SearchJourneyTest, APlayerFoundByNameIsChallengedAndAnUnknownNameSaysSo) {
    Journey game(journey::freshFolder("search"));
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    openSearch(game);
    ASSERT_TRUE(game.showsText("find_player"));
    auto boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "nobody-by-this-name");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    EXPECT_TRUE(game.showsText("user_not_found"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.6);

    openSearch(game);
    boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "bot");
    game.shot("search-find");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("SearchPlayerPopup"));
    EXPECT_GE(game.findClass("SearchPlayerPlayCell").size(), 4u) << "the computer players are found";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("search-results");

    // Search again opens a new find popup over the menu.
    ASSERT_TRUE(game.tapNode(game.findShown("Search")));
    game.wait(1);
    EXPECT_FALSE(game.showsClass("SearchPlayerPopup"));
    EXPECT_TRUE(game.showsText("find_player"));
    boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "Ada");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    const auto rows = game.findClass("SearchPlayerPlayCell");
    ASSERT_FALSE(rows.empty());
    const Json::Value& box = rows.front()["box"];  // the play button sits at the row's right end
    game.driver().tap(box[0].asFloat() + box[2].asFloat() * 0.85f, box[1].asFloat() + box[3].asFloat() / 2);
    game.wait(2);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "the match opens on its score screen";
}

}  // namespace

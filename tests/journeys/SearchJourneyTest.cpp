// Looking for a player by user name and challenging the one found, as the screens that offer the search host it.

#include "Journey.h"
#include "engine/scene/Director.h"
#include "social/PlayerSearch.h"

using journey::Journey;

namespace {

// A screen that offers the search: it keeps the popup it is told of.
class Host : public eng::Node, public SearchHost {
public:
    void updateActivePopup(eng::Node* popup) override { active = popup; }
    void releaseActivePopup(eng::Object*) override { active.reset(); }
    eng::Weak<eng::Node> active;
};

eng::Ref<Host> openSearch(Journey& game) {
    game.wait(1.0);
    EXPECT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    eng::Ref<Host> host = eng::make<Host>();
    eng::Director::shared().getRunningScene()->addChild(host);
    PlayerSearch::openFindPopup(host.get());
    game.wait(1);
    return host;
}

TEST(SearchJourneyTest, APlayerFoundByNameIsChallengedAndAnUnknownNameSaysSo) {
    Journey game(journey::freshFolder("search"));
    eng::Ref<Host> host = openSearch(game);
    ASSERT_TRUE(game.showsText("find_player"));
    EXPECT_TRUE(host->active.alive());
    auto boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "nobody-by-this-name");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    EXPECT_TRUE(game.showsText("user_not_found"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.6);

    PlayerSearch::openFindPopup(host.get());
    game.wait(1);
    boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "computer");
    game.shot("search-find");
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("SearchPlayerPopup"));
    EXPECT_GE(game.findClass("SearchPlayerPlayCell").size(), 4u) << "the computer players are found";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("search-results");

    // Search again opens a new find popup on the same host.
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

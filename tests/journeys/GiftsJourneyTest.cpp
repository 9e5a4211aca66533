// Gifts as players meet them from the main menu: the gifts button asks a guest to connect the social account and
// then opens the gifts popup with its two tabs; the mail button does the same for the coin-gift requests.

#include "Journey.h"
#include "bridges/FacebookManager.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "tools/driver/StoredMatch.h"

using journey::Journey;

namespace {

void reachMenuAsGuest(Journey& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
}

std::optional<Json::Value> buttonTagged(Journey& game, int tag) {
    const auto found = game.find(
        [&](const Json::Value& n) { return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// Taps a menu button, meets the connect popup and logs in through it.
void tapAndConnect(Journey& game, int tag) {
    ASSERT_TRUE(game.tapNode(buttonTagged(game, tag)));
    game.wait(0.6);
    ASSERT_TRUE(game.showsText("connect_social_message")) << "a guest is asked to connect first";
    ASSERT_TRUE(game.tapText("connect"));
    game.wait(0.5);
    ASSERT_TRUE(game.tapNode(game.findShown("Log in")));
    game.wait(2.5);
    EXPECT_TRUE(FacebookManager::sharedFacebookManager()->isLoggedIn());
    EXPECT_FALSE(game.showsText("connect_social_message"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
}

TEST(GiftsJourneyTest, TheGiftsButtonConnectsAGuestAndOpensThePopupWithBothTabs) {
    Journey game(journey::freshFolder("gifts"));
    reachMenuAsGuest(game);
    game.driver().events();
    tapAndConnect(game, 66);
    ASSERT_TRUE(game.showsClass("GiftPopupWithLeaderboard")) << "the login went on to the gifts";
    EXPECT_TRUE(game.showsText("gifts_tab_sent"));
    EXPECT_TRUE(game.showsText("gifts_tab_received"));
    EXPECT_TRUE(game.showsText("send_to_all")) << "nothing pending: the popup opens on the sending tab";
    game.shot("gifts-sent");

    ASSERT_TRUE(game.tapText("gifts_tab_received"));
    game.wait(1.0);
    EXPECT_TRUE(game.showsText("your_friends_helped_you"));
    game.shot("gifts-received");
    ASSERT_TRUE(game.tapText("gifts_tab_sent"));
    game.wait(1.0);
    EXPECT_TRUE(game.showsText("send_to_all"));
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(GiftsJourneyTest, TheMailButtonConnectsAGuestAndOpensTheCoinRequests) {
    Journey game(journey::freshFolder("gifts-mail"));
    reachMenuAsGuest(game);
    game.driver().events();
    tapAndConnect(game, 601);
    ASSERT_TRUE(game.showsClass("GiftRequestPopup"));
    EXPECT_TRUE(game.showsText("help_friends"));
    game.shot("gift-requests");
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

}  // namespace

namespace {

std::string reachMenuAsNewGuest(Journey& game) {
    game.wait(1.0);
    if (game.showsText("play_now_sign_later")) game.tapText("play_now_sign_later");
    game.wait(2);
    game.passIntro();
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string{};
}

std::string nickOfPlayer() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserNick() ? user->getUserNick()->value() : std::string{};
}

std::optional<Json::Value> findNamed(const Journey& game, const std::string& start) {
    auto found = game.find([&](const Json::Value& node) {
        return !start.empty() && node["text"].asString().starts_with(start.substr(0, 6));
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

TEST(GiftsJourneyTest, ThePokeShopOfTheMainMenuPreviewsAPokeWithoutOfferingToSendIt) {
    Journey game(journey::freshFolder("poke-shop"));
    reachMenuAsNewGuest(game);
    game.driver().events();
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 11))) << "the poke shop button";
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("PokeShop"));
    game.shot("poke-shop-menu");
    const auto cells = game.find([](const Json::Value& n) {
        const std::string name = n["class"].asString();
        return name == "PokeSmallCell" || name == "PokeBigCell";
    });
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(game.tapNode(cells.front()));
    for (int second = 0; second < 10 && !game.findShown("Close"); ++second)
        game.wait(1);
    game.shot("poke-preview");
    ASSERT_TRUE(game.findShown("Close")) << "the poke plays";
    EXPECT_FALSE(game.findShown("Send")) << "a shop opened without a match sends nothing";
    ASSERT_TRUE(game.tapNode(game.findShown("Close")));
    game.wait(1);
    EXPECT_TRUE(game.showsClass("PokeShop"));
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

// Waits for the score screen's poke button and row on a finished match, which the screen does not show yet.
TEST(GiftsJourneyTest, DISABLED_APokeIsPreviewedBoughtAndSentToTheOpponentOfAMatch) {
    desktop::LaunchOptions serverOptions;
    serverOptions.dataDir = journey::freshFolder("poke-server");
    desktop::LocalSetup server(serverOptions);
    ASSERT_TRUE(server.prepare());
    const std::string ann = journey::freshFolder("poke-ann"), bea = journey::freshFolder("poke-bea");
    std::string annId, beaId, beaNick;
    {
        Journey game(bea, server.serverUrl());
        beaId = reachMenuAsNewGuest(game);
        beaNick = nickOfPlayer();
    }
    {
        Journey game(ann, server.serverUrl());
        annId = reachMenuAsNewGuest(game);
    }
    ASSERT_FALSE(annId.empty());
    ASSERT_FALSE(beaId.empty());
    ASSERT_TRUE((drive::StoredMatch{annId, beaId, {5, 5, 5}}.store(serverOptions.dataDir)));

    Journey game(ann, server.serverUrl());
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    game.driver().events();
    ASSERT_TRUE(game.tapNode(findNamed(game, beaNick))) << "the finished match is listed";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 25))) << "the poke button";
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("PokeShop"));
    game.shot("poke-shop");
    const auto cells = game.find([](const Json::Value& n) {
        const std::string name = n["class"].asString();
        return name == "PokeSmallCell" || name == "PokeBigCell";
    });
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(game.tapNode(cells.front()));
    for (int second = 0; second < 10 && !game.findShown("Send"); ++second)
        game.wait(1);
    game.shot("poke-preview");
    ASSERT_TRUE(game.tapNode(game.findShown("Send"))) << "the preview offers sending";
    game.wait(1);
    ASSERT_TRUE(game.showsText("type_message"));
    const auto boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], "Take that!");
    game.shot("poke-message");
    ASSERT_TRUE(game.tapNode(game.findShown("Send")));
    game.wait(2);
    EXPECT_TRUE(game.showsText("burn_sent_successfully"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    game.shot("poke-sent");
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

}  // namespace

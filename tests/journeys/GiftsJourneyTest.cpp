// Gifts as players meet them from the main menu: the gifts button asks a guest to connect the social account and
// then opens the gifts popup with its two tabs; the mail button does the same for the coin-gift requests.

#include "Journey.h"
#include "bridges/FacebookManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "score/ScoreLayer.h"
#include "tools/driver/StoredMatch.h"

using journey::Journey;

namespace {

// The "MenuItem" prefix takes in each class whose name starts that way and leaves out other nodes
// that carry the same tag. The first match in the order of find() is returned as a copy, and
// nullopt when none matches.
std::optional<Json::Value> buttonTagged(Journey& game, int tag) {
    const auto found = game.find(
        [&](const Json::Value& n) { return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// Taps a menu button, meets the connect popup and logs in through it.
void tapAndConnect(Journey& game, int tag) {
    // A failed ASSERT returns from this helper alone, so the calling test goes on to its own next
    // check. ASSERT macros also need a void function, which is why the helper returns nothing.
    ASSERT_TRUE(game.tapNode(buttonTagged(game, tag)));
    game.wait(0.6);
    ASSERT_TRUE(game.showsText("connect_social_message")) << "a guest is asked to connect first";
    // The wrapper stops here if the login steps fail fatally; without it their failure would be
    // recorded and the checks below would still run.
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2.5));
    EXPECT_TRUE(FacebookManager::sharedFacebookManager()->isLoggedIn());
    // Both the question and the layer that blocks input have to be gone, or later taps in the test
    // would meet them instead of the menu or popup.
    EXPECT_FALSE(game.showsText("connect_social_message"));
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
}

TEST(GiftsJourneyTest, TheGiftsButtonConnectsAGuestAndOpensThePopupWithBothTabs) {
    Journey game(journey::freshFolder("gifts"));
    reachMenuAsGuest(game);
    // The result is dropped here; the check for missing things is made on what a later call
    // returns at the end of the test.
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
    // Going back to the first tab shows that switching works in both directions, not just away
    // from the tab the popup opened on.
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

/// Reaches the menu, straight on a relaunch; the player's id.
std::string reachMenuAsNewGuest(Journey& game) {
    // The id is read after the menu is reached, and callers check that it is not empty before they
    // use it.
    journey::reachMenu(game);
    return journey::playerId();
}

// Matches on the first six characters of the name: "Bea Player" is looked up as "Bea Pl", and a
// shorter name is compared whole. Names used together in a test therefore have to differ within
// those six. An empty name finds nothing; without that guard it would match every node, since any
// text starts with an empty string.
std::optional<Json::Value> findNamed(const Journey& game, const std::string& start) {
    auto found = game.find([&](const Json::Value& node) {
        return !start.empty() && node["text"].asString().starts_with(start.substr(0, 6));
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// Taps the poke shop's first poke and waits until its preview plays.
void previewFirstPoke(Journey& game) {
    const auto cells = game.find([](const Json::Value& n) {
        const std::string name = n["class"].asString();
        return name == "PokeSmallCell" || name == "PokeBigCell";
    });
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(game.tapNode(cells.front()));
    // Looks once a second for up to ten seconds and stops as soon as "Close" is there. The loop
    // can also end by running out of time, so the assertion after it decides.
    for (int second = 0; second < 10 && !game.findShown("Close"); ++second)
        game.wait(1);
    game.shot("poke-preview");
    ASSERT_TRUE(game.findShown("Close")) << "the poke plays";
}

TEST(GiftsJourneyTest, ThePokeShopOfTheMainMenuPreviewsAPokeWithoutOfferingToSendIt) {
    Journey game(journey::freshFolder("poke-shop"));
    reachMenuAsNewGuest(game);
    game.driver().events();
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 11))) << "the poke shop button";
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("PokeShop"));
    game.shot("poke-shop-menu");
    ASSERT_NO_FATAL_FAILURE(previewFirstPoke(game));
    // The preview is the same helper's as in the match tests, where "Send" is expected; its
    // absence here is what sets the menu's shop apart.
    EXPECT_FALSE(game.findShown("Send")) << "a shop opened without a match sends nothing";
    ASSERT_TRUE(game.tapNode(game.findShown("Close")));
    game.wait(1);
    EXPECT_TRUE(game.showsClass("PokeShop"));
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(GiftsJourneyTest, APokeIsPreviewedBoughtAndSentToTheOpponentOfAMatch) {
    desktop::LaunchOptions serverOptions;
    serverOptions.dataDir = journey::freshFolder("poke-server");
    serverOptions.steppedServer = true;  // two people: no computer player may invite them while the test runs
    desktop::LocalSetup server(serverOptions);
    ASSERT_TRUE(server.prepare());
    const std::string ann = journey::freshFolder("poke-ann"), bea = journey::freshFolder("poke-bea");
    // Declared outside the blocks because each Journey ends with its block, while the ids and the
    // nick are needed afterwards. playerId() and playerNick() take no game, so they are read while
    // that player's own Journey is running.
    std::string annId, beaId, beaNick;
    {
        Journey game(bea, server.serverUrl());
        beaId = reachMenuAsNewGuest(game);
        beaNick = journey::playerNick();
    }
    {
        Journey game(ann, server.serverUrl());
        annId = reachMenuAsNewGuest(game);
    }
    ASSERT_FALSE(annId.empty());
    ASSERT_FALSE(beaId.empty());
    // Stored after both launches, since it needs both ids, and before Ann's next launch, which has
    // to list it. The extra parentheses keep the commas inside the braces from splitting the
    // macro's argument.
    ASSERT_TRUE((drive::StoredMatch{annId, beaId, {5, 5, 5}}.store(serverOptions.dataDir)));

    // Ann's folder again, so the launch continues as the player whose id is in the stored match.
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
    ASSERT_NO_FATAL_FAILURE(previewFirstPoke(game));
    ASSERT_TRUE(game.tapNode(game.findShown("Send"))) << "the preview offers sending";
    game.wait(1);
    ASSERT_TRUE(game.showsText("type_message"));
    const auto boxes = game.findClass("EditBox");
    // With exactly one edit box on screen, boxes[0] below is sure to exist and to be the message
    // field.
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

/// A finished match between two new players, Ann (who started it) and Bea, on one local server.
struct TwoPlayers {
    desktop::LaunchOptions serverOptions;
    // Held by pointer because the server is built in the constructor's body, once the options have
    // been filled in.
    std::unique_ptr<desktop::LocalSetup> server;
    std::string ann, bea, annId, beaId, annNick, beaNick;

    // The name keeps the folders of different tests apart: "poke-road" gives "poke-road-server",
    // "poke-road-ann" and "poke-road-bea". Nothing is launched yet; prepare() has to succeed
    // before a test opens a Journey on these folders.
    explicit TwoPlayers(const std::string& name) {
        serverOptions.dataDir = journey::freshFolder(name + "-server");
        serverOptions.steppedServer = true;  // two people: no computer player may invite them while the test runs
        server = std::make_unique<desktop::LocalSetup>(serverOptions);
        ann = journey::freshFolder(name + "-ann");
        bea = journey::freshFolder(name + "-bea");
    }
    // Launches Bea and then Ann once each, one after the other, to get their ids and nicks. It
    // returns a bool, so ASSERT macros can't be used inside; the tests assert on the result.
    bool prepare() {
        if (!server->prepare()) return false;
        {
            Journey game(bea, server->serverUrl());
            beaId = reachMenuAsNewGuest(game);
            beaNick = journey::playerNick();
        }
        {
            Journey game(ann, server->serverUrl());
            annId = reachMenuAsNewGuest(game);
            annNick = journey::playerNick();
        }
        // The && stops at the first false, so no match is stored with an empty id.
        return !annId.empty() && !beaId.empty() &&
               drive::StoredMatch{annId, beaId, {5, 5, 5}}.store(serverOptions.dataDir);
    }
};

/// Opens the listed match with the named opponent on its score screen.
void openMatchWith(Journey& game, const std::string& nick) {
    // Expects a relaunch on a folder prepare() has used, which comes to the menu without further
    // steps.
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    ASSERT_TRUE(game.tapNode(findNamed(game, nick))) << "the finished match is listed";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

// Looks, then waits a second, at most `seconds` times, and looks once more at the end. With the
// default of 10 that is up to eleven looks; with 0 it is a single look and no wait.
bool waitForShown(Journey& game, const std::string& text, int seconds = 10) {
    for (int second = 0; second < seconds && !game.findShown(text); ++second)
        game.wait(1);
    return game.findShown(text).has_value();
}

bool isButtonWithPicture(const Json::Value& node, const std::string& picture) {
    if (!node["class"].asString().starts_with("MenuItem")) return false;
    // The picture is looked for on the button's direct children, not on the button itself or
    // deeper down.
    for (const auto& child : node["children"])
        if (child["image"].asString() == picture) return true;
    return false;
}

/// The button whose picture is `picture`.
std::optional<Json::Value> buttonWithPicture(Journey& game, const std::string& picture) {
    const auto found = game.find([&](const Json::Value& n) { return isButtonWithPicture(n, picture); });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The same within a node of the tree.
std::optional<Json::Value> buttonWithin(const Json::Value& node, const std::string& picture) {
    // The node itself is tried first, then its children depth first, so the outermost match on the
    // earliest branch wins. Starting from one cell keeps the search out of its neighbours, which
    // may hold the same picture.
    if (isButtonWithPicture(node, picture)) return node;
    for (const auto& child : node["children"])
        if (auto found = buttonWithin(child, picture)) return found;
    return std::nullopt;
}

/// The match of the score screen on show.
Game* listedMatch() {
    // Gives nullptr when no scene is running or when no ScoreLayer is a direct child of the
    // content scene. The match is obtained from the screen, so callers ask for it while that
    // screen is up and don't delete it.
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->contentScene()->getChildren())
        if (auto* screen = dynamic_cast<ScoreLayer*>(child.get())) return screen->getGame();
    return nullptr;
}

// Three launches on one server: Ann sends the poke, Bea sees it and closes it, and Bea comes back
// to find it is not played again.
TEST(GiftsJourneyTest, APokeSentFromTheScoreScreenIsPlayedToTheOpponentOnceAndConsumed) {
    TwoPlayers players("poke-road");
    ASSERT_TRUE(players.prepare());
    {
        Journey game(players.ann, players.server->serverUrl());
        openMatchWith(game, players.beaNick);
        const auto cells = game.findClass("ScoreLayerPokeCell");
        ASSERT_FALSE(cells.empty()) << "a finished match suggests pokes";
        game.shot("score-pokes");
        ASSERT_TRUE(game.tapNode(buttonWithin(cells.front(), "zx-score-poke-preview.png"))) << "a preview";
        ASSERT_TRUE(waitForShown(game, "Close")) << "the suggested poke plays";
        game.shot("score-poke-preview");
        ASSERT_TRUE(game.tapNode(game.findShown("Send"))) << "the preview offers sending";
        game.wait(1);
        ASSERT_TRUE(game.showsText("type_message"));
        const auto boxes = game.findClass("EditBox");
        ASSERT_EQ(boxes.size(), 1u);
        game.typeInto(boxes[0], "Good game!");
        ASSERT_TRUE(game.tapNode(game.findShown("Send")));
        game.wait(2);
        EXPECT_TRUE(game.showsText("burn_sent_successfully"));
        EXPECT_FALSE(game.showsClass("BlockingLayer"));
        // The tag is that of the poke button which the shop test taps on this same screen before
        // sending.
        EXPECT_FALSE(buttonTagged(game, 25)) << "once sent, the Poke button goes";
        const Json::Value events = game.driver().events();
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    }
    {
        Journey game(players.bea, players.server->serverUrl());
        game.driver().events();
        openMatchWith(game, players.annNick);
        ASSERT_TRUE(waitForShown(game, "Close")) << "the received poke plays after the count-up";
        game.shot("score-poke-received");
        ASSERT_TRUE(game.tapNode(game.findShown("Close")));
        game.wait(1);
        Game* match = listedMatch();
        ASSERT_TRUE(match);
        // Checks the match held by the running game; the next launch checks what the server kept.
        // The second argument is false here, for a poke Bea received, and true in the free poke
        // test, where Ann looks up one she sent.
        EXPECT_FALSE(match->getPokeForRound(3, false, true)) << "the poke is consumed";
    }
    {
        Journey game(players.bea, players.server->serverUrl());
        openMatchWith(game, players.annNick);
        // An absence can't be polled for, so the test allows a fixed time, on top of the two
        // seconds openMatchWith() waits, in which the poke would have begun.
        game.wait(3);
        EXPECT_FALSE(game.findShown("Close")) << "the server has it consumed: it plays only once";
        const Json::Value events = game.driver().events();
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    }
}

TEST(GiftsJourneyTest, AWatchedVideoPaysForAFreePokeFromTheScoreScreen) {
    TwoPlayers players("free-poke");
    ASSERT_TRUE(players.prepare());
    Journey game(players.ann, players.server->serverUrl());
    openMatchWith(game, players.beaNick);
    ASSERT_FALSE(game.findClass("ScoreLayerFreePokeCell").empty()) << "a ready video adds the free cell";
    // Read before the video starts. The check after sending is for equality, so a coin gained on
    // the way would fail it as much as one spent.
    const int coins = static_cast<int>(GameManager::sharedManager()->getGameState()->getCoins());
    ASSERT_TRUE(game.tapNode(buttonWithPicture(game, "zx-score-free-watch.png")));
    game.wait(1);
    ASSERT_TRUE(game.findShown("Close")) << "the video advertisement plays";
    game.wait(4);  // watched to its end
    // Waits for "Send" rather than "Close", because the advertisement shows a "Close" too and
    // would end the wait early.
    ASSERT_TRUE(waitForShown(game, "Send")) << "the free poke plays with a send button";
    game.shot("score-free-poke");
    ASSERT_TRUE(game.tapNode(game.findShown("Send")));
    game.wait(1);
    ASSERT_TRUE(game.showsText("type_message"));
    // No text is typed this time, so the poke goes out with the message box left as it opened.
    ASSERT_TRUE(game.tapNode(game.findShown("Send")));
    game.wait(2);
    EXPECT_TRUE(game.showsText("burn_sent_successfully"));
    EXPECT_EQ(static_cast<int>(GameManager::sharedManager()->getGameState()->getCoins()), coins)
        << "a free poke costs no coins";
    // Looked up after sending, while Ann's score screen is still the one on show.
    Game* match = listedMatch();
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->getPokeForRound(3, true, true)) << "the free poke waits for Bea";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

}  // namespace

// The main menu as a player meets it: reached as a new guest, whole, with every picture, scene file and text it asks
// for; the new player's guide to a first match; pulled down to refresh; its drop-downs, its like button and the
// start panel's ways to an opponent, with their limits and costs.

#include <algorithm>
#include <set>

#include "Journey.h"
#include "app/NativeEntries.h"
#include "bridges/FacebookManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "tools/driver/StoredMatch.h"
#include "tools/driver/TreeSearch.h"

using journey::Journey;

namespace {

// One match is enough, however often the sound was played. Without a sound list the loop has
// nothing to walk and the answer is false.
bool played(const Json::Value& events, const char* sound) {
    for (const auto& name : events["sounds"])
        if (name.asString() == sound) return true;
    return false;
}

// Turns an empty search into an empty optional, so callers can assert on the result instead of
// reading the front of an empty list.
std::optional<Json::Value> first(const std::vector<Json::Value>& found) {
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Compares the full image name and takes the first hit in the whole tree, whichever window it
// belongs to.
std::optional<Json::Value> picture(const Journey& game, const std::string& name) {
    return first(game.find([&](const Json::Value& node) { return node["image"].asString() == name; }));
}

/// The picture inside the guide, not the menu's own under it.
std::optional<Json::Value> inGuide(const Journey& game, const std::string& name) {
    // The search starts at the guide's own node, so an equal picture in the menu beneath cannot be
    // returned. With no guide on screen the result is empty. Hidden nodes are passed over.
    const auto guides = game.findClass("MainMenuGameTutorial");
    if (guides.empty()) return std::nullopt;
    return drive::firstWithin(guides.front(), [&](const Json::Value& node) {
        return node["visible"].asBool() && node["image"].asString() == name;
    });
}

std::optional<Json::Value> buttonTagged(const Journey& game, int tag) {
    // The class prefix lets every kind of menu item match while other nodes with the same tag are
    // ignored. If several items share the tag, the first one found wins, so callers must know
    // which window is open.
    return first(game.find([&](const Json::Value& n) {
        return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == tag;
    }));
}

// Reads the balance from the game's model, not from a label, so a running count on screen cannot
// disturb it.
double coins() { return GameManager::sharedManager()->getGameState()->getCoins(); }

TEST(MainMenuJourneyTest, ANewGuestSeesTheStartPanelAndTheShortcutsWithNothingMissing) {
    Journey game(journey::freshFolder("menu"));
    // Emptied straight after the launch, so the check for missing resources below spans the login
    // screen, the intro and the guide as well as the menu.
    game.driver().events();
    reachMenuAsGuest(game);
    EXPECT_TRUE(game.showsText("start_game"));
    EXPECT_TRUE(game.showsText("leaderboard"));
    EXPECT_TRUE(game.showsText("my_profile"));
    EXPECT_TRUE(game.showsText("watch_video_free_coins")) << "the reward-video button is labelled by the menu";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("main-menu");
}

TEST(MainMenuJourneyTest, ANewPlayersGuideLeadsFromTheStartTextToARandomMatchAndStaysAwayAfterwards) {
    Journey game(journey::freshFolder("menu-guide"));
    // Passing false leaves the guide standing, which the rest of this test needs.
    reachMenuAsGuest(game, false);
    ASSERT_TRUE(game.showsClass("MainMenuGameTutorial")) << "a new player is guided";
    game.driver().events();
    game.shot("menu-guide");

    // Beneath the guide the menu takes no touch.
    ASSERT_TRUE(game.tapText("leaderboard"));
    // The tap above succeeds as soon as the text is found and touched, so only the absence of the
    // window afterwards proves that the guide kept the touch.
    game.wait(1);
    EXPECT_FALSE(game.showsClass("LeaderBoardWindow"));

    ASSERT_TRUE(game.tapText("start_game"));  // the guide's own copy, in front
    game.wait(1.2);
    game.shot("menu-guide-random");
    // Only the random opponent is left to choose.
    ASSERT_TRUE(game.tapNode(inGuide(game, "zx-mainmenu-practice-b.png")));
    game.wait(1);
    EXPECT_FALSE(game.showsClass("PracticeScoreWindow"));
    ASSERT_TRUE(game.tapNode(inGuide(game, "zx-mainmenu-random-b.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer")) << "the first match opens";
    // Reading empties the record, so the sounds and the missing resources are all checked on this
    // one copy.
    Json::Value events = game.driver().events();
    EXPECT_TRUE(played(events, "sfx_buttons_appear.ogg"));
    EXPECT_TRUE(played(events, "sfx_button_pressed_random.ogg"));
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();

    // The score screen keeps a new player on the road to the round; the tutorial's skip leads to the menu.
    EXPECT_TRUE(game.passTutorialBox());
    // The back key is tried before the skip arrow: after the skip the score screen would be gone
    // and there would be nothing left to hold back.
    game.driver().back();
    game.wait(1);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "back waits while the tutorial's road is open";
    ASSERT_TRUE(game.skipTutorialArrow());
    game.wait(2);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_FALSE(game.showsClass("MainMenuGameTutorial")) << "the guide has done its work";
}

TEST(MainMenuJourneyTest, SkippingAFreshGuidePointsItAtTheRandomOpponentAndItReturnsOnTheNextLaunch) {
    // Kept in a variable because the second launch must open the same folder; calling freshFolder
    // again would wipe the stored player.
    const std::string folder = journey::freshFolder("menu-guide-skip");
    {
        Journey game(folder);
        reachMenuAsGuest(game, false);
        ASSERT_TRUE(game.tapText("skip_tutorial"));
        game.wait(1.2);
        EXPECT_TRUE(game.showsClass("MainMenuGameTutorial")) << "a first match is still to come";
        EXPECT_FALSE(game.showsText("skip_tutorial"));
        // Finding the button by its disabled picture already shows its state. The tap and the
        // check after it show that pressing it leaves the guide in place.
        ASSERT_TRUE(game.tapNode(inGuide(game, "zx-startgame-button-disable.png")))
            << "start is disabled once the guide points on";
        game.wait(1);
        EXPECT_TRUE(game.showsClass("MainMenuGameTutorial"));
    }
    Journey again(folder);
    again.wait(3);
    // The relaunch may show the intro again; it is passed, but the guide is left up for the check
    // that follows.
    again.passIntro(false);
    EXPECT_TRUE(again.showsClass("MainMenuGameTutorial"));
    EXPECT_TRUE(again.passMenuGuide());
}

TEST(MainMenuJourneyTest, APulledListRefreshesUnderItsSpinnerAndSettlesAgain) {
    Journey game(journey::freshFolder("menu-pull"));
    reachMenuAsGuest(game);
    auto start = game.findText("start_game");
    ASSERT_TRUE(start);
    // The drag starts at the height of the "start_game" label, so the finger goes down on the list
    // itself.
    const float x = 320, y = (*start)["box"][1].asFloat();
    game.driver().down(x, y);
    // Ten moves of 20 points pull the list 200 points in about a sixth of a second. A wait after
    // each move lets the game run between them, as with a real finger.
    for (int step = 1; step <= 10; ++step) {
        game.driver().move(x, y - 20.0f * step);  // design points: origin bottom left, so down the screen
        game.wait(1 / 60.0);
    }
    EXPECT_TRUE(game.showsText("release_to_refresh"));
    // Drops the events of the pull, so the refresh sound found later must have come from letting
    // go.
    game.driver().events();
    game.driver().up(x, y - 200);
    // Kept short to catch the blocker while the reply is still awaited; the longer wait further
    // down gives the reply time to arrive and the list time to settle.
    game.wait(0.2);
    EXPECT_TRUE(game.showsClass("BlockingLayer")) << "the menu waits for the server";
    game.wait(3);
    const Json::Value events = game.driver().events();
    EXPECT_TRUE(played(events, "sfx_refresh_pull.ogg")) << events["sounds"].toStyledString();
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    EXPECT_TRUE(game.showsText("pull_to_refresh"));
    EXPECT_FALSE(game.showsText("server_unreachable_try_again_later"));
    EXPECT_FALSE(game.showsText("sorry_unable_load_data"));
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the blocker came down with the reply";
}

TEST(MainMenuJourneyTest, TheNewsAndMoreGamesButtonsDropTheirPanelsDown) {
    Journey game(journey::freshFolder("menu-drops"));
    reachMenuAsGuest(game);
    game.driver().events();
    // Pairs each button's picture with the class of the panel it opens, so both go through the
    // same steps.
    for (const auto& [button, panel] : {std::pair{"zx-mainmenu-news.png", "NewsWindow"},
                                        std::pair{"zx-mainmenu-more-games.png", "MoreGamesWindow"}}) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(game.tapNode(picture(game, button)));
        game.wait(1.5);
        ASSERT_TRUE(game.showsClass(panel));
        game.shot(std::string("menu-") + panel);
        // A tap low on the screen, as y counts from the bottom, sends the panel away.
        game.driver().tap(320, 100);
        game.wait(1);
        EXPECT_FALSE(game.showsClass(panel));
        // The menu answers again once the panel has gone.
        ASSERT_TRUE(game.tapText("start_game"));
        game.wait(1);
    }
    const Json::Value events = game.driver().events();
    EXPECT_TRUE(played(events, "sfx_screen_swipe.ogg"));
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(MainMenuJourneyTest, EachWayToTheProfileSwipesOnce) {
    Journey game(journey::freshFolder("menu-profile-sound"));
    reachMenuAsGuest(game);
    // Each call counts the swipes since the previous one, because reading the events empties them.
    const auto swipes = [&] {
        const Json::Value events = game.driver().events();
        return std::count_if(events["sounds"].begin(), events["sounds"].end(),
                             [](const Json::Value& name) { return name.asString() == "sfx_screen_swipe.ogg"; });
    };
    // Leaving the profile may sound a swipe too. The last call throws that count away, so the next
    // measurement starts at zero.
    const auto backToMenu = [&] {
        game.driver().back();
        game.wait(2);
        ASSERT_TRUE(game.showsClass("MainMenuLayer"));
        swipes();
    };
    // Clears whatever was played on the way to the menu before the first measurement.
    swipes();
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 1)));  // the menu's profile button
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("AccountSettings"));
    EXPECT_EQ(swipes(), 1);
    ASSERT_NO_FATAL_FAILURE(backToMenu());
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 2)));  // settings
    game.wait(1);
    ASSERT_TRUE(game.tapNode(game.findShown("My Profile")));
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("AccountSettings"));
    EXPECT_EQ(swipes(), 1);
}

TEST(MainMenuJourneyTest, TheLikeButtonConnectsOpensThePageAndTheLikeIsRewardedOnce) {
    Journey game(journey::freshFolder("menu-like"));
    reachMenuAsGuest(game);
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 20)));
    game.wait(0.6);
    ASSERT_TRUE(game.showsText("connect_social_message")) << "a guest is asked to connect first";
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2.5));
    ASSERT_TRUE(game.findShown("The game's page")) << "the page opened on the social network";
    // Taken after connecting and before the like, so coins that connecting might bring are not
    // mistaken for the reward.
    const double before = coins();
    ASSERT_TRUE(game.tapNode(game.findShown("Like")));
    game.wait(0.3);
    // The like is made on the network's page, and the game can only react once the player is back,
    // hence the longer wait that follows.
    ASSERT_TRUE(game.tapNode(game.findShown("Back")));
    game.wait(3);
    ASSERT_TRUE(game.showsText("page_liked")) << "back in the game, the like is recorded";
    game.shot("menu-like-reward");
    // Checks only that the balance grew, so the test does not depend on the size of the reward.
    EXPECT_GT(coins(), before);
    EXPECT_TRUE(GameManager::sharedManager()->getGameState()->getFlagValueForKey("fb"));
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(1);
    EXPECT_TRUE(game.showsClass("CoinsRecievedAnimation")) << "the awarded coins fly in";
    game.wait(3);

    // The same button again, now that the player is connected and the like is recorded: it must
    // answer with a message alone.
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 20)));
    game.wait(0.6);
    EXPECT_TRUE(game.showsText("already_liked_fb_page"));
    EXPECT_FALSE(game.findShown("The game's page")) << "no page opens a second time";
}

TEST(MainMenuJourneyTest, AMatchNamedByAPushMessageOpensOnceTheMenuIsBackOnScreen) {
    const std::string folder = journey::freshFolder("menu-push");
    // Declared outside the block because the id is still needed once the first launch has ended.
    std::string me;
    {
        Journey first(folder);
        reachMenuAsGuest(first);
        const User* user = GameManager::sharedManager()->getUser();
        ASSERT_TRUE(user && user->getUserID());
        me = user->getUserID()->value();
    }
    // Stored while no game is running, so the next launch meets the match on loading. The extra
    // parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE((drive::StoredMatch{me, "bot-lea", {5, 5, 5}}.store(folder)));
    Journey game(folder);
    game.wait(3);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    // The reference keeps the list alive while the match taken from it is in use.
    eng::Ref<eng::Array> finished = GameManager::sharedManager()->getPlayedGames();
    ASSERT_TRUE(finished && finished->count() == 1);
    // The cast gives null for an object of another type, which the next assertion catches before
    // the id is read.
    auto* match = dynamic_cast<Game*>(finished->objectAtIndex(0));
    ASSERT_TRUE(match && match->getGameID());

    // The message arrives while the game is away; back on the menu, its refresh opens the match.
    game.driver().run("background");
    native::handlePushNotification(1, match->getGameID()->value());
    game.driver().run("foreground");
    game.wait(4);
    EXPECT_TRUE(game.showsClass("ScoreLayer")) << "the pushed match opens";
    EXPECT_FALSE(game.showsClass("BlockingLayer"));
    game.driver().back();
    game.wait(2);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    // A second wait on the menu leaves time for a repeated opening to show itself; without it the
    // check below could pass too early.
    game.wait(2);
    EXPECT_FALSE(game.showsClass("ScoreLayer")) << "a pushed match opens once";
}

TEST(MainMenuJourneyTest, AConnectedPlayerMeetsTheGiftsPopupByItselfOnceOnEnteringTheMenu) {
    Journey game(journey::freshFolder("menu-gifts-entry"));
    reachMenuAsGuest(game);
    // The mail button connects the guest and shows the coin requests, not the gifts.
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 601)));
    game.wait(0.6);
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2.5));
    ASSERT_TRUE(game.showsClass("GiftRequestPopup"));
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 7)));  // its close button
    game.wait(1);
    ASSERT_FALSE(game.showsClass("GiftRequestPopup"));

    // Leaves the menu for the profile and returns, which counts as entering the menu anew without
    // a relaunch.
    const auto reenter = [&] {
        ASSERT_TRUE(game.tapNode(buttonTagged(game, 1)));  // the profile, and back
        game.wait(1.5);
        game.driver().back();
        game.wait(2);
        ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    };
    // The guest has become a connected player since the menu was first entered, so this is the
    // first entry on which the gifts can be offered.
    reenter();
    EXPECT_TRUE(game.showsClass("GiftPopupWithLeaderboard")) << "the gifts are offered on entry";
    game.shot("menu-gifts-on-entry");
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 7)));
    game.wait(1);
    reenter();
    EXPECT_FALSE(game.showsClass("GiftPopupWithLeaderboard")) << "once while the app runs";
}

}  // namespace

// The list shortens a name of several words to its first word and an initial: a computer player keeps its name whole
// and shows its own avatar, not the stand-in picture every player without one shares.
TEST(MainMenuJourneyTest, EveryComputerPlayerIsListedByItsWholeNameWithAPictureOfItsOwn) {
    // Sets drop duplicates, so two players sharing a name or a picture would leave fewer than five
    // entries.
    std::set<std::string> names, pictures;
    // Each computer player gets a folder and two launches: the first creates the player whose id
    // the stored match needs, the second shows that match in the list.
    for (const char* computer : {"bot-ada", "bot-max", "bot-lea", "bot-sam", "bot-noor"}) {
        const std::string folder = journey::freshFolder(std::string("menu-") + computer);
        {
            Journey first(folder);
            reachMenuAsGuest(first);
            const User* user = GameManager::sharedManager()->getUser();
            ASSERT_TRUE(user && user->getUserID());
            ASSERT_TRUE((drive::StoredMatch{user->getUserID()->value(), computer, {5, 5, 5}}.store(folder)));
        }
        Journey game(folder);
        game.wait(3);
        const auto rows = game.findClass("GameOverCell");
        // Exactly one row, so the name and the picture read below can only belong to this computer
        // player.
        ASSERT_EQ(rows.size(), 1u) << computer;
        // Labels of one or two characters, such as a score of "15", are skipped, so the first
        // longer visible label is taken as the name.
        const auto name = drive::firstWithin(rows.front(), [](const Json::Value& n) {
            return n["class"].asString() == "LabelTTF" && n["visible"].asBool() && n["text"].asString().size() > 2;
        });
        const auto face = drive::firstWithin(rows.front(), [](const Json::Value& n) {
            // Looks for "avatar-" anywhere in the image name, so a path in front of it or a
            // different ending does no harm.
            return n["image"].asString().find("avatar-") != std::string::npos;
        });
        ASSERT_TRUE(name && face) << computer;
        names.insert((*name)["text"].asString());
        pictures.insert((*face)["image"].asString());
    }
    // Compares complete names, so a shortened one fails here. The set sorts itself, which is why
    // the order differs from the loop's.
    EXPECT_EQ(names, (std::set<std::string>{"AdaBot", "LeaBot", "MaxBot", "NoorBot", "SamBot"}));
    EXPECT_EQ(pictures.size(), 5u) << "each computer player has an avatar of its own";
}

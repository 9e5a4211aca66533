// The screens beside the game: credits, help and the intro, news and more games, reached from the main menu.

#include "Journey.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "extras/InAppCoinEarn.h"
#include "extras/MoreGamesWindow.h"
#include "extras/NewsWindow.h"
#include "kit/WindowManager.h"
#include "support/ScreenNumbers.h"

using journey::Journey;

namespace {

// Searches the printed JSON of each recorded call, so the name counts wherever it stands in the
// entry, in an argument as well as in the method.
bool called(const Json::Value& events, const std::string& method) {
    for (const auto& call : events["javaCalls"])
        if (call.toStyledString().find(method) != std::string::npos) return true;
    return false;
}

// The first node whose text matches exactly decides. An absent text gives -1e9, far below any real
// position, so a line that is gone at the second reading fails the credits test's comparison.
float topOf(const Journey& game, const std::string& text) {
    auto found = game.find([&](const Json::Value& n) { return n.get("text", "").asString() == text; });
    return found.empty() ? -1e9f : found.front()["box"][1].asFloat();
}

}  // namespace

TEST(ExtrasJourneyTest, TheCreditsRollNameWhatTheGameIsMadeWithAndLeadBackToTheMenu) {
    Journey game(journey::freshFolder("credits"));
    reachMenuAsGuest(game);
    game.driver().events();
    WindowManager::sharedWindowManager()->showCreditsWindow(kTransitionSlideFromRight);
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("CreditsWindow"));
    // The roll starts below the view and rises by itself.
    const float before = topOf(game, "SDL2, SDL2_image, SDL2_mixer");
    game.wait(8);
    const float after = topOf(game, "SDL2, SDL2_image, SDL2_mixer");
    // The position grows as the roll rises. More than 300 units in 8 seconds asks for an average
    // above 37.5 units a second, so a roll that stands still or creeps fails.
    EXPECT_GT(after, before + 300);
    EXPECT_TRUE(game.showsText("credits_made_with"));
    game.shot("credits");
    game.wait(20);
    // The link is tapped about 28.5 seconds after the window was asked for: 0.5, 8 and 20 seconds
    // of waiting. Opening it is then checked in the record of Java calls.
    ASSERT_TRUE(game.tapText("credits_website"));
    game.wait(0.2);
    const Json::Value events = game.driver().events();
    EXPECT_TRUE(called(events, "openURL"));
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.driver().back();
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(ExtrasJourneyTest, HelpListsTheNineKindsAndReturnsToWhereItWasOpened) {
    Journey game(journey::freshFolder("help"));
    reachMenuAsGuest(game);
    game.driver().events();
    // The screen passed here is where back is expected to lead; the null is the hand-over data,
    // which the main menu does without.
    WindowManager::sharedWindowManager()->showHelpWindow(kTransitionSlideFromRight, kScreenMainMenu, nullptr);
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("HelpWindow"));
    EXPECT_TRUE(game.showsText("help_kind_1"));
    // The count is exact and goes by class, so an additional button of that class anywhere on the
    // screen fails it too.
    EXPECT_EQ(game.findClass("ControlButton").size(), 9u);
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
    game.driver().back();
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    // From the category selection, without its hand-over data, back still leads to the main menu.
    WindowManager::sharedWindowManager()->showHelpWindow(kTransitionSlideFromRight, kScreenCategorySelection, nullptr);
    game.wait(0.5);
    game.driver().back();
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(ExtrasJourneyTest, NewsAndMoreGamesDropDownOverTheMenuAndGoAwayWithATapBelow) {
    Journey game(journey::freshFolder("news"));
    reachMenuAsGuest(game);
    game.driver().events();
    // With no running scene or no panel nothing is added, and the class check after each drop
    // reports it.
    const auto drop = [](eng::Ref<eng::Node> panel) {
        if (eng::Scene* scene = eng::Director::shared().getRunningScene(); scene && panel) scene->addChild(panel, 50);
    };
    drop(NewsWindow::getNewsWindowFromUIFile());
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("NewsWindow"));
    // The lowest sort id comes first.
    EXPECT_FALSE(
        game.find([](const Json::Value& n) { return n.get("text", "").asString().rfind("Fresh burns", 0) == 0; })
            .empty());
    game.shot("news");
    // A tap low on the screen, outside the panel, is what closes it; the second panel further down
    // is closed at the same point.
    game.driver().tap(320, 100);
    game.wait(1);
    EXPECT_FALSE(game.showsClass("NewsWindow"));

    // A list file that cannot be read, though its version is current, is fetched again.
    eng::FileUtils::shared().writeFileAtomically(
        eng::FileUtils::shared().getWritablePath() + MoreGamesWindow::kCacheFile, "{not a list");
    // File and version are both in place before the panel is created. The version alone would give
    // no reason to fetch, which leaves the unreadable file as the cause.
    eng::UserDefault::shared().setFloatForKey(MoreGamesWindow::kVersionKey, 99);
    drop(MoreGamesWindow::getMoreGamesWindowFromUIFile());
    game.wait(1.5);
    ASSERT_TRUE(game.showsClass("MoreGamesWindow"));
    // The text written to the cache holds no entries, so these cells cannot have come from it.
    EXPECT_GE(game.findClass("MoreGameCell").size(), 3u);
    game.shot("more-games");
    game.driver().tap(320, 100);
    game.wait(1);
    EXPECT_FALSE(game.showsClass("MoreGamesWindow"));
    // Read once at the end, after both panels have opened and closed; the list is printed if it is
    // not empty.
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(ExtrasJourneyTest, TheUnopenedFreeBurnVideosCountAVideoWatchedToItsEnd) {
    Journey game(journey::freshFolder("free-burns"));
    reachMenuAsGuest(game);
    game.driver().events();
    WindowManager::sharedWindowManager()->showFreePokeVideos();
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("FreePokeVideos"));
    // The fresh data folder makes zero the starting count, so the 1 expected later can come from
    // this one video alone.
    EXPECT_TRUE(game.findShown("Current Count: 0"));
    ASSERT_TRUE(game.tapText("free_burn_videos_watch"));
    // Half a second in, the video must be up; the 4 seconds after that carry it past its end, when
    // it must be gone and counted.
    game.wait(0.5);
    EXPECT_TRUE(game.findShown("Reward video")) << "the tap plays a video";
    game.shot("free-burn-video-playing");
    game.wait(4);  // to the video's end
    EXPECT_FALSE(game.findShown("Reward video"));
    EXPECT_TRUE(game.findShown("Current Count: 1"));
    EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the screen takes taps again";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
    // This screen is left by tapping the node tagged 101, where the other tests here use the
    // driver's back.
    ASSERT_TRUE(game.tapNode(game.find([](const Json::Value& n) { return n["tag"].asInt() == 101; }).front()));
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(ExtrasJourneyTest, TheUnopenedCoinBoosterCountsVideosAndTurnsTheBoostOn) {
    Journey game(journey::freshFolder("boost"));
    reachMenuAsGuest(game);
    game.driver().events();
    WindowManager::sharedWindowManager()->showFreeBoostVideos();
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("FreeCoinBoostVideos"));
    // Both starting values are pinned down first: without them, an already active boost or a
    // leftover count would make the checks after the loop meaningless.
    EXPECT_TRUE(game.findShown("Boost is not active."));
    EXPECT_TRUE(game.findShown("Current Count: 0"));
    game.shot("boost-videos");
    // Each round plays one whole video, and the next tap needs the blocker of the last one gone.
    // After rounds 1, 2 and 3 the label must read 1, 2 and 3.
    for (int watched = 1; watched <= 4; ++watched) {
        SCOPED_TRACE(watched);
        ASSERT_TRUE(game.tapText("free_burn_videos_watch"));
        game.wait(0.5);
        EXPECT_TRUE(game.findShown("Reward video"));
        game.wait(4);
        EXPECT_FALSE(game.showsClass("BlockingLayer"));
        // The fourth count is left to the checks after the loop, together with the boost it sets
        // off.
        if (watched < 4) {
            EXPECT_TRUE(game.findShown("Current Count: " + std::to_string(watched)));
        }
    }
    // The fourth video turned the booster on: its end counts down, and no more videos are asked for meanwhile.
    EXPECT_FALSE(game.findShown("Boost is not active.")) << "the server's end time counts down";
    EXPECT_TRUE(game.findShown("Current Count: 4"));
    // The tag alone might fit other nodes, so the node must also report an enabled state. Exactly
    // one may remain, or the check on it would prove nothing.
    const auto watch = game.find([](const Json::Value& n) { return n["tag"].asInt() == 2 && n.isMember("enabled"); });
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_FALSE(watch.front()["enabled"].asBool());
    game.shot("boost-videos-on");
    // Starting while the boost is already on must not switch it off, as the check after the wait
    // shows.
    ASSERT_TRUE(game.tapText("boost_videos_start"));
    game.wait(1);
    EXPECT_FALSE(game.findShown("Boost is not active."));
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
    game.driver().back();
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(ExtrasJourneyTest, TheUnopenedFreeCoinsPanelPlaysItsAdAndTakesTapsAgainAfterIt) {
    Journey game(journey::freshFolder("earn-coins"));
    reachMenuAsGuest(game);
    game.driver().events();
    if (eng::Scene* scene = eng::Director::shared().getRunningScene())
        if (eng::Ref<InAppCoinEarn> earn = InAppCoinEarn::getInAppCoinEarnUIFile()) scene->addChild(earn, 50);
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("InAppCoinEarn"));
    // Both buttons go through the same sequence on the same open panel. The second can be tapped
    // only if the first ad has left the panel usable.
    for (const char* button : {"earn_coins_free", "earn_coins_watch"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.tapText(button));
        game.wait(0.5);
        EXPECT_TRUE(game.findShown("Reward video"));
        game.wait(4);
        EXPECT_FALSE(game.findShown("Reward video"));
        EXPECT_FALSE(game.showsClass("BlockingLayer")) << "the blocker goes with the ad";
    }
    // Checked after both ads, so one read covers the whole run of the panel.
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

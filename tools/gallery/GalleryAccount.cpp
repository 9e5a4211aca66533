// The account screens and the extras, reached from the main menu of a new guest: profile, avatar choice, credits,
// help, news and more games.
#include "Walk.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "extras/InAppCoinEarn.h"
#include "extras/MoreGamesWindow.h"
#include "extras/NewsWindow.h"
#include "kit/MatchStarter.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "practice/PracticePowerUpSelectionWin.h"
#include "support/ScreenNumbers.h"

namespace gallery {

// One guest session runs through all the pictures, so the order of the steps matters: each starts
// from the screen the one before it left. If the walk cannot be set up, the album gets none of
// them.
void shootAccount(Album& album) {
    Walk walk(album.dataFolder("account"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();

    walk.open([] { WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromRight); });
    walk.wait(0.5);
    album.take(walk, "account-profile", "Profile");
    // The item is found by class and tag, not by position. When there is no match, only the avatar
    // picture is left out and the walk goes on.
    const auto groups = walk.find(
        [](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == 1; });
    if (!groups.empty()) {
        walk.tap(groups.front());
        walk.wait(1);
        album.take(walk, "account-avatars", "Avatar choice");
        // The second value of a box is its bottom edge, measured from the bottom of the screen, so
        // only an item high up passes: one at 920 does, one at 400 does not.
        const auto close = walk.find([](const Json::Value& n) {
            return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == 2 && n["box"][1].asFloat() > 900;
        });
        if (!close.empty()) walk.tap(close.front());
        walk.wait(0.5);
    }

    walk.open([] { WindowManager::sharedWindowManager()->showCreditsWindow(kTransitionSlideFromRight); });
    walk.wait(6);
    album.take(walk, "extras-credits", "Credits");
    walk.open([] {
        WindowManager::sharedWindowManager()->showHelpWindow(kTransitionSlideFromRight, kScreenMainMenu, nullptr);
    });
    walk.wait(0.5);
    album.take(walk, "extras-help", "Help");
    // This is a fixed design point, not a search, so a change to the help screen's layout means
    // changing these numbers too.
    walk.tapAt(180, 860);  // the card pairs' tile
    walk.wait(1);
    album.take(walk, "extras-help-howto", "How to play a puzzle, read from the help screen");

    // The drop-downs, over the main menu that opens them.
    walk.open([] { WindowManager::sharedWindowManager()->showMainMenu(kTransitionReplace, false, ""); });
    walk.wait(1);
    // The panel is made inside the opened step, and the Ref holds it until the scene takes it as a
    // child. Without a running scene or a panel nothing is added, but the picture that follows is
    // still taken.
    const auto drop = [&walk](auto make) {
        walk.open([make] {
            eng::Scene* scene = eng::Director::shared().getRunningScene();
            if (eng::Ref<eng::Node> panel = make(); scene && panel) scene->addChild(panel, 50);
        });
        walk.wait(1.5);
    };
    drop([] { return eng::Ref<eng::Node>(NewsWindow::getNewsWindowFromUIFile()); });
    album.take(walk, "extras-news", "News");
    // The news panel hangs on the same scene that the next panel is added to, so it has to go
    // first or both would be there for the next picture.
    walk.open([] {
        if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->removeChildByTag(NewsWindow::kTag);
    });
    drop([] { return eng::Ref<eng::Node>(MoreGamesWindow::getMoreGamesWindowFromUIFile()); });
    album.take(walk, "extras-more-games", "More games");

    walk.open([] { WindowManager::sharedWindowManager()->showFreePokeVideos(); });
    walk.wait(0.5);
    album.take(walk, "unopened-free-burn-videos", "Free burns for videos (opened by nothing)");
    walk.open([] { WindowManager::sharedWindowManager()->showFreeBoostVideos(); });
    walk.wait(0.5);
    album.take(walk, "unopened-boost-videos", "Coin booster for videos (opened by nothing)");

    // This panel goes onto whatever scene is running after the booster step; the main menu is not
    // shown afresh for it.
    walk.open([] {
        if (eng::Scene* scene = eng::Director::shared().getRunningScene())
            if (eng::Ref<InAppCoinEarn> earn = InAppCoinEarn::getInAppCoinEarnUIFile()) scene->addChild(earn, 50);
    });
    walk.wait(0.5);
    album.take(walk, "unopened-earn-coins", "Free coins for ads (opened by nothing)");
    // If no game can be started, no window is shown and the later steps still run.
    walk.open([] {
        if (eng::Ref<Game> game = MatchStarter::startAgainstComputer())
            WindowManager::sharedWindowManager()->showPracticePowerUpWindow(4, game.get(), kTransitionReplace);
    });
    walk.wait(0.5);
    walk.open([] {
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        // The window is looked up again by its tag in the running scene; if it is not there, the
        // picks below are skipped.
        auto* screen =
            scene ? scene->getChildByTag<PracticePowerUpSelectionWin>(PracticePowerUpSelectionWin::kNodeTag) : nullptr;
        // The picks go straight to the screen's handler instead of through taps. One node stands
        // for the picked item and is given a new tag before each call, so in the end kind 1 has
        // been picked twice and kind 2 once.
        auto item = eng::Node::create();
        for (int kind : {1, 2, 1}) {
            item->setTag(kind);
            if (screen) screen->powerUpPicked(item.get());
        }
    });
    walk.wait(0.5);
    album.take(walk, "unopened-practice-power-ups", "Practice power-ups (opened by nothing)");
    walk.open([] { WindowManager::sharedWindowManager()->showGameEndWindow(1234); });
    walk.wait(0.5);
    album.take(walk, "unopened-game-end", "Plain end screen (opened by nothing)");
}

}  // namespace gallery

// Screen changes: what each transition kind does with the layer, and what follows a show.
#include <algorithm>

#include "../login/LoginFixture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "extras/ShopWindow.h"
#include "hub/MainMenuLayer.h"
#include "kit/AlertMessagePopup.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "practice/GameEndLayer.h"
#include "round/CategorySelectionLayer.h"
#include "score/ScoreLayer.h"
#include "support/ScreenNumbers.h"

using login_test::LoginFixture;

namespace {
using WindowManagerTest = LoginFixture;
WindowManager& windows() { return *WindowManager::sharedWindowManager(); }
// Read afresh on each call, so a pointer taken before a show and one taken after tell whether the
// scene was replaced.
eng::Scene* running() { return eng::Director::shared().getRunningScene(); }
}  // namespace

// Seven kinds must each give a new running scene with the layer as its direct child. The overlay
// is checked apart, because it has to leave the running scene in place, and the last part covers
// calls that must change nothing.
TEST_F(WindowManagerTest, EachTransitionKindReplacesTheSceneOrAddsAnOverlayOrDoesNothing) {
    for (int kind : {0, 1, 2, 4, 5, 6, 7}) {
        // Taken again in each pass, because the pass before has already changed the scene.
        // Compared with one scene from before the loop, a kind that did nothing would still look
        // like a replacement.
        eng::Scene* before = running();
        auto layer = eng::Layer::create();
        windows().showWindow(layer, static_cast<kTransitionType>(kind));
        deliver(30);
        EXPECT_NE(running(), before) << kind;
        EXPECT_EQ(layer->getParent(), running()) << kind;
    }
    eng::Scene* before = running();
    auto overlay = eng::Layer::create();
    windows().showWindow(overlay, kTransitionOverlay);
    deliver();
    EXPECT_EQ(running(), before);
    EXPECT_EQ(overlay->getParent(), before);
    // The last entry of the child list is compared by address, so an overlay inserted below an
    // existing child fails here even though its parent is right.
    EXPECT_EQ(before->getChildren().back().get(), overlay.get()) << "drawn above the scene's other children";

    // Two calls that must be ignored: a kind of 8, which is none of those tried above, and a null
    // layer with a valid kind. One delivery serves both, and the scene must still be the one that
    // took the overlay.
    auto ignored = eng::Layer::create();
    windows().showWindow(ignored, static_cast<kTransitionType>(8));
    windows().showWindow(nullptr, kTransitionReplace);
    deliver();
    EXPECT_EQ(running(), before);
    EXPECT_FALSE(ignored->getParent());
}

// Each row pairs a kind with the number of swipe sounds it may cause: one for either slide, none
// for a plain replacement or an overlay.
TEST_F(WindowManagerTest, TheMainMenuSwipesInWithItsSoundOnlyForHorizontalSlides) {
    const std::pair<kTransitionType, int> cases[] = {{kTransitionReplace, 0},
                                                     {kTransitionSlideFromRight, 1},
                                                     {kTransitionSlideFromLeft, 1},
                                                     {kTransitionOverlay, 0}};
    for (const auto& [kind, sounds] : cases) {
        // Without this the sounds would add up over the rows: the slide from the left would count
        // 2 instead of 1, and the overlay 2 instead of 0.
        m_sounds.clear();
        windows().showMainMenu(kind, false, "");
        deliver(30);
        EXPECT_EQ(std::count(m_sounds.begin(), m_sounds.end(), "sfx_screen_swipe.ogg"), sounds) << kind;
        // Checked for the silent kinds too, so that a count of 0 cannot come from a menu that
        // failed to open.
        EXPECT_TRUE(shows<MainMenuLayer>()) << kind;
    }
}

// The popup must be up once the menu has been delivered, with no further call. The message is the
// text passed in, while "oops" is not passed and so has to be supplied by the code that builds the
// alert.
TEST_F(WindowManagerTest, AMainMenuWithAnAlertOpensWithTheAlertAlreadyUp) {
    windows().showMainMenu(kTransitionReplace, true, "Your opponent left");
    deliver(30);
    EXPECT_TRUE(shows<AlertMessagePopup>());
    EXPECT_TRUE(showsText("Your opponent left"));
    EXPECT_TRUE(showsText("oops"));
}

// Both shows happen within one test and one fresh store, so the second must notice the mark left
// by the first. An exact count of 1 catches a missing event as well as a repeated one.
TEST_F(WindowManagerTest, OnlyTheFirstLoginScreenOfAnInstallationSendsTheFirstLaunchEvent) {
    windows().showLoginWindow(kTransitionReplace);
    windows().showLoginWindow(kTransitionReplace);
    deliver();
    EXPECT_EQ(std::count(m_javaCalls.begin(), m_javaCalls.end(), "logGAEvent:10_POST_INSTALL_1ST_LAUNCH"), 1);
    // The mark is the text "Yes", not a boolean, so a change of its type or key would make
    // existing installations send the event again.
    EXPECT_EQ(eng::UserDefault::shared().getStringForKey("GAME_LAUNCHED_FIRST_TIME"), "Yes");
}

TEST_F(WindowManagerTest, TheUnopenedEndScreenReplacesTheSceneWithTheScore) {
    eng::Scene* before = running();
    windows().showGameEndWindow(1234);
    deliver(30);
    // A fatal check, since the search below would otherwise look through the old scene.
    ASSERT_NE(running(), before);
    // Stays null when no direct child is a GameEndLayer, and the assertion after the loop then
    // stops the test before the label is read through it.
    GameEndLayer* end = nullptr;
    for (const auto& child : running()->getChildren())
        if (auto* layer = dynamic_cast<GameEndLayer*>(child.get())) end = layer;
    ASSERT_TRUE(end);
    EXPECT_EQ(end->scoreLabel()->getString(), "Score: 1234");
}

// The same game is shown twice. The sound follows the transition kind and the alert follows the
// last flag, so the second show changes both and expects neither.
TEST_F(WindowManagerTest, TheScoreScreenOpensWithTheResignationAlertAndItsSoundOnlyForSlides) {
    auto record = eng::Dictionary::create();
    // Naming std::pair once gives the list its element type, and the later brace pairs convert to
    // it. The numbers are given as text, which Game::create has to accept.
    for (const auto& [key, value] : {std::pair{"gameID", "g-1"},
                                     {"gameStatus", "3"},
                                     {"turnCount", "2"},
                                     {"initiaterID", "u-7"},
                                     {"invitedID", "u-8"},
                                     {"invitedNick", "Bob"}})
        record->setText(value, key);
    auto game = Game::create(record);
    ASSERT_TRUE(game);
    // Of the five flags just the last is set, and it is the one that differs from the call further
    // down, so the resignation text is tied to it and not to the game's record.
    windows().showScoreWindow(game, kScreenMainMenu, kTransitionSlideFromRight, false, false, false, false, true);
    deliver(30);
    EXPECT_TRUE(shows<ScoreLayer>());
    EXPECT_TRUE(showsText("other_player_resigned_game"));
    EXPECT_EQ(std::count(m_sounds.begin(), m_sounds.end(), "sfx_vs_page_slides_in.ogg"), 1);

    // Drops the slide's sound from the first show, which would otherwise make the count of 0 below
    // fail.
    m_sounds.clear();
    windows().showScoreWindow(game, kScreenMainMenu, kTransitionReplace, false, false, false, false, false);
    deliver(30);
    EXPECT_FALSE(showsText("other_player_resigned_game"));
    EXPECT_EQ(std::count(m_sounds.begin(), m_sounds.end(), "sfx_vs_page_slides_in.ogg"), 0);
}

TEST_F(WindowManagerTest, CategorySelectionOpensForTheMatchAndLeavesTheCallersQuestionsAlone) {
    storePlayer();  // the screen shows the coins of a synced player
    m_server.reply("/serversync", login_test::kSync);
    LoginHandler::sharedHandler()->login(m_listener);
    deliver();
    // Fatal, because the screen opened below relies on the player data that this login brings in.
    ASSERT_EQ(m_listener->successes, 1);
    auto record = eng::Dictionary::create();
    for (const auto& [key, value] : {std::pair{"gameID", "g-2"},
                                     {"gameStatus", "1"},
                                     {"turnCount", "1"},
                                     {"initiaterID", "u-8"},
                                     {"invitedID", "u-7"},
                                     {"invitedNick", "Ann"}})
        record->setText(value, key);
    auto game = Game::create(record);
    auto questions = eng::Array::create();
    // One empty dictionary is enough: the test looks at the size of the caller's array and not at
    // its content. A screen that added its own questions to this array, or emptied it, would
    // change the count of 1.
    questions->addObject(eng::Dictionary::create());
    windows().showCategorySelectionWindow(game, kScreenScore, 3, questions, kTransitionSlideFromRight);
    deliver(30);
    EXPECT_TRUE(shows<CategorySelectionLayer>());
    EXPECT_EQ(questions->count(), 1u);
}

// The layout is checked by walking the shop's direct children, and the way back by activating the
// first item of its menu. A scroll view or menu nested deeper would not be found.
TEST_F(WindowManagerTest, TheShopSketchShowsThreeScrollingBandsAndGoesBackToTheMainMenu) {
    windows().showShopWindow(kTransitionReplace);
    deliver();
    ShopWindow* shop = nullptr;
    for (const auto& child : running()->getChildren())
        if (auto* found = dynamic_cast<ShopWindow*>(child.get())) shop = found;
    ASSERT_TRUE(shop);
    int bands = 0;
    eng::Menu* menu = nullptr;
    for (const auto& child : shop->getChildren()) {
        if (auto* row = dynamic_cast<eng::ScrollView*>(child.get())) {
            ++bands;
            // The buttons are children of the scroll view's container and not of the scroll view
            // itself.
            EXPECT_EQ(row->getContainer()->getChildren().size(), size_t{ShopWindow::kButtonsPerBand});
            EXPECT_GT(row->getContentSize().width, 640) << "wider than the screen, so that it scrolls";
        }
        if (auto* found = dynamic_cast<eng::Menu*>(child.get())) menu = found;
    }
    EXPECT_EQ(bands, 3);
    // An empty menu has to stop the test here, since front() on an empty list is undefined.
    ASSERT_TRUE(menu && !menu->getChildren().empty());
    auto* back = dynamic_cast<eng::MenuItem*>(menu->getChildren().front().get());
    ASSERT_TRUE(back);
    back->activate();
    deliver(30);
    // The running scene is asked for again after the item was activated, because the shop's own
    // scene should have been replaced by then.
    bool menuShown = false;
    for (const auto& child : running()->getChildren())
        menuShown |= dynamic_cast<MainMenuLayer*>(child.get()) != nullptr;
    EXPECT_TRUE(menuShown);
}

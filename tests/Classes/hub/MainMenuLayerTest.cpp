/*
 * Drives the main menu as a whole: the stacking of its sections, the coin bar and its countdown,
 * gift badges, touch routing, scrolling and the pull to refresh. Apart from two tests that create
 * a bare layer, each one first calls sync with the matches it wants and then menuOnScreen, which
 * adds the menu to the running scene and runs a frame. Later changes reach the menu through the
 * model and a notification, or through touches and scroll offsets handed to it directly. The order
 * matters, since the lists are expected to match the sync that came before.
 */
#include <algorithm>
#include <cmath>

#include "../bridges/BridgeFixture.h"
#include "MainMenuFixture.h"
#include "engine/core/MessageBox.h"
#include "engine/core/Notifications.h"
#include "hub/MainMenuGameTutorial.h"
#include "model/GameState.h"
#include "model/User.h"
#include "support/Settings.h"
#include "support/Utility.h"

using namespace model_test;

namespace {

using MainMenuLayerTest = MainMenuFixture;

// With no matches there are no list objects at all, so callers must expect null from the three
// list getters. The content height then adds up to 545.
TEST_F(MainMenuLayerTest, WithNoMatchesTheContentHoldsOnlyThePanels) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu) << "the menu's scene file reads";
    EXPECT_EQ(menu->getTag(), MainMenuLayer::kTag);
    EXPECT_FALSE(menu->getYourTurnList());
    EXPECT_FALSE(menu->getTheirTurnList());
    EXPECT_FALSE(menu->getFinishedList());
    eng::Node* container = menu->getScrollView()->getContainer();
    ASSERT_TRUE(container->getChildByTag(MainMenuLayer::kTagShortcutFrame));
    EXPECT_EQ(container->getChildByTag(MainMenuLayer::kTagShortcutFrame)->getContentSize().height, 324);
    // 10 at the bottom, the shortcut panel, the 25 of an empty your-turn section and the start panel.
    EXPECT_EQ(menu->getScrollView()->getContentSize().height, 10 + 300 + 25 + 210);
    EXPECT_EQ(menu->getStartMenu()->getChildren().size(), 13u);
}

// A scene-file node of the wrong kind leaves its member empty and says where it was bound, for the menu and its
// tutorial overlay alike.
TEST_F(MainMenuLayerTest, AMemberOfTheWrongKindIsReportedWhereItWasBound) {
    std::vector<std::string> boxes;
    // Collects the messages instead of showing them. The presenter refers to a local vector, so it
    // has to be taken off again before the test ends.
    eng::MessageBox::setPresenter([&](std::string_view title, std::string_view message) {
        boxes.push_back(std::string(title) + ": " + std::string(message));
    });
    auto menu = MainMenuLayer::create();
    auto overlay = MainMenuGameTutorial::create();
    ASSERT_TRUE(menu && overlay);
    auto picture = eng::Sprite::create();
    auto text = eng::LabelTTF::create("12", "Arial", 12);
    // Two nodes of the right kind go first, to show that a proper binding raises no box.
    EXPECT_TRUE(menu->assignMember(menu.get(), "m_timeLabel", text.get()));
    EXPECT_TRUE(overlay->assignMember(overlay.get(), "randomUIFile", text.get()));
    EXPECT_TRUE(boxes.empty());

    // The result is true even for a node of the wrong kind, so the mismatch shows in the box and
    // the empty member, not in the return value.
    EXPECT_TRUE(menu->assignMember(menu.get(), "m_timeLabel", picture.get()));
    EXPECT_FALSE(menu->getTimeLabel()) << "the member stays empty";
    EXPECT_TRUE(overlay->assignMember(overlay.get(), "randomUIFile", picture.get()));
    eng::MessageBox::setPresenter(nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the message is left open.
    EXPECT_EQ(boxes[0].rfind("Assert error: Classes/hub/MainMenuLayer.cpp function:", 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[1].rfind("Assert error: Classes/hub/MainMenuGameTutorial.cpp function:", 0), 0u) << boxes[1];
}

TEST_F(MainMenuLayerTest, TheCrossPromotionButtonsLogTheTitleOfTheSettingsOrTheGameCentre) {
    auto java = std::make_shared<RecordingJava>();
    eng::java::setBridge(java);
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"crossPromotionGameTitle": "Puzzle Pals"})"));
    auto menu = MainMenuLayer::create();
    ASSERT_TRUE(menu);
    std::vector<std::string> titles;
    // A plain node carrying the tag is enough for menuCallback. Tag 6 must log the title from the
    // settings, and tag 61 the fixed "Game Centre".
    for (int tag : {6, 61}) {
        auto button = eng::Node::create();
        button->setTag(tag);
        menu->menuCallback(button.get());
        // Keeps only calls with two arguments whose second is a text map, then filters by method,
        // event and parameter name. The method is compared before the first argument is read as a
        // string, because std::get throws on another type.
        for (const auto& call : java->calls)
            if (const auto* map = call.args.size() == 2 ? std::get_if<eng::java::TextMap>(&call.args[1]) : nullptr)
                if (call.method == "logFlurryEvent" &&
                    std::get<std::string>(call.args[0]) == "FLURRY_EVENT_OTHER_GAME_BUTTON_CLICKED")
                    for (const auto& [key, value] : *map)
                        if (key == "FLURRY_EVENT_OTHER_GAME_BUTTON_GAME_PARAMETER_NAME") titles.push_back(value);
        // Without this, the first button's event would be collected again on the second pass.
        java->calls.clear();
    }
    // The settings are shared, so the title is dropped before later tests run.
    ASSERT_TRUE(Settings::shared().loadFromText("{}"));
    eng::java::setBridge(nullptr);
    EXPECT_EQ(titles, (std::vector<std::string>{"Puzzle Pals", "Game Centre"}));
}

TEST_F(MainMenuLayerTest, SectionsAreStackedWithTheirListsAndTheSharedFrameGrows) {
    sync(2, 1, 3);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->getYourTurnList() && menu->getTheirTurnList() && menu->getFinishedList());
    EXPECT_EQ(menu->getYourTurnList()->getGames()->count(), 2u);
    EXPECT_EQ(menu->getFinishedList()->getGames()->count(), 3u);
    EXPECT_EQ(menu->getFinishedList()->getPosition().y, 10);
    // The finished list takes up 10 to 472, three rows of 154 above the bottom margin, and the
    // their-turn list must start higher than that.
    EXPECT_GT(menu->getTheirTurnList()->getPosition().y, 10 + 3 * 154);
    eng::Node* frame = menu->getScrollView()->getContainer()->getChildByTag(MainMenuLayer::kTagShortcutFrame);
    // The empty frame of 324 grows by two your-turn rows and 12 more, to 644.
    EXPECT_EQ(frame->getContentSize().height, 324 + 2 * 154 + 12);
    // The top of the content is in view.
    const auto* view = menu->getScrollView();
    // The offset is the container's position in the view, so showing the top means moving the
    // content down by what does not fit: content of 1500 in a view of 900 gives -600.
    EXPECT_EQ(view->getContentOffset().y, -(view->getContentSize().height - view->getViewSize().height));
}

// The pictures stop at 15 while the label shows the true balance: 20 coins give 15 pictures and
// the text "20", and 3 coins give 3 and "3".
TEST_F(MainMenuLayerTest, TheCoinBarShowsAtMostFifteenCoinsAndFollowsTheBalance) {
    sync(0, 0, 0, "20");
    manager().getGameState()->setCoinAndCoinGenTime(20, 1'000'000);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getCoinLabel());
    EXPECT_EQ(menu->getCoinSpriteCount(), 15u);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "20");
    EXPECT_FALSE(menu->getNextCoinLabel()->isVisible()) << "a full balance has no countdown";

    manager().getGameState()->setCoinAndCoinGenTime(3, 1'000'000);
    // No frame is run before the checks, so the bar must be up to date as soon as the notification
    // has been posted.
    eng::NotificationCenter::shared().postNotification("updateCoinUI");
    EXPECT_EQ(menu->getCoinSpriteCount(), 3u);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "3");
    EXPECT_TRUE(menu->getNextCoinLabel()->isVisible());
    EXPECT_FALSE(menu->getTimeLabel()->getString().empty());
}

// Runs 45 simulated seconds at 60 frames each with a coin period of 20 seconds, and compares the
// label and the coins with the model on nearly every frame.
TEST_F(MainMenuLayerTest, TheNextCoinCountdownShowsTheCoinClockAndTheCoinArrivesWithIt) {
    // The device's clock between two whole seconds, the server's a fraction ahead of it.
    m_clock->setWallTime(1'000'000.6);
    sync(0, 0, 0, "3", true, {{"server-time", "1000000.25"}, {"coinGenTime", "20"}});
    GameState& state = *manager().getGameState();
    // The current period is already 12.5 seconds old, so coins fall due after 7.5 and 27.5
    // seconds, while the next would need 47.5. That is why 3 coins become 5 and "00:20" turns up
    // twice.
    state.setCoinAndCoinGenTime(3, state.getCurrentTime() - 12.5);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getTimeLabel());
    int late = 0;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 45; ++frame) {
        m_clock->advance(1 / 60.0);
        eng::Director::shared().mainLoop(1 / 60.0f);
        const std::string text = menu->getTimeLabel()->getString();
        // Stores a text only when it changes, so a reading that stays for 60 frames counts once in
        // the checks at the end.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        const double wall = m_clock->wallTime();
        if (wall - std::floor(wall) < 0.1) continue;  // the clock has just turned: the next reading is due
        const unsigned coins = state.getCoins();
        // The whole condition adds at most 1, so late is the number of frames in which the label
        // or the coins disagreed with the model.
        late += text != Utility::formatTimeInPositive(static_cast<int>(state.getCoinGenerationTime())) ||
                menu->getCoinSpriteCount() != coins || menu->getCoinLabel()->getString() != std::to_string(coins);
    }
    EXPECT_EQ(late, 0) << "the countdown and the coins follow the coin clock";
    EXPECT_EQ(state.getCoins(), 5u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "00:00"), 0) << "a coin is due, never overdue";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "00:20"), 2) << "each coin starts a full period";
}

TEST_F(MainMenuLayerTest, GiftBadgesAreReplacedAndRemoved) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getGiftsButton());
    auto* gifts = menu->getGiftsButton();
    // Counts the badges by tag, because a lookup by tag would return a single child and hide a
    // duplicate.
    auto badges = [&] {
        int n = 0;
        for (auto& child : gifts->getChildren())
            n += child->getTag() == MainMenuLayer::kTagBadge;
        return n;
    };
    EXPECT_EQ(badges(), 0);
    // Pending gifts come from the user's received gift list.
    auto received = eng::Array::create();
    for (int i = 0; i < 100; ++i)
        received->addObject(dict({{"senderId", "s" + std::to_string(i)},
                                  {"giftStatus", "00-PENDING"},
                                  {"giftId", "g" + std::to_string(i)},
                                  {"receivedTime", "999990"}}));
    manager().getUser()->overrideReceivedHintGiftWithNewList(received);
    ASSERT_EQ(manager().getUser()->getPendingGiftsCount(), 100);
    eng::NotificationCenter::shared().postNotification("updateGiftCount");
    // Posted twice on purpose: the second update must replace the badge, not add another.
    eng::NotificationCenter::shared().postNotification("updateGiftCount");
    EXPECT_EQ(badges(), 1) << "one badge, however often the count arrives";
    EXPECT_EQ(gifts->getChildByTag(MainMenuLayer::kTagBadge)->getScale(), 1.3f);

    // With nothing pending, the badge and its count must both go, rather than stay and show zero.
    manager().getUser()->overrideReceivedHintGiftWithNewList(eng::Array::create());
    eng::NotificationCenter::shared().postNotification("updateGiftCount");
    EXPECT_EQ(badges(), 0);
    EXPECT_FALSE(gifts->getChildByTag(MainMenuLayer::kTagBadgeCount));
}

TEST_F(MainMenuLayerTest, TouchesGoToTheRowUnderTheFingerAndADragIsNoTap) {
    sync(1, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getYourTurnList());
    auto* table = menu->getYourTurnList()->getTableView();
    // This is the middle of the table, which is also the middle of the row because the list has
    // just one.
    const eng::Vec2 row = onScreen(menu, table);
    // A touch above the list area belongs to no list, so the row has to lie below that edge for
    // the test to mean anything.
    ASSERT_LT(row.y, menu->getScrollView()->getViewSize().height) << "the row is in the list area";

    struct Case {
        float dy;
        bool dragged;
    };
    // The limit lies between the two cases: a move of 10 is still a tap, and 11 is a drag.
    for (Case c : {Case{10, false}, Case{11, true}}) {
        auto touch = eng::make<eng::Touch>(1, row);
        ASSERT_TRUE(menu->touchBegan(touch));
        EXPECT_EQ(menu->getTouchOwner(), MainMenuLayer::TouchOwner::YourTurn);
        EXPECT_FALSE(menu->getYourTurnList()->wasTouchDragged());
        auto second = eng::make<eng::Touch>(2, row);
        EXPECT_FALSE(menu->touchBegan(second)) << "a second finger is ignored";
        touch->moveTo(row + eng::Vec2{0, c.dy});
        menu->touchMoved(touch);
        EXPECT_EQ(menu->getYourTurnList()->wasTouchDragged(), c.dragged) << c.dy;
        // Frees the menu for the next pass, whose first finger would otherwise be ignored as a
        // second one.
        menu->touchCancelled(touch);
    }
}

TEST_F(MainMenuLayerTest, ACancelledTouchLeavesNoStartPanelButtonHeldDown) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getStartMenu());
    eng::Node* start = menu->getStartMenu()->getChildByTag(MainMenuLayer::kTagStartItem);
    ASSERT_TRUE(start);
    auto touch = eng::make<eng::Touch>(1, onScreen(menu, start));
    ASSERT_TRUE(menu->touchBegan(touch));
    ASSERT_EQ(menu->getTouchOwner(), MainMenuLayer::TouchOwner::StartMenu);
    // The button must be held down first, or finding none selected after the cancel would prove
    // nothing.
    ASSERT_TRUE(menu->getStartMenu()->getSelectedItem());
    menu->touchCancelled(touch);
    EXPECT_FALSE(menu->getStartMenu()->getSelectedItem());
    EXPECT_TRUE(menu->touchBegan(eng::make<eng::Touch>(2, onScreen(menu, start)))) << "the next finger is tracked";
}

// Each list has 20 rows of 154, or 3080 units, far more than a screen shows. Rows are built for
// the visible part only, and scrolling must swap them in both directions.
TEST_F(MainMenuLayerTest, OnlyTheRowsInSightAreBuiltAndScrollingBringsTheOthers) {
    sync(20, 20, 20);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu && menu->getYourTurnList() && menu->getFinishedList());
    eng::ScrollView* view = menu->getScrollView();
    auto rows = [](GameListTable* list) { return list->getTableView()->cellsInSight().size(); };
    // Compares each built row's bottom and top in world coordinates with the view, taken as
    // reaching from 0 to its height. A row that merely touches an edge counts as out of sight.
    auto inSight = [&](GameListTable* list) {
        for (const auto& row : list->getTableView()->cellsInSight()) {
            const float bottom = row->convertToWorldSpace({0, 0}).y, top = bottom + row->getContentSize().height;
            if (top <= 0 || bottom >= view->getViewSize().height) return false;
        }
        return true;
    };
    EXPECT_GT(rows(menu->getYourTurnList()), 0u);
    EXPECT_LT(rows(menu->getYourTurnList()), 8u) << "a screen holds a handful of rows, not twenty";
    EXPECT_EQ(rows(menu->getFinishedList()), 0u) << "the finished list lies far below";
    EXPECT_TRUE(inSight(menu->getYourTurnList()));

    // At the bottom of the content the last finished rows are built, and a touch there reaches the list.
    view->setContentOffset({0, 0}, false);
    // No frame is run after the scroll, so setting the offset must itself drop the old rows and
    // build the new ones.
    EXPECT_EQ(rows(menu->getYourTurnList()), 0u);
    // Has to stop the test on failure, since back() on an empty list is undefined.
    ASSERT_GT(rows(menu->getFinishedList()), 0u);
    EXPECT_TRUE(inSight(menu->getFinishedList()));
    eng::Node* last = menu->getFinishedList()->getTableView()->cellsInSight().back().get();
    auto touch = eng::make<eng::Touch>(1, onScreen(menu, last));
    ASSERT_TRUE(menu->touchBegan(touch));
    EXPECT_EQ(menu->getTouchOwner(), MainMenuLayer::TouchOwner::Finished);
    menu->touchCancelled(touch);

    // Back at the top the same rows as at the start show again.
    view->setContentOffset(view->minContainerOffset(), false);
    // The smallest offset shows the top of the content, just as offset 0 shows its bottom.
    EXPECT_GT(rows(menu->getYourTurnList()), 0u);
    EXPECT_EQ(rows(menu->getFinishedList()), 0u);
}

// The menu accepts such a touch but gives it the owner Outside, so no list or panel receives it.
// It still has to be ended before another finger is accepted.
TEST_F(MainMenuLayerTest, ATouchAboveTheListAreaIsTakenAndGoesNowhere) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    auto touch = eng::make<eng::Touch>(1, eng::Vec2{320, 1100});
    EXPECT_TRUE(menu->touchBegan(touch));
    EXPECT_EQ(menu->getTouchOwner(), MainMenuLayer::TouchOwner::Outside);
    menu->touchEnded(touch);
    EXPECT_TRUE(menu->touchBegan(eng::make<eng::Touch>(3, eng::Vec2{320, 1100}))) << "the touch has ended";
}

TEST_F(MainMenuLayerTest, PullingPastEightyUnitsArmsTheRefresh) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    auto* view = menu->getScrollView();
    // The offset at which the top of the content meets the top of the view; a pull goes below it.
    // In a view 900 high the content of 545 gives 355, and a pull of 81 puts the offset at 274.
    const float top = view->getViewSize().height - view->getContentSize().height;
    // The limit itself does not arm the refresh: 80 leaves it off and 81 turns it on.
    for (auto [pull, armed] : {std::pair{80.f, false}, std::pair{81.f, true}}) {
        auto touch = eng::make<eng::Touch>(1, eng::Vec2{320, 300});
        ASSERT_TRUE(menu->touchBegan(touch));
        view->setContentOffset({0, top - pull});
        // The pull was set by hand above, so this half-unit move only serves to call touchMoved,
        // after which the armed flag is read.
        touch->moveTo({320, 300.5f});
        menu->touchMoved(touch);
        EXPECT_EQ(menu->isRefreshArmed(), armed) << pull;
        menu->touchCancelled(touch);
        // Puts the content back at its top, so that the next case is measured from the same place.
        view->setContentOffset({0, top});
    }
}

}  // namespace

namespace {

// popupClosed clears the active popup only when it is given that very node. Another node, or null,
// leaves it in place, so a popup that closes after its successor has opened does not make the menu
// lose the new one.
TEST_F(MainMenuLayerTest, AClosingPopupMakesTheMenuForgetOnlyItself) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    auto older = eng::Node::create();
    auto current = eng::Node::create();
    menu->updateActivePopup(current.get());
    menu->popupClosed(older.get());
    EXPECT_EQ(menu->getActivePopup(), current.get()) << "an older popup closing late";
    menu->popupClosed(nullptr);
    EXPECT_EQ(menu->getActivePopup(), current.get());
    menu->popupClosed(current.get());
    EXPECT_EQ(menu->getActivePopup(), nullptr);
}

}  // namespace

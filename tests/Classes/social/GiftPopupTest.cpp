// The gifts popup against a fake game server: accepting received gifts, the friends' send marks, dialogs closed by the
// back key, and replies that come after the popup has gone.
#include <gtest/gtest.h>
#include <json/json.h>

#include "SocialFixture.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "kit/BinaryOptionPopup.h"
#include "model/GameState.h"
#include "social/GiftPopupWithLeaderboard.h"
#include "social/GiftReceivedCell.h"
#include "social/GiftReceivedContainer.h"
#include "social/GiftRequestPopup.h"
#include "social/GiftRequestSentCell.h"
#include "social/GiftSendCell.h"
#include "social/GiftSendContainer.h"
#include "support/LocalizationManager.h"

using namespace eng;

namespace {
constexpr long long kNow = 1000000;  // the sync's server time, seconds

std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Builds one gift record. `age` is in seconds before kNow, so an age of 100 gives a receivedTime
// of 999900. The sender's profile is JSON text inside a JSON string, hence the escaped quotes, and
// `sender` goes in unescaped, so it must be a plain id.
std::string received(const std::string& sender, const char* status, long long age) {
    return R"({"senderId": ")" + sender + R"(", "giftStatus": ")" + status + R"(", "receivedTime": )" +
           std::to_string(kNow - age) + R"(, "senderProfile": "{\"nick\": \")" + sender + R"(\"}"})";
}

}  // namespace

class GiftPopupTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // An empty object is the default answer on these paths; a test that cares about a reply
        // sets its own later.
        for (const char* path : {"/updateGiftsStatus", "/sendGift", "/requestCoinGift", "/checkGiftStatusOfFbFriends"})
            server.reply(path, "{}");
    }
    /// A player with these received hints and coins, a gift window of one hour, and the sync's time as now.
    void signIn(const std::string& hints, const std::string& coins, const std::string& requests = "") {
        model_test::SyncBuilder builder;
        builder.user("u-1");
        // Given in minutes: 60 makes the 3600-second window from which the tests below work out
        // what has expired and how long is left.
        builder.other->setText("60", "timeTillNextGift");
        auto profile = builder.other->dictForKey("userProfile");
        // Both gift lists travel as one JSON text under a single key. `requests` is spliced in
        // after the coin list's closing bracket, inside "01-COIN", so a value that is not empty
        // must begin with a comma.
        profile->setText(R"({"00-HINT": {"received": [)" + hints + R"(]}, "01-COIN": {"received": [)" + coins + "]" +
                             requests + "}}",
                         "giftJson");
        GameManager::sharedManager()->setData(builder.build().get());
    }
    // Returns after settle(), when the list has loaded; a test of the loading state has to add the
    // popup itself. It uses EXPECT because an ASSERT cannot be used in a function that returns a
    // value, so the result may be null.
    Ref<GiftPopupWithLeaderboard> open(const std::string& tab) {
        auto popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard(tab);
        EXPECT_TRUE(popup);
        if (popup) scene->addChild(popup, 10);
        settle();
        return popup;
    }
    // Goes through a real touch at the item's centre and then settles, so the reply to any request
    // has been handled on return. Tests that need the time before the reply call the handler or
    // activate() instead.
    void press(MenuItem* item) {
        ASSERT_TRUE(item);
        tap(centreOf(item));
        settle();
    }
    // Gives null when no alert is in the scene, which is how tests check that nothing opened. The
    // pointer holds no reference, so it is asked for anew each time.
    AlertMessagePopup* alert() { return findNode<AlertMessagePopup>(scene.get()); }
};

TEST_F(GiftPopupTest, CheckAllAcceptsEveryPendingGiftAndTheReplyRebuildsTheList) {
    // Of the two pending hints, s-1 is 100 seconds old and stays, while s-3 at 4000 is past the
    // 3600-second window. s-2 is older still, at 9000, but stays because it was accepted. With the
    // coin gift of s-4 that makes three rows.
    signIn(received("s-1", "00-PENDING", 100) + "," + received("s-2", "01-ACCEPTED", 9000) + "," +
               received("s-3", "00-PENDING", 4000),
           received("s-4", "00-PENDING", 200));
    // The reply names only the coin list, so the stored hints have to survive it.
    server.reply(
        "/updateGiftsStatus",
        R"({"coinCount": 14, "coinGenTs": 1000000, "receiverUpdatedGiftJson": "{\"01-COIN\": {\"received\": []}}"})");
    auto popup = open("Received");
    auto* list = dynamic_cast<GiftReceivedContainer*>(popup->getList());
    ASSERT_TRUE(list);
    EXPECT_FALSE(popup->isBusy()) << "the list reported that it has loaded";
    ASSERT_TRUE(list->getList());
    EXPECT_EQ(list->getList()->count(), 3u) << "the hint older than the window has expired";
    EXPECT_TRUE(list->getCheckAllBox()->isEnabled());
    // Nothing is ticked yet, and accepting needs at least one tick.
    EXPECT_FALSE(list->getAcceptButton()->isEnabled());

    press(list->getCheckAllBox());
    EXPECT_TRUE(list->isAllTicked());
    press(list->getAcceptButton());

    ASSERT_EQ(posted("/updateGiftsStatus").size(), 1u);
    Json::Value senders;
    // sendersJson is JSON text within the posted JSON, so it takes a second parse. It maps each
    // gift id to an array of objects with one pair each, sender to new status.
    Json::Reader().parse(posted("/updateGiftsStatus")[0]["sendersJson"].asString(), senders);
    EXPECT_TRUE(posted("/updateGiftsStatus")[0]["sendersJson"].asString().ends_with("}\n"))
        << "as the JSON text writer writes it";
    EXPECT_EQ(senders["00-HINT"].size(), 1u) << "the accepted hint is not sent again";
    EXPECT_EQ(senders["00-HINT"][0]["s-1"].asString(), "01-ACCEPTED");
    EXPECT_EQ(senders["01-COIN"][0]["s-4"].asString(), "01-ACCEPTED");
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 14u);
    // The emptied coin list takes s-4 away; the hints of s-1 and s-2 remain.
    EXPECT_EQ(list->getList()->count(), 2u) << "the coin list of the reply replaced the stored one";
    EXPECT_FALSE(list->isAllTicked()) << "a successful accept clears check-all";
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->getMessageLabel()->getString(),
              LocalizationManager::getInstance()->getLocalizedString("received_gifts_successfully"));
}

TEST_F(GiftPopupTest, AFailedAcceptKeepsTheTicksAndAReplyAfterClosingOpensNothing) {
    signIn(received("s-1", "00-PENDING", 100), "");
    server.reply("/updateGiftsStatus", R"({"errors": [[500, {"message": "no"}]]})");
    auto popup = open("Received");
    auto* list = dynamic_cast<GiftReceivedContainer*>(popup->getList());
    // Both are checked before use, because a list without gifts builds no table.
    ASSERT_TRUE(list && list->getTable());
    auto* cell = dynamic_cast<GiftReceivedCell*>(list->getTable()->cellAtIndex(0));
    ASSERT_TRUE(cell);
    press(cell->getCheckBox());
    EXPECT_TRUE(list->isAllTicked()) << "ticking the only pending gift ticks check-all";
    press(list->getAcceptButton());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->getMessageLabel()->getString(),
              LocalizationManager::getInstance()->getLocalizedString("server_unreachable_try_again_later"));
    EXPECT_FALSE(list->getAcceptButton()->isEnabled());
    // The tick is stored in the gift's record and not just in the check box, and a failed accept
    // must leave it there so that the player can try again.
    EXPECT_TRUE(cell->getRecord()->contains("isSelected"));
    // This alert has to go now, or the last check could not tell it from one opened by the late
    // reply.
    alert()->forceClose(nullptr);
    settle();

    // The player closes the popup while the next accept is out.
    server.reply("/updateGiftsStatus", R"({"coinCount": 3, "coinGenTs": 1000000})");
    // From here a reply waits for settle(), which leaves room to close the popup between request
    // and reply.
    HttpClient::shared().setSynchronous(false);
    // Called directly because press() would settle and so take in the reply before the popup is
    // closed.
    list->menuAction(list->getAcceptButton());
    int counts = 0;
    // Only the address matters, as the key under which the observer is added and removed. Both it
    // and `counts` live on the stack, so the observer must be removed before the test ends.
    Object watcher;
    NotificationCenter::shared().addObserver(&watcher, "updateGiftCount", [&](Object*) { ++counts; });
    // Leaving the scene is what sends the notification; no close button is involved.
    popup->removeFromParentAndCleanup(true);
    EXPECT_EQ(counts, 1) << "closing tells the main menu to refresh its badges";
    EXPECT_FALSE(GiftPopupWithLeaderboard::isGiftPopupShowing());
    // Gives up the test's own reference, so that it does not keep the popup alive until the reply.
    popup.reset();
    settle();
    NotificationCenter::shared().removeObserver(&watcher, "updateGiftCount");
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 3u) << "the late reply updates the model";
    EXPECT_FALSE(alert()) << "and opens nothing";
}

TEST_F(GiftPopupTest, TheSendListMarksWaitingFriendsAndADialogClosedByTheBackKeyFreesTheButtons) {
    signIn("", "");
    auto friends = Array::create();
    // The array is kept by reference after it goes to the GameManager, so the marks the list
    // writes into the friends can be read here too.
    for (const char* id : {"f-1", "f-2"})
        friends->addObject(model_test::dict({{"uid", id}, {"first_name", id}}));
    // A stale mark that the new check has to override: f-1's coin text must become the limit
    // notice and not a countdown from 120.
    friends->at<Dictionary>(0)->setText("120", "timeToResendCoinGift");  // from an earlier check
    GameManager::sharedManager()->setFbFriends(friends);
    // Each entry is a time and a status. f-1's hint went out 61 seconds before kNow and f-2's coin
    // 1000 seconds before, both inside the window, and f-1 has reached the coin limit.
    server.reply("/checkGiftStatusOfFbFriends", R"({"00-HINT": {"f-1": [999939, "02-SENT"], "f-2": [0, "03-CAN-SEND"]},
            "01-COIN": {"f-1": [0, "01-HINTS-MAX-REACHED"], "f-2": [999000, "02-SENT"]}})");
    auto popup = open("Sent");
    auto* list = dynamic_cast<GiftSendContainer*>(popup->getList());
    ASSERT_TRUE(list && list->getTable());
    EXPECT_FALSE(popup->isBusy());
    // One friend who can still get the gift is enough to enable a to-all button.
    EXPECT_TRUE(list->getHintToAllButton()->isEnabled()) << "f-2 may still get a hint";
    EXPECT_FALSE(list->getCoinToAllButton()->isEnabled()) << "no friend may get a coin now";

    auto* first = dynamic_cast<GiftSendCell*>(list->getTable()->cellAtIndex(0));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getHintButton()->isEnabled());
    // 3600 - 61 seconds left, plus a part minute counted whole: 59 minutes.
    EXPECT_EQ(first->getHintText()->getString(), "59m");
    EXPECT_EQ(first->getCoinText()->getString(), LocalizationManager::getInstance()->getLocalizedString("max_limit"));

    auto* second = dynamic_cast<GiftSendCell*>(list->getTable()->cellAtIndex(1));
    ASSERT_TRUE(second);
    press(second->getHintButton());
    ASSERT_TRUE(findNode<BinaryOptionPopup>(scene.get()));
    // The back key closes the dialog without either answer being given. If only the answers freed
    // the buttons, the next press would open nothing.
    back();
    settle();
    EXPECT_FALSE(findNode<BinaryOptionPopup>(scene.get()));
    press(second->getHintButton());
    auto* dialog = findNode<BinaryOptionPopup>(scene.get());
    ASSERT_TRUE(dialog) << "the back key left the button working";

    server.reply("/sendGift", R"({"updatedSentList": []})");
    // The accepting button is the one found under kCancellation, in spite of the constant's name;
    // every dialog in these tests is accepted through it.
    press(dialog->getButton(BinaryOptionPopup::kCancellation));  // "yes"
    ASSERT_EQ(posted("/sendGift").size(), 1u);
    // The receivers go out as the text of a JSON array, with the line break its writer adds.
    EXPECT_EQ(posted("/sendGift")[0]["receiverIdsJson"].asString(), R"(["f-2"])"
                                                                    "\n");
    EXPECT_EQ(posted("/sendGift")[0]["giftId"].asString(), "00-HINT");
    // f-1's hint is still within its window and f-2 has just been sent one.
    EXPECT_FALSE(list->getHintToAllButton()->isEnabled()) << "every friend has had a hint now";
    popup->removeFromParentAndCleanup(true);
    // The friends outlive the popup, so the list must take its disabling marks out of them when it
    // goes. The resend time stays, since it is a fact about the friend and not about this list.
    EXPECT_FALSE(friends->at<Dictionary>(1)->contains("disableHint")) << "the marks go with the list";
    EXPECT_TRUE(friends->at<Dictionary>(1)->contains("timeToResendHintGift"));
}

class GiftRequestPopupTest : public GiftPopupTest {
protected:
    // Returns the very array the GameManager was given, so a test can look at the marks the popup
    // leaves on a friend.
    Ref<Array> keepFriends() {
        auto friends = Array::create();
        for (const char* id : {"f-1", "f-2", "f-3"})
            friends->addObject(model_test::dict({{"uid", id}, {"first_name", id}}));
        GameManager::sharedManager()->setFbFriends(friends);
        return friends;
    }
    // May return null, so callers assert on the result. The close callback is set before the popup
    // enters the scene and counts every close, which lets a test prove that there was exactly one.
    Ref<GiftRequestPopup> openRequests(const std::string& type) {
        auto popup = GiftRequestPopup::getGiftRequestPopupFromUIFile(type);
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        popup->setCloseButton([this](Object*) { ++closes; });
        scene->addChild(popup, 10);
        settle();
        return popup;
    }
    int closes = 0;
};

TEST_F(GiftRequestPopupTest, TheSendTypeShowsWhoWasAskedAndAskingOneDisablesTheirButton) {
    // f-1 was asked 1000 seconds before kNow, so 2600 of the 3600 seconds are left: 43 full
    // minutes and 20 seconds, shown as 44m.
    signIn("", "", R"(, "sentCoinRequests": {"f-1": 999000})");
    auto friends = keepFriends();
    auto popup = openRequests("Send");
    ASSERT_TRUE(popup && popup->getTable());
    EXPECT_EQ(popup->getRows()->count(), 3u);
    auto* first = dynamic_cast<GiftRequestSentCell*>(popup->getTable()->cellAtIndex(0));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getCoinButton()->isEnabled());
    EXPECT_EQ(first->getCoinText()->getString(), "44m") << "2600 seconds left, a part minute counted whole";
    // f-2 and f-3 have not been asked, so there is still somebody for the button to reach.
    EXPECT_TRUE(popup->getRequestAllButton()->isEnabled());

    // The reply carries the whole map of requests, with f-1's earlier one next to the new one for
    // f-2, and replaces what was stored.
    server.reply("/requestCoinGift", R"({"f-1": 999000, "f-2": 1000000})");
    auto* second = dynamic_cast<GiftRequestSentCell*>(popup->getTable()->cellAtIndex(1));
    ASSERT_TRUE(second);
    press(second->getCoinButton());
    ASSERT_EQ(posted("/requestCoinGift").size(), 1u);
    EXPECT_EQ(posted("/requestCoinGift")[0]["fbIds"].asString(), R"(["f-2"])"
                                                                 "\n");
    // Looked up again because the reply refreshed the table, and the earlier pointer may no longer
    // be a cell of it.
    second = dynamic_cast<GiftRequestSentCell*>(popup->getTable()->cellAtIndex(1));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->getCoinButton()->isEnabled()) << "the popup refreshed from the new requests";

    popup->keyBackClicked();
    settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(friends->at<Dictionary>(1)->contains("alreadyRequested")) << "the marks go with the popup";
}

TEST_F(GiftRequestPopupTest, TheReceivedTypeListsWhoAskedAndSendingToAllClosesIt) {
    // f-3 asked 500 seconds before kNow, inside the window, and f-2 asked 10000 seconds before,
    // well outside it.
    signIn("", "", R"(, "rcvdCoinRequests": {"f-3": 999500, "f-2": 990000})");
    keepFriends();
    auto popup = openRequests("Received");
    ASSERT_TRUE(popup && popup->getRows());
    ASSERT_EQ(popup->getRows()->count(), 1u) << "f-2 asked before the window";
    // With a single friend asking, the button uses the localized "send"; the test with nobody
    // asking finds "Send All" on it.
    EXPECT_EQ(popup->getSendAllLabel()->getString(), LocalizationManager::getInstance()->getLocalizedString("send"));
    EXPECT_TRUE(popup->getSendAllButton()->isEnabled());

    // An empty map in the reply means that no request is left, which brings the player's count
    // down to 0.
    server.reply("/sendGift", R"({"updatedRcvdReqs": {}})");
    press(popup->getSendAllButton());
    auto* dialog = findNode<BinaryOptionPopup>(scene.get());
    ASSERT_TRUE(dialog);
    press(dialog->getButton(BinaryOptionPopup::kCancellation));  // "yes"
    ASSERT_EQ(posted("/sendGift").size(), 1u);
    EXPECT_EQ(posted("/sendGift")[0]["receiverIdsJson"].asString(), R"(["f-3"])"
                                                                    "\n");
    EXPECT_EQ(posted("/sendGift")[0]["giftId"].asString(), "01-COIN");
    // The popup closes itself once the gifts have been sent, and the callback must run once, not
    // twice.
    EXPECT_FALSE(popup->getParent());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(GameManager::sharedManager()->getUser()->getRequestedGiftsCount(), 0);
}

TEST_F(GiftRequestPopupTest, NobodyAskingLeavesNoRowsAndBothButtonsDisabled) {
    signIn("", "");
    keepFriends();
    auto popup = openRequests("Received");
    ASSERT_TRUE(popup);
    // Without requests there is no array at all, not an empty one, so rows have to be checked
    // before they are counted.
    EXPECT_FALSE(popup->getRows());
    EXPECT_FALSE(popup->getTable());
    EXPECT_FALSE(popup->getSendAllButton()->isEnabled());
    EXPECT_FALSE(popup->getRequestAllButton()->isEnabled());
    EXPECT_EQ(popup->getSendAllLabel()->getString(), "Send All");
    EXPECT_EQ(emptyNote(popup.get()), text("no_gift_requests"));
    tap({320, 500});  // a touch with no table beneath
    settle();
}

TEST_F(GiftPopupTest, TabsWaitForTheListAndSwitchIt) {
    signIn(received("s-1", "00-PENDING", 100), "");
    GameManager::sharedManager()->setFbFriends(Array::create());
    // Built without open(), which settles and would be past the loading state this test is about.
    auto popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard("Received");
    ASSERT_TRUE(popup);
    // Looks for the tag among the items of the menus directly under the popup and gives a null Ref
    // when there is none. The first use is asserted; the later ones rely on it.
    const auto tab = [&](int tag) {
        for (const auto& child : popup->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child.get()))
                for (const auto& item : menu->getChildren())
                    if (item->getTag() == tag) return cast<MenuItem>(item);
        return Ref<MenuItem>();
    };
    ASSERT_TRUE(tab(GiftPopupWithLeaderboard::kSentTab));
    scene->addChild(popup, 10);
    EXPECT_TRUE(popup->isBusy());
    // Drops the sounds made so far, so that an empty list means the tap itself was silent.
    sounds.clear();
    tab(GiftPopupWithLeaderboard::kSentTab)->activate();
    EXPECT_TRUE(sounds.empty()) << "a tab tap while the list loads makes no sound";
    settle();
    EXPECT_FALSE(popup->isBusy());
    // The tap made during loading was dropped, not queued: the received list is still the one
    // shown.
    EXPECT_TRUE(dynamic_cast<GiftReceivedContainer*>(popup->getList()));

    tab(GiftPopupWithLeaderboard::kSentTab)->activate();
    // Switching makes the popup busy again until the new list reports that it has loaded.
    EXPECT_TRUE(popup->isBusy());
    settle();
    EXPECT_EQ(popup->getMode(), GiftPopupWithLeaderboard::kSent);
    EXPECT_TRUE(dynamic_cast<GiftSendContainer*>(popup->getList()));
    EXPECT_FALSE(popup->isBusy()) << "an empty friends list also reports that it has loaded";
    tab(GiftPopupWithLeaderboard::kCloseTag)->activate();
    EXPECT_FALSE(popup->getParent());
}

TEST_F(GiftPopupTest, EmptyListsBuildNoTableAndTakeTouchesOnBothTabs) {
    signIn("", "");
    GameManager::sharedManager()->setFbFriends(Array::create());
    auto popup = open("Received");
    ASSERT_TRUE(popup);
    auto* received = dynamic_cast<GiftReceivedContainer*>(popup->getList());
    ASSERT_TRUE(received);
    // An empty list has a note in place of a table, so code that handles touches must allow for a
    // missing table.
    EXPECT_FALSE(received->getTable());
    EXPECT_EQ(emptyNote(received), text("no_gifts_received"));
    // Touches the area where rows would be; the test passes this point only if the missing table
    // is not used.
    tap({320, 500});
    settle();

    for (const auto& child : popup->getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child.get()))
            for (const auto& item : menu->getChildren())
                if (item->getTag() == GiftPopupWithLeaderboard::kSentTab) cast<MenuItem>(item)->activate();
    settle();
    EXPECT_EQ(popup->getMode(), GiftPopupWithLeaderboard::kSent);
    auto* sent = dynamic_cast<GiftSendContainer*>(popup->getList());
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->getTable());
    EXPECT_EQ(emptyNote(sent), text("no_friends_playing"));
    tap({320, 500});
    settle();
    // Empty lists are a normal state and must not raise an alert on either tab.
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(GiftPopupTest, TheReceivedListsTextsFitTheirBoxesInArabic) {
    // Set before signIn and open, so that the popup makes its texts in Arabic from the start.
    useLanguage("ar");
    signIn("", "");
    auto popup = open("Received");
    ASSERT_TRUE(popup && popup->getList());
    for (const char* key : {"check_all", "your_friends_helped_you"})
        expectWholeInItsBox(popup->getList(), key);
}

TEST_F(GiftPopupTest, ADialogSendsToTheFriendItNamedEvenIfItsCellWasReused) {
    signIn("", "");
    auto friends = Array::create();
    for (const char* id : {"f-1", "f-2"})
        friends->addObject(model_test::dict({{"uid", id}, {"first_name", id}}));
    GameManager::sharedManager()->setFbFriends(friends);
    // Both friends may get both gifts, so a wrong receiver would be accepted like the right one
    // and would show only in the posted ids.
    server.reply("/checkGiftStatusOfFbFriends", R"({"00-HINT": {"f-1": [0, "03-CAN-SEND"], "f-2": [0, "03-CAN-SEND"]},
            "01-COIN": {"f-1": [0, "03-CAN-SEND"], "f-2": [0, "03-CAN-SEND"]}})");
    auto popup = open("Sent");
    auto* list = dynamic_cast<GiftSendContainer*>(popup->getList());
    ASSERT_TRUE(list && list->getTable());
    auto* first = dynamic_cast<GiftSendCell*>(list->getTable()->cellAtIndex(0));
    ASSERT_TRUE(first);
    // The dialog is opened for f-1, the friend in the cell at this moment.
    press(first->getCoinButton());
    auto* dialog = findNode<BinaryOptionPopup>(scene.get());
    ASSERT_TRUE(dialog);
    first->setDataForCell(friends->at<Dictionary>(1));  // the cell now shows another friend
    server.reply("/sendGift", R"({"updatedSentList": []})");
    press(dialog->getButton(BinaryOptionPopup::kCancellation));  // "yes"
    ASSERT_EQ(posted("/sendGift").size(), 1u);
    // The dialog has to keep the receiver from when it was opened. If it asked the cell when "yes"
    // is pressed, it would send to f-2.
    EXPECT_EQ(posted("/sendGift")[0]["receiverIdsJson"].asString(), R"(["f-1"])"
                                                                    "\n");
    EXPECT_EQ(posted("/sendGift")[0]["giftId"].asString(), "01-COIN");
}

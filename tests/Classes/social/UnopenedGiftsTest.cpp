// The gift popups that no screen opens, and the chat's date and typing rows: every file loads whole, ticked hint
// gifts are accepted and ticked friends sent a hint once, zero rows build no table, and replies after closing open
// nothing.
#include <gtest/gtest.h>
#include <json/json.h>

#include "SocialFixture.h"
#include "engine/core/MessageBox.h"
#include "engine/storage/FileUtils.h"
#include "model/GameState.h"
#include "model/User.h"
#include "social/BubbleHeaderTableViewCell.h"
#include "social/BubbleTypingTableViewCell.h"
#include "social/GiftPopup.h"
#include "social/GiftStartUpPopup.h"
#include "support/LocalizationManager.h"

using namespace eng;

namespace {
// Hint gifts are dated relative to this value, so a change here has to stay in step with the
// server time that the sync builder hands out.
constexpr long long kNow = 1000000;  // the sync's server time, seconds

// Builds one received gift as JSON text. The sender's profile is itself JSON held in a string, so
// its quotes are escaped for a second parse. The sender's id doubles as the nick, which is why a
// test can look for "s-1" in a row's name label. The gift is dated 100 seconds before kNow, at
// 999900, well inside the day-long gift window, so a pending one reads as expiring today.
std::string hint(const std::string& sender, const char* status) {
    return R"({"senderId": ")" + sender + R"(", "giftStatus": ")" + status + R"(", "receivedTime": )" +
           std::to_string(kNow - 100) + R"(, "senderProfile": "{\"nick\": \")" + sender + R"(\"}"})";
}

std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
}  // namespace

class UnopenedGiftsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Both handlers are shared by the whole process and write into this fixture's list. They
        // go in after the base set-up, so only what the test itself loads is recorded. Reports
        // about text keys are skipped, as a text without a translation is not a file that failed
        // to load.
        FileUtils::shared().setMissingListener([this](std::string_view kind, std::string_view name) {
            if (kind != "text key") missing.push_back(std::string(kind) + " " + std::string(name));
        });
        MessageBox::setPresenter([this](std::string_view title, std::string_view message) {
            missing.push_back(std::string(title) + " " + std::string(message));
        });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must be gone before it is destroyed. They are
        // dropped ahead of the base tear-down, which still runs frames and empties the scene.
        FileUtils::shared().setMissingListener({});
        MessageBox::setPresenter({});
        SocialTest::TearDown();
    }
    /// A player with these received and sent hint gifts, and a gift window of a day.
    void signIn(const std::string& received, const std::string& sent = "") {
        // Replaces the whole player, so call it before creating a popup. Both arguments are
        // spliced between square brackets: pass gift objects separated by commas, without brackets
        // of their own, and an empty string for an empty list.
        model_test::SyncBuilder builder;
        builder.user("u-1");
        builder.other->setText("1440", "timeTillNextGift");
        // The gifts are stored as JSON text under giftJson, not as nested dictionaries, in the
        // same form as the server's receiverUpdatedGiftJson.
        builder.other->dictForKey("userProfile")
            ->setText(R"({"00-HINT": {"received": [)" + received + R"(], "sent": [)" + sent + "]}}", "giftJson");
        GameManager::sharedManager()->setData(builder.build().get());
    }
    // Puts the popup on the scene and lets its first requests and frames run. The returned Ref
    // keeps the popup alive after it leaves the scene, so tests can still question a closed one.
    template <class T>
    Ref<T> show(Ref<T> popup) {
        // An ASSERT needs a function returning void, so this only records the failure; callers
        // assert on the result themselves before using it.
        EXPECT_TRUE(popup);
        if (popup) scene->addChild(popup, 10);
        settle();
        return popup;
    }
    // The uid is also the first name. These ids are the social network's, not the game's: "f-2" is
    // the one that a sent gift's receiverProfile can name.
    static Ref<Array> friends() {
        auto list = Array::create();
        for (const char* id : {"f-1", "f-2", "f-3"})
            list->addObject(model_test::dict({{"uid", id}, {"first_name", id}}));
        return list;
    }
    // Goes through a real touch at the item's centre, so an item that is covered or disabled does
    // not react as it would to a direct call. It also settles, which means any request the press
    // starts has been answered on return. A failed ASSERT leaves only this helper, and the test
    // carries on.
    void press(MenuItem* item) {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        tap(centreOf(item));
        settle();
    }
    void closeAlerts() {
        // Walks a copy of the child list, because closing an alert can change the scene's own list
        // during the loop. The copied Refs also keep each node alive until the loop is done.
        for (const Ref<Node>& child : std::vector<Ref<Node>>(scene->getChildren()))
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get())) alert->forceClose(nullptr);
        settle();
    }
    // Null when the popup has built no table or the row holds no GiftCell. Rows count from zero in
    // the order shown.
    GiftCell* cell(GiftPopup* popup, int row) {
        return popup->getTable() ? dynamic_cast<GiftCell*>(popup->getTable()->cellAtIndex(row)) : nullptr;
    }

    // Holds "kind name" for a missing resource and "title message" for a message box, in order of
    // arrival.
    std::vector<std::string> missing;
};

TEST_F(UnopenedGiftsTest, TheReceivedTabAcceptsTheTickedPendingHintsAndShowsTheReplysList) {
    signIn(hint("s-1", "00-PENDING") + "," + hint("s-2", "01-ACCEPTED") + "," + hint("s-3", "00-PENDING"));
    // The reply has to be in place before Accept is pressed, as the request is carried out during
    // the tap. Its gift list is JSON text inside JSON, with a single accepted gift where the
    // player had three.
    server.reply("/updateGiftsStatus", R"({"coinCount": 9, "coinGenTs": 1000000,
        "receiverUpdatedGiftJson": "{\"00-HINT\": {\"received\": [{\"senderId\": \"s-1\", \"giftStatus\": \"01-ACCEPTED\"}]}}"})");
    auto popup = show(GiftPopup::getGiftPopupFromUIFile("Received"));
    ASSERT_TRUE(popup);
    // The streamed part is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(popup->getTab(), GiftPopup::kReceived);
    EXPECT_EQ(popup->getHeading()->getString(), text("your_friends_helped_you"));
    ASSERT_TRUE(popup->getRows());
    ASSERT_EQ(popup->getRows()->count(), 3u) << "pending gifts first, then the accepted one";
    // The gifts were given as pending, accepted, pending; with the pending ones moved up, "s-2"
    // goes from the middle to row 2.
    GiftCell* accepted = cell(popup, 2);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->getDescription()->getString(), text("accepted"));
    EXPECT_FALSE(accepted->getCheckBox()->isVisible());
    GiftCell* pending = cell(popup, 0);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->getName()->getString(), "s-1");
    EXPECT_EQ(pending->getDescription()->getString(), text("expires_today"));

    press(pending->getCheckBox());
    EXPECT_TRUE(popup->isRowChecked(0));
    EXPECT_TRUE(pending->getSelectedBackground()->isVisible());
    press(pending->getCheckBox());
    EXPECT_FALSE(popup->isRowChecked(0)) << "a second tap unticks";
    // Starts from no ticks, since the second tap cleared row 0, so the request below comes from
    // the check-all button alone.
    press(popup->getButton(GiftPopup::kCheckAllTag));
    EXPECT_TRUE(popup->isAllChecked());
    press(popup->getButton(GiftPopup::kAcceptTag));

    const auto bodies = posted("/updateGiftsStatus");
    // Both pending gifts travel in one request.
    ASSERT_EQ(bodies.size(), 1u);
    Json::Value senders;
    Json::Reader().parse(bodies[0]["sendersJson"].asString(), senders);
    EXPECT_TRUE(bodies[0]["sendersJson"].asString().ends_with("}\n")) << "as the JSON text writer writes it";
    // The list holds one small object per gift, with the sender's id as its key and the new status
    // as its value. Of three rows, "s-1" and "s-3" are sent.
    ASSERT_EQ(senders["00-HINT"].size(), 2u) << "the accepted gift is not sent again";
    EXPECT_EQ(senders["00-HINT"][1]["s-3"].asString(), "01-ACCEPTED");
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 9u);
    ASSERT_TRUE(popup->getRows());
    EXPECT_EQ(popup->getRows()->count(), 1u) << "the reply's list replaced the player's";
    EXPECT_FALSE(popup->isAllChecked());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{text("received_gifts_successfully")});
    EXPECT_FALSE(BlockingLayer::current());
}

TEST_F(UnopenedGiftsTest, TheSentTabSendsAHintOnlyToTickedFriendsNotYetHelped) {
    // The receiver has the game id "u-7", which matches no friend's uid. The link is the
    // facebookId inside receiverProfile, so the friend "f-2", in row 1, counts as already helped.
    signIn("", R"({"receiverId": "u-7", "receiverProfile": "{\"facebookId\": \"f-2\"}"})");
    auto popup = show(GiftPopup::getGiftPopupFromUIFile("Sent"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getTab(), GiftPopup::kSent);
    EXPECT_FALSE(popup->getRows()) << "the friends are still on their way";
    EXPECT_FALSE(popup->getButton(GiftPopup::kAcceptTag)->isVisible());
    // The test plays the part of the social network's answer; until this call the popup has no
    // rows to show.
    popup->fbFriendsListSuccess(friends());
    ASSERT_TRUE(popup->getRows());
    GiftCell* helped = cell(popup, 1);
    ASSERT_TRUE(helped);
    EXPECT_EQ(helped->getDescription()->getString(), text("gift_sent"));
    EXPECT_EQ(cell(popup, 0)->getDescription()->getString(), "");

    server.reply("/sendGift", R"({"updatedSentList": [{"receiverId": "f-1"}]})");
    press(popup->getButton(GiftPopup::kCheckAllTag));
    press(popup->getButton(GiftPopup::kSendTag));
    const auto bodies = posted("/sendGift");
    ASSERT_EQ(bodies.size(), 1u);
    // All three friends were ticked, but "f-2" already has a gift, so only the first and third ids
    // go out. The trailing newline belongs to the expected text.
    EXPECT_EQ(bodies[0]["receiverIdsJson"].asString(), R"(["f-1","f-3"])"
                                                       "\n");
    EXPECT_EQ(bodies[0]["giftId"].asString(), "00-HINT");
    // The player began with one sent gift, to "u-7", and the reply lists one, to "f-1". A count of
    // 1 and not 2 shows that the reply's list takes the place of the old one.
    EXPECT_EQ(GameManager::sharedManager()->getUser()->getAllSentHintGifts()->count(), 1u);
    EXPECT_FALSE(popup->isRowChecked(0)) << "the ticks go after a send";
    EXPECT_EQ(alertTexts(), std::vector<std::string>{text("gift_sent_successfully")});

    // Clears the success alert, so that the alert found after the next send is the one that send
    // caused.
    closeAlerts();
    // A body with an errors list counts as a failed send. The earlier ticks are gone, so this time
    // only row 2 is ticked, and it has to stay ticked for another try.
    server.reply("/sendGift", R"({"errors": [[500, {"message": "no"}]]})");
    press(cell(popup, 2)->getCheckBox());
    press(popup->getButton(GiftPopup::kSendTag));
    EXPECT_EQ(alertTexts().back(), text("server_error_try_again_later"));
    EXPECT_TRUE(popup->isRowChecked(2)) << "a failed send keeps the ticks";
}

TEST_F(UnopenedGiftsTest, NoRowsBuildNoTableAndTouchesAndTabsStillWork) {
    signIn("");
    auto popup = show(GiftPopup::getGiftPopupFromUIFile("Received"));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->getRows());
    EXPECT_FALSE(popup->getTable());
    EXPECT_FALSE(popup->getButton(GiftPopup::kCheckAllTag)->isEnabled());
    EXPECT_EQ(emptyNote(popup.get()), text("no_gifts_received"));
    // No table exists at this point, so the touch handling has to get by without one.
    tap({320, 500});
    settle();
    popup->fbFriendsListSuccess(friends());
    EXPECT_FALSE(popup->getRows()) << "friends that arrive on the received tab are not shown";
    // Unlike a friends list, a failed friends request is reported on this tab too.
    popup->fbFriendRequestFailed();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{text("server_unreachable_try_again_later")});
    closeAlerts();
    // The alert is closed first, so that going back acts on the popup itself.
    back();
    settle();
    EXPECT_FALSE(popup->getParent());
}

TEST_F(UnopenedGiftsTest, TheListScrollsOnlyUnderATouchThatBeganInsideIt) {
    signIn("");
    auto popup = show(GiftPopup::getGiftPopupFromUIFile("Sent"));
    ASSERT_TRUE(popup);
    // Twelve rows give the list more content than its box shows, so that a drag has something to
    // scroll.
    auto many = Array::create();
    for (int i = 0; i < 12; ++i) {
        const std::string id = "f-" + std::to_string(i);
        many->addObject(model_test::dict({{"uid", id.c_str()}, {"first_name", id.c_str()}}));
    }
    popup->fbFriendsListSuccess(many);
    settle();
    TableView* table = popup->getTable();
    ASSERT_TRUE(table);
    const Vec2 start = table->getContentOffset();

    // The outside drag comes first and must leave the offset exactly as it was; the same starting
    // value then serves for the second comparison.
    Ref<Touch> outside = down(centreOf(popup->getHeading()));
    drag(outside, centreOf(popup->getHeading()) + Vec2{0, 200});
    up(outside);
    settle();
    EXPECT_EQ(table->getContentOffset().y, start.y) << "a drag that began on the heading leaves the list alone";

    Ref<Touch> inside = down(centreOf(table));
    drag(inside, centreOf(table) + Vec2{0, 200});
    up(inside);
    settle();
    EXPECT_NE(table->getContentOffset().y, start.y);
}

TEST_F(UnopenedGiftsTest, TheSuggestionChecksTheAccountAndInvitesAfterAskingWhenFriendsLastPlayed) {
    signIn(hint("s-1", "00-PENDING"));
    auto popup = show(GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Received"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(popup->getHeading()->getString(), text("your_friends_need_help"));
    ASSERT_TRUE(popup->getRows());

    // The friends tab: a player without a social account is accepted as it is, and the friends show.
    popup->completedAnimationSequenceNamed("Sent");
    ASSERT_TRUE(popup->getButton(GiftStartUpPopup::kInviteTag));
    EXPECT_TRUE(popup->getButton(GiftStartUpPopup::kInviteTag)->isVisible());
    popup->fbFriendsListSuccess(friends());
    settle();
    ASSERT_TRUE(popup->getRows());
    EXPECT_EQ(popup->getRows()->count(), 3u);

    // The times are asked for; the player closes the popup before they come.
    server.reply("/gameuserinfo", R"({"f-1": 999000})");
    // With synchronous requests the reply would arrive within the tap. Turning that off leaves
    // time to remove the popup while the request is under way. For the same reason the button is
    // tapped directly: press would settle and let the reply in.
    HttpClient::shared().setSynchronous(false);
    tap(centreOf(popup->getButton(GiftStartUpPopup::kInviteTag)));
    EXPECT_TRUE(BlockingLayer::current());
    // Only the scene lets go of the popup here; the test's Ref still holds it while the reply is
    // handled.
    popup->removeFromParentAndCleanup(true);
    settle();
    const auto asked = posted("/gameuserinfo");
    ASSERT_EQ(asked.size(), 1u);
    // One criterion for each of the three friends shown, although the reply knows the time of
    // "f-1" alone.
    EXPECT_EQ(asked[0]["criteriaList"].size(), 3u);
    EXPECT_EQ(asked[0]["queryBy"].asString(), "facebookId");
    EXPECT_FALSE(BlockingLayer::current()) << "the blocker came down with the reply";
    EXPECT_TRUE(alertTexts().empty()) << "and nothing opened";
    EXPECT_TRUE(GameManager::sharedManager()->isFriendsLastConnectTimeAvailable()) << "but the times are kept";
}

TEST_F(UnopenedGiftsTest, TheSuggestionsReceivedTabGivesTheInvitesRowToItsList) {
    signIn(hint("s-1", "00-PENDING"));
    auto popup = show(GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Received"));
    ASSERT_TRUE(popup);
    MenuItemImage* invite = popup->getButton(GiftStartUpPopup::kInviteTag);
    MenuItemImage* checkAll = popup->getButton(GiftPopup::kCheckAllTag);
    ASSERT_TRUE(invite && checkAll && popup->getTable());
    // The list's box on screen: its bottom and its top.
    const auto list = [&] {
        // The table is fetched again on each call, because a change of tab can replace it, and a
        // pointer kept from the first tab could be stale.
        const Node* table = popup->getTable();
        return std::pair{table->convertToWorldSpace({0, 0}).y,
                         table->convertToWorldSpace({0, table->getContentSize().height}).y};
    };
    EXPECT_FALSE(invite->isVisible());
    EXPECT_EQ(checkAll->getPositionY(), invite->getPositionY()) << "the buttons drop into the invite's row";
    const auto received = list();

    // Reporting the end of the "Sent" sequence switches the tab directly, without waiting for an
    // animation to play.
    popup->completedAnimationSequenceNamed("Sent");
    popup->fbFriendsListSuccess(friends());
    settle();
    ASSERT_TRUE(popup->getTable());
    const auto sent = list();
    // On the received tab this difference was zero. If it is now 80, the list's bottom must also
    // sit 80 higher than before, with its top unmoved.
    const float rise = checkAll->getPositionY() - invite->getPositionY();
    EXPECT_GT(rise, 0) << "the friends tab has its invite under the buttons";
    EXPECT_EQ(sent.second, received.second) << "the list keeps its top";
    EXPECT_EQ(sent.first - received.first, rise) << "and is longer by the invite's row on the received tab";

    // Returning to the first tab must undo the shift completely, so repeated switching does not
    // let the buttons drift.
    popup->completedAnimationSequenceNamed("Received");
    EXPECT_EQ(checkAll->getPositionY(), invite->getPositionY());
}

TEST_F(UnopenedGiftsTest, TheChatsDateRowsShowTheTimeAndTypingRowsTheirSide) {
    auto header = BubbleHeaderTableViewCell::create();
    header->setContentSize({640, BubbleHeaderTableViewCell::kHeight});
    std::tm date{};
    // tm_year counts from 1900 and tm_mon from zero, so 126 and 11 stand for December 2026. The
    // one-digit day, hour, minute and second check the padding with zeros.
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 9;
    date.tm_hour = 7;
    date.tm_min = 5;
    date.tm_sec = 3;
    header->setDate(date);
    EXPECT_EQ(header->getLabel()->getString(), "2026-12-09 07:05:03");
    EXPECT_EQ(header->getLabel()->getColor(), BubbleHeaderTableViewCell::kColour);

    auto typing = BubbleTypingTableViewCell::create();
    typing->setContentSize({640, BubbleTypingTableViewCell::kHeight});
    // One cell goes through all the cases in this order, so each change must remove the previous
    // picture, and the last must leave the cell empty. The cell is 640 wide, which makes 320 the
    // middle that separates the two sides.
    const struct {
        BubbleTypingType type;
        const char* picture;
        bool right;
    } cases[] = {{BubbleTypingTypeMe, "typingMine.png", true},
                 {BubbleTypingTypeSomebody, "typingSomeone.png", false},
                 {BubbleTypingTypeNobody, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        typing->setTypingType(c.type);
        Sprite* dots = typing->getTypingImage();
        ASSERT_EQ(dots != nullptr, c.picture != nullptr);
        EXPECT_EQ(typing->getChildren().size(), c.picture ? 1u : 0u) << "the old dots went";
        if (!dots) continue;
        // Looks for the picture's name anywhere in the texture's name, which may also carry a
        // folder.
        EXPECT_NE(dots->getTexture()->name().find(c.picture), std::string::npos);
        EXPECT_EQ(dots->getPositionX() > 320, c.right);
    }
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// The avatar choice: one retry question at a time when the avatar store cannot be loaded, and the balance that a
// purchase reply leaves.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/hub/MainMenuFixture.h"
#include "account/ProfilePicCell.h"
#include "account/ProfilePicSelectionPopup.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "kit/BinaryOptionPopup.h"
#include "model/GameState.h"
#include "net/Server.h"
#include "store/VItem.h"
#include "tests/support/LoopbackServer.h"

namespace {

class ProfilePicSelectionPopupTest : public MainMenuFixture {
protected:
    /// The retry questions on the running scene that are not on their way out.
    static std::vector<BinaryOptionPopup*> openQuestions() {
        // The popup puts its question on the running scene and not under itself, so the scene's
        // children are searched.
        std::vector<BinaryOptionPopup*> open;
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* question = dynamic_cast<BinaryOptionPopup*>(child.get()); question && !question->isClosing())
                open.push_back(question);
        return open;
    }
};

TEST_F(ProfilePicSelectionPopupTest, TheRetryQuestionIsNeverStackedAndClosesOnRetry) {
    auto popup = ProfilePicSelectionPopup::getProfilePicSelectionPopupFromUIFile(nullptr, 1);
    ASSERT_TRUE(popup);
    eng::Director::shared().getRunningScene()->addChild(popup);
    // The failure is reported by hand, twice in a row, as if two downloads had failed before the
    // player answered.
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    ASSERT_EQ(openQuestions().size(), 1u) << "a second failure asks nothing more";
    eng::MenuItemImage* retry = openQuestions().front()->getButton(1);
    ASSERT_TRUE(retry);
    retry->activate();
    // No frame runs after the press, so the question must already count as closing when activate()
    // returns.
    EXPECT_EQ(openQuestions().size(), 0u) << "the retry closes its question";
    // The retry must also lift the bar on a second question; otherwise this failure would pass
    // without one.
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    EXPECT_EQ(openQuestions().size(), 1u) << "a retry that fails again asks anew";
}

// The balance is unsigned in the game, so a reply of -5 taken as it is would become 4294967291 in
// 32 bits; it has to end as 0.
TEST_F(ProfilePicSelectionPopupTest, APurchaseReplyNeverTurnsABalanceBelowZeroIntoAHugeOne) {
    sync(0, 0, 0, "3");
    test_support::LoopbackServer server;
    Server::sharedServer()->setServerBaseURL(server.address());
    auto popup = ProfilePicSelectionPopup::getProfilePicSelectionPopupFromUIFile(nullptr, 1);
    ASSERT_TRUE(popup);
    eng::Director::shared().getRunningScene()->addChild(popup);
    // The avatar costs nothing, so the balance checked below comes from the reply's coinCount
    // alone.
    const eng::Ref<VItem> avatar = VItem::create(model_test::dict({{"id", "av-free"}, {"price", "0"}}));
    // The 7 comes first so that the second case starts from a balance above zero: ending at 0 then
    // shows that the reply was applied and not ignored.
    const struct {
        const char* coins;
        unsigned expected;
    } cases[] = {{"7", 7}, {"-5", 0}};
    for (const auto& c : cases) {
        server.reply("/purchaseAvatar", std::string(R"({"coinCount": )") + c.coins + R"(, "coinGenTs": 1000000})");
        auto cell = ProfilePicCell::getProfilePicCellFromUIFile(popup, avatar, false);
        ASSERT_TRUE(cell);
        popup->cellTouched(cell);
        // The reply is handled on the main thread, so the request has to finish before the queue
        // is drained.
        eng::HttpClient::shared().waitForIdle();
        eng::drainMainThreadQueue();
        EXPECT_EQ(manager().getGameState()->getCoins(), c.expected) << c.coins;
    }
    // Server is shared by the whole process, and this address ends with the test.
    Server::sharedServer()->setServerBaseURL({});
}

}  // namespace

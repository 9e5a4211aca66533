/*
 * Covers replies to invitations and to the friend limit check, first as plain parsing and then
 * through the handlers that inform Java and the game state. The parsing tests need no fixture,
 * since the read functions take the reply as arguments and return a value. The handler tests use
 * the recording bridge, and the last one also fills the shared GameManager, which it has to purge
 * again.
 */
#include "bridges/FBNativeBridgeManager.h"

#include <cmath>

#include "BridgeFixture.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpResponse.h"
#include "model/GameManager.h"
#include "model/GameState.h"

namespace {
using FBNativeBridgeManagerTest = BridgeTest;
using Reward = FBNativeBridgeManager::InviteReward;
}  // namespace

// Each row is read against an old balance of 40, so the reward is the new balance less 40. A reply
// of "50" gives 10 coins and the congratulation, while 40 gives the plain message. An empty body
// or an empty object counts as success, but text that is not JSON, a list, or an error entry does
// not.
TEST(FBNativeBridgeManagerReplies, InviteRepliesMeanWhatTheySay) {
    struct Case {
        const char* name;
        bool received;
        const char* body;
        bool success;
        const char* message;
        // Empty when the reply held no usable balance, which is not the same as a balance of 0.
        std::optional<long long> coins;
    };
    const char* unreachable = "server_unreachable_try_again_later";
    const char* sent = "Invitation(s) has been sent to your friend";
    const Case cases[] = {
        {"no reply", false, "", false, unreachable, {}},
        {"empty reply", true, "", true, "An invitation has been sent to your friend", {}},
        {"empty object", true, "{}", true, "An invitation has been sent to your friend", {}},
        {"garbled reply", true, "<html>502</html>", false, unreachable, {}},
        {"a list", true, "[1]", false, unreachable, {}},
        {"errors", true, R"({"errors":[[5,{"message":"no"}]]})", false, unreachable, {}},
        {"nothing earned", true, R"({"coinCount":40,"coinGenTs":12.5})", true, sent, 40},
        {"ten earned", true, R"({"coinCount":"50"})", true,
         "Congrats you have got 10 coins to invite friend(s). Invite more friends to earn more coins", 50},
        {"no balance", true, R"({"success":true})", true, sent, {}},
        {"a balance that is no count", true, R"({"coinCount":"lots"})", true, sent, {}},
    };
    for (const Case& c : cases) {
        const Reward reward = FBNativeBridgeManager::readInviteReply(c.received, c.body, 40);
        EXPECT_EQ(reward.success, c.success) << c.name;
        EXPECT_EQ(reward.message, c.message) << c.name;
        // Of these messages just the unreachable one is a key to be translated, and the others are
        // finished text. The flag has to tell them apart.
        EXPECT_EQ(reward.localised, std::string(c.message) == unreachable) << c.name;
        EXPECT_EQ(reward.coinCount, c.coins) << c.name;
    }
    // A balance without its clock leaves the clock's start alone rather than setting it to 0.
    EXPECT_EQ(FBNativeBridgeManager::readInviteReply(true, R"({"coinCount":40,"coinGenTs":12.5})", 40).coinGenTs, 12.5);
    EXPECT_EQ(FBNativeBridgeManager::readInviteReply(true, R"({"coinCount":"50"})", 40).coinGenTs, std::nullopt);
    const Reward withList =
        FBNativeBridgeManager::readInviteReply(true, R"({"coinCount":40,"updatedInvitedFbList":["1","2"]})", 40);
    ASSERT_TRUE(eng::cast<eng::Array>(withList.invitedList.get()));
    EXPECT_EQ(eng::cast<eng::Array>(withList.invitedList.get())->count(), 2u) << "the list is kept with no reward";
}

// Three outcomes: no value without a reply, true for an explicit success, and false for the rest.
// The mere presence of "errors" turns a success into false, even when the list is empty.
TEST(FBNativeBridgeManagerReplies, FriendLimitReplies) {
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(false, ""), std::nullopt);
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(true, R"({"success":true})"), true);
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(true, R"({"success":false})"), false);
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(true, R"({"success":true,"errors":[]})"), false);
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(true, "{}"), false);
    EXPECT_EQ(FBNativeBridgeManager::readFriendLimitReply(true, "garbage"), false);
}

TEST_F(FBNativeBridgeManagerTest, JavaHearsEveryAnswerEvenWithoutAReply) {
    FBNativeBridgeManager* bridge = FBNativeBridgeManager::sharedInstance();
    // Null client and null response stand for a request that brought nothing back. Java must still
    // be called, since it would otherwise go on waiting for an answer.
    bridge->onFriendLimitReply(nullptr, nullptr);
    bridge->onInviteRewardReply(nullptr, nullptr);
    ASSERT_EQ(java->methods(), (std::vector<std::string>{"friendLimitValidityFailed", "fbFriendRewarded"}));
    EXPECT_EQ(java->calls[1].signature, "(Ljava/lang/String;Z)V");
    EXPECT_EQ(std::get<bool>(java->calls[1].args[1]), false);
}

// The player starts with 10 coins of at most 15, and the clock began 100 seconds ago with a
// coinGenTime of 300, so no coin is due yet. A reply of 12 coins without coinGenTs must then give
// exactly 12 and leave the clock as it was.
TEST_F(FBNativeBridgeManagerTest, ABalanceWithoutItsClockKeepsTheClocksStart) {
    // Whole seconds, so that both times survive being written as integers and stay exactly 100
    // apart.
    const double now = std::floor(eng::clock().wallTime());
    auto other = eng::Dictionary::create();
    other->setText(std::to_string(static_cast<long long>(now)), "server-time");
    other->setText(std::to_string(static_cast<long long>(now) - 100), "coin-gen-time");
    other->setText("10", "coin-count");
    other->setText("15", "maxCoins");
    other->setText("300", "coinGenTime");
    auto sync = eng::Dictionary::create();
    sync->setObject(other, "other-data");
    GameManager::sharedManager()->setData(sync.get());
    GameState* state = GameManager::sharedManager()->getGameState();
    ASSERT_TRUE(state);
    // Read back from the state rather than worked out here, so the later comparison shows just
    // what the reply changed.
    const double clockStart = state->getLastCoinGeneratedTime();

    auto request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    FBNativeBridgeManager::sharedInstance()->onInviteRewardReply(
        nullptr, eng::HttpResponse::create(request, true, 200, R"({"coinCount":12})").get());
    EXPECT_EQ(state->getLastCoinGeneratedTime(), clockStart);
    EXPECT_EQ(state->getCoins(), 12u) << "a clock started at 0 would have filled the balance";
    // The manager is shared by the whole process, and its player data would otherwise reach later
    // tests.
    GameManager::purgeSharedManager();
}

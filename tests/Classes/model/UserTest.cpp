/*
 * Checks how User fills in absent or unreadable profile values, and how the gift window limits
 * what counts as pending. Most tests call User::create directly; the gift test goes through the
 * manager, because the window length arrives with the sync settings.
 */
#include "ModelFixture.h"

using namespace model_test;

namespace {
class UserTest : public ModelFixture {};

TEST_F(UserTest, MissingFlagsReadAsTrueAndNoGenderAsMale) {
    auto user = User::create(dict({{"id", "u1"}, {"email", ""}}));
    EXPECT_TRUE(user->getTutorialCompleted());
    EXPECT_TRUE(user->getShowCountryFlag());
    EXPECT_TRUE(user->getUseFBPic());
    EXPECT_TRUE(user->isUserMale());
    EXPECT_FALSE(user->isRegisteredWithEmail());
    EXPECT_TRUE(user->getCustomProperties()->empty());
}

TEST_F(UserTest, EmbeddedJsonThatIsNoObjectCountsAsMissing) {
    // These cover valid JSON of other types, JSON that is cut off, empty text and null. None may
    // fail the whole profile.
    for (const char* text : {"[1,2]", "\"text\"", "5", "{\"isMaleAvatar\":", "", "null"}) {
        SCOPED_TRACE(text);
        auto user = User::create(dict({{"customProperties", text}, {"giftJson", text}}));
        // The two getters differ: custom properties come back as an empty dictionary, hint gifts
        // as null.
        ASSERT_NE(user->getCustomProperties(), nullptr);
        EXPECT_TRUE(user->getCustomProperties()->empty());
        EXPECT_TRUE(user->getMaleAvatar());
        EXPECT_EQ(user->getHintGifts(), nullptr);
        EXPECT_EQ(user->getPendingGiftsCount(), 0);
    }
    auto user = User::create(dict({{"customProperties", "{\"isMaleAvatar\":false}"}}));
    EXPECT_FALSE(user->getMaleAvatar());
}

TEST_F(UserTest, PendingGiftsAndRequestsFollowTheGiftWindow) {
    const long long now = 1000000;
    // Pieces passed through fmt::format double their braces to get single ones, while the plain
    // pieces do not.
    const std::string gifts = "{\"00-HINT\":{\"received\":[" +
                              fmt::format("{{\"giftStatus\":\"00-PENDING\",\"receivedTime\":{}}},", now - 3599) +
                              fmt::format("{{\"giftStatus\":\"00-PENDING\",\"receivedTime\":{}}},", now - 3600) +
                              "{\"giftStatus\":\"01-ACCEPTED\",\"receivedTime\":1}]}," +
                              fmt::format("\"01-COIN\":{{\"sentCoinRequests\":{{\"f1\":{}}}}}}}", now - 600);
    auto other = SyncBuilder{}.other;
    // The setting is in minutes: 60 gives a window of 3600 seconds. A gift 3599 seconds old is
    // still pending, and one exactly 3600 seconds old is not.
    other->setText("60", "timeTillNextGift");
    other->setObject(dict({{"id", "me"}, {"giftJson", gifts}}), "userProfile");
    auto sync = eng::Dictionary::create();
    sync->setObject(other, "other-data");
    manager().setData(sync);

    const User* user = manager().getUser();
    EXPECT_EQ(user->getPendingGiftsCount(), 1);
    EXPECT_EQ(user->getAllHintGiftsOfStatus("00-PENDING")->count(), 1u);
    // The accepted gift is counted although it is far older than the window, so age matters only
    // for pending ones.
    EXPECT_EQ(user->getAllHintGiftsOfStatus("01-ACCEPTED")->count(), 1u);
    // The value is the number of seconds until this friend can be asked again: the request was
    // made 600 seconds ago, so 3600 - 600 = 3000 are left.
    EXPECT_EQ(user->getNonRequestableFriends()->text("f1"), "3000");
    EXPECT_EQ(user->getRequestedGiftsCount(), 0);
}
}  // namespace

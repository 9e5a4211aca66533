#include "PhoneFixture.h"

using desktop::Service;

TEST_F(PhoneTest, TheBillingSheetBuysForNothingOrCancels) {
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("coins.small"));
    ids->addObject(eng::String::create("coins.large"));
    InAppManager::sharedInAppManager()->verifyItems(ids);
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"products ok 2"});

    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    ASSERT_TRUE(phone->sheet());
    EXPECT_NE(phone->sheet()->message().find("no money"), std::string::npos);
    tap("Cancel");
    EXPECT_EQ(phone->sheet(), nullptr);
    frame();
    EXPECT_EQ(heard.back(), "not bought coins.small: Payment Cancelled");

    InAppManager::sharedInAppManager()->purchase("coins.large", screen);
    frame();
    tap("Buy");
    frame();
    EXPECT_EQ(heard.back(), "bought coins.large");
}

TEST_F(PhoneTest, FailingBillingAnswersEveryCallWithAFailure) {
    phone->setFailing(Service::Billing, true);
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("coins.small"));
    InAppManager::sharedInAppManager()->verifyItems(ids);
    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"products failed 0", "not bought coins.small: Billing is not available"}));
    EXPECT_EQ(phone->sheet(), nullptr);
}

TEST_F(PhoneTest, TheBackKeyCancelsAPurchase) {
    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    EXPECT_TRUE(eng::Director::shared().keypadDispatcher().dispatchBack());
    frame();
    EXPECT_EQ(heard.back(), "not bought coins.small: Payment Cancelled");
}

TEST_F(PhoneTest, ASheetThatGivesWayToAnotherStillAnswers) {
    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    AdsHandler::showRewardedVideoAds();
    frame();
    ASSERT_TRUE(phone->sheet());
    EXPECT_TRUE(phone->sheet()->button("Close")) << "the video's sheet is up";
    frames(60 * 4);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "not bought coins.small: Payment Cancelled"), heard.end());
    EXPECT_EQ(heard.back(), "didDisappear");
    EXPECT_EQ(phone->sheet(), nullptr);
}

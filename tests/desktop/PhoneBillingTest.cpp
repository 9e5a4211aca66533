/*
 * Exercises the in-app purchase bridge against the billing of the desktop phone. A test makes its
 * request first and then steps frames, because sheets and answers come on a later frame; an open
 * purchase is settled by a tap, by the back key or by another sheet taking its place. The outcome
 * is read as text from the fixture's `heard` log, except for the catalogue's prices, which a local
 * delegate catches.
 */
#include "PhoneFixture.h"

using desktop::Service;

TEST_F(PhoneTest, TheBillingSheetShowsTheCataloguesPriceAndBuysForNothingOrCancels) {
    const char* res = std::getenv("DEXAMORA_RES");
    ASSERT_TRUE(res);
    // FileUtils is shared by the whole process, so the old root is kept and put back at the end of
    // the test.
    const std::string root = eng::FileUtils::shared().resourceRoot();
    eng::FileUtils::shared().setResourceRoot(res);
    struct Answer : Screen {
        eng::Ref<eng::Dictionary> products;
        void didReceiveProductsVerfication(bool, eng::Dictionary* answer, bool) override { products = answer; }
    };
    auto answer = eng::make<Answer>();
    // The fixture's Screen writes down only how many products came, so a delegate that keeps the
    // whole dictionary stands in for the price check; the screen is set again before the
    // purchases, which are read from `heard`.
    InAppManager::sharedInAppManager()->setDelegate(answer);
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("com.dexamora.coins.pouch"));
    ids->addObject(eng::String::create("com.dexamora.coins.mountain"));
    ids->addObject(eng::String::create("coins.unknown"));
    InAppManager::sharedInAppManager()->verifyItems(ids);
    frame();
    ASSERT_TRUE(answer->products);
    EXPECT_EQ(answer->products->count(), 2u) << "a product that the catalogue does not sell is left out";
    const auto price = [&](const char* id) {
        const eng::Dictionary* details = answer->products->dictForKey(id);
        // A product without details reads "none", so a missing one shows up as a plain text
        // mismatch and not as a null access.
        return details ? details->text("currency") + " " + details->text("price") : std::string("none");
    };
    EXPECT_EQ(price("com.dexamora.coins.pouch"), "USD 0.99");
    EXPECT_EQ(price("com.dexamora.coins.mountain"), "USD 14.99");
    InAppManager::sharedInAppManager()->setDelegate(screen);

    InAppManager::sharedInAppManager()->purchase("com.dexamora.coins.pouch", screen);
    frame();
    ASSERT_TRUE(phone->sheet());
    EXPECT_NE(phone->sheet()->message().find("USD 0.99"), std::string::npos) << phone->sheet()->message();
    EXPECT_NE(phone->sheet()->message().find("Nothing is charged"), std::string::npos);
    tap("Cancel");
    // The sheet goes within the tap itself, while the delegate is told on the next frame.
    EXPECT_EQ(phone->sheet(), nullptr);
    frame();
    EXPECT_EQ(heard.back(), "not bought com.dexamora.coins.pouch: Payment Cancelled");

    InAppManager::sharedInAppManager()->purchase("com.dexamora.coins.mountain", screen);
    frame();
    tap("Buy");
    frame();
    EXPECT_EQ(heard.back(), "bought com.dexamora.coins.mountain");
    eng::FileUtils::shared().setResourceRoot(root);
}

TEST_F(PhoneTest, FailingBillingAnswersEveryCallWithAFailure) {
    phone->setFailing(Service::Billing, true);
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("coins.small"));
    InAppManager::sharedInAppManager()->verifyItems(ids);
    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    // The lines stand in the order of the calls. The 0 is what Screen writes for a null product
    // list as well as for an empty one.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"products failed 0", "not bought coins.small: Billing is not available"}));
    EXPECT_EQ(phone->sheet(), nullptr);
}

TEST_F(PhoneTest, TheBackKeyCancelsAPurchase) {
    InAppManager::sharedInAppManager()->purchase("coins.small", screen);
    frame();
    // True means that something took the key, here the open purchase.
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
    // 240 frames of 1/60 s are 4 s on the manual clock, in which the video's sheet ends without a
    // tap.
    frames(60 * 4);
    // The cancelled purchase is searched for anywhere in the log, because the video's own lines
    // surround it.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "not bought coins.small: Payment Cancelled"), heard.end());
    EXPECT_EQ(heard.back(), "didDisappear");
    EXPECT_EQ(phone->sheet(), nullptr);
}

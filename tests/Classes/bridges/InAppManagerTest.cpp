/*
 * Follows a purchase from the request to Java, through its result, to the store screen that
 * listens. A paid purchase is also held in a file until it is credited, so it can outlive the
 * screen, the manager and a restart. The tests imitate a restart by purging the shared manager,
 * and often the user defaults too, so that the next access has to read from disk. Held purchases
 * reach a new delegate later, through the main thread queue.
 */
#include "bridges/InAppManager.h"

#include <filesystem>

#include "BridgeFixture.h"

namespace {
// Flattens each callback into one line of text, so a single comparison checks the order, the kind
// and the arguments.
struct CoinStore : eng::Object, InAppHandlerDelegate {
    std::vector<std::string> heard;
    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool) override {
        heard.push_back(std::string("products ") + (ok ? "ok " : "failed ") + (products ? "dict" : "null"));
    }
    void didCompletePurchase(const std::string& product, const std::string& transaction, const std::string& receipt,
                             const std::string& data) override {
        heard.push_back("bought " + product + "|" + transaction + "|" + receipt + "|" + data);
    }
    void didNotCompletePurchase(const std::string& product, const std::string& error) override {
        heard.push_back("not bought " + product + "|" + error);
    }
};

class InAppManagerTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Done after the base SetUp, so that the manager is next created with the new folder and
        // picks up no purchases held by an earlier test.
        InAppManager::purgeSharedManager();
    }
    void TearDown() override {
        // The manager is dropped while its folder still exists, because the base TearDown deletes
        // it.
        InAppManager::sharedInAppManager()->setDelegate(nullptr);
        InAppManager::purgeSharedManager();
        BridgeTest::TearDown();
    }
};
}  // namespace

// The flag is set by the request, survives a failure and is cleared by a completed purchase.
// Completion does not end the matter, though: the purchase has been reported to the store but
// stays held.
TEST_F(InAppManagerTest, APurchaseReachesTheStoreThatAskedAndFailuresKeepTheFlag) {
    InAppManager* inApp = InAppManager::sharedInAppManager();
    auto store = eng::make<CoinStore>();
    inApp->purchase("pack.1", store);
    ASSERT_EQ(java->methods(), std::vector<std::string>{"purchase"});
    EXPECT_TRUE(eng::UserDefault::shared().getBoolForKey(InAppManager::kPurchasingKey));

    inApp->didNotCompletePurchase("pack.1", "Payment Cancelled");
    EXPECT_TRUE(eng::UserDefault::shared().getBoolForKey(InAppManager::kPurchasingKey)) << "kept after a failure";
    inApp->didCompletePurchase("pack.1", "T", "R", "D");
    EXPECT_FALSE(eng::UserDefault::shared().getBoolForKey(InAppManager::kPurchasingKey));
    EXPECT_EQ(store->heard, (std::vector<std::string>{"not bought pack.1|Payment Cancelled", "bought pack.1|T|R|D"}));
    EXPECT_EQ(inApp->heldPurchaseCount(), 1u) << "held until the server has credited it";
}

TEST_F(InAppManagerTest, APaidPurchaseIsHeldAcrossRestartsUntilItsCreditIsConfirmed) {
    InAppManager* inApp = InAppManager::sharedInAppManager();
    {
        auto leaving = eng::make<CoinStore>();
        // The store is destroyed at the end of this block, so the results below arrive with nobody
        // listening and can only be held.
        inApp->setDelegate(leaving);
    }  // the store closed while the payment sheet was up
    inApp->didCompletePurchase("pack.2", "T2", "R2", "{\"a\":1}");
    inApp->didCompletePurchase("pack.3", "T3", "R3", "");
    // The same purchase reported again must not be held twice: three reports leave two entries.
    inApp->didCompletePurchase("pack.3", "T3", "R3", "");  // the billing service told twice
    EXPECT_EQ(inApp->heldPurchaseCount(), 2u);
    // An earlier version kept one among the settings.
    eng::UserDefault::shared().setStringForKey(InAppManager::kHeldKey, R"([["pack.4","T4","R4",""]])");
    // Written out now, because the purge below throws away the settings held in memory.
    eng::UserDefault::shared().flush();

    // A restart, even with a settings store that could not be read: the purchases are in their own file.
    InAppManager::purgeSharedManager();
    eng::UserDefault::purgeShared();
    inApp = InAppManager::sharedInAppManager();
    // The two held above plus pack.4 taken over from the settings.
    EXPECT_EQ(inApp->heldPurchaseCount(), 3u);
    // With the settings file gone, the count of 3 can come only from the purchases' own file,
    // which also proves that pack.4 was moved there.
    std::filesystem::remove(eng::FileUtils::shared().getWritablePath() + eng::UserDefault::kFileName);
    eng::UserDefault::purgeShared();
    InAppManager::purgeSharedManager();
    inApp = InAppManager::sharedInAppManager();
    EXPECT_EQ(inApp->heldPurchaseCount(), 3u);

    auto next = eng::make<CoinStore>();
    inApp->setDelegate(next);
    EXPECT_TRUE(next->heard.empty()) << "not while the store is being set up";
    eng::drainMainThreadQueue();
    // The oldest comes first, and the other two wait although they are held as well. The quotes in
    // its data show that the text survives being stored and read back.
    EXPECT_EQ(next->heard, (std::vector<std::string>{"bought pack.2|T2|R2|{\"a\":1}"})) << "one at a time";
    EXPECT_EQ(inApp->heldPurchaseCount(), 3u) << "nothing was credited yet: nobody is signed in";
    EXPECT_FALSE(inApp->creditPurchase("T2", nullptr)) << "a credit needs a player";
    EXPECT_FALSE(inApp->creditPurchase("unknown", nullptr));
}

// Moving must write the new file before removing the old entry. If that write fails, the old entry
// is the sole copy on disk, and removing it would lose a paid purchase.
TEST_F(InAppManagerTest, PurchasesKeptAmongTheSettingsLeaveThemOnlyOnceTheirFileIsWritten) {
    eng::UserDefault& defaults = eng::UserDefault::shared();
    defaults.setStringForKey(InAppManager::kHeldKey, R"([["pack.4","T4","R4",""]])");
    defaults.flush();

    eng::FileUtils::shared().failWriteNumber(1);  // the purchases' file
    // The purchase is in memory even though its file could not be written, so this start can still
    // work with it.
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 1u);
    eng::FileUtils::shared().failWriteNumber(0);
    // Makes the next access read the settings from disk, since the copy in memory would not show
    // what a restart finds.
    eng::UserDefault::purgeShared();
    EXPECT_NE(eng::UserDefault::shared().getStringForKey(InAppManager::kHeldKey), "") << "still the only copy";

    // The next start moves it again, and this time the old copy goes.
    InAppManager::purgeSharedManager();
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 1u);
    eng::UserDefault::purgeShared();
    EXPECT_EQ(eng::UserDefault::shared().getStringForKey(InAppManager::kHeldKey), "");
    InAppManager::purgeSharedManager();
    // The settings entry is gone by now, so a third start finds the purchase only if the second
    // one wrote the file.
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 1u) << "read from its file";
}

// A null list makes no call at all. The ids go out as "b", "a", an order that sorting would
// change.
TEST_F(InAppManagerTest, TheProductQueryPassesTheIdsInOrderAndAMissingMethodIsShown) {
    InAppManager* inApp = InAppManager::sharedInAppManager();
    inApp->verifyItems(nullptr);
    EXPECT_TRUE(java->calls.empty());
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("b"));
    ids->addObject(eng::String::create("a"));
    inApp->verifyItems(ids);
    ASSERT_EQ(java->calls.size(), 1u);
    // The method is looked up by this exact spelling, so both sides have to keep it.
    EXPECT_EQ(java->calls[0].method, "varifyProducts");
    EXPECT_EQ(std::get<eng::java::TextList>(java->calls[0].args[0]), (eng::java::TextList{"b", "a"}));

    java->missing = {"varifyProducts"};
    inApp->verifyItems(ids);
    EXPECT_TRUE(logged("Assert error: Classes/bridges/InAppManager.cpp function:verifyItems line:"));
}

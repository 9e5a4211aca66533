/*
 * Checks both directions of the ads bridge: events coming in are passed to whichever delegate is
 * set at that moment, and calls going out reach Java by method name and signature. The handler is
 * a shared object that outlives a test, so its delegate is cleared after each one. Outgoing calls
 * are read back from the recording bridge.
 */
#include "bridges/AdsHandler.h"

#include "BridgeFixture.h"

namespace {
struct Screen : eng::Object, AdsDelegate {
    std::vector<std::string> heard;
    void adWillAppear() override { heard.push_back("willAppear"); }
    void adDidSuccess() override { heard.push_back("success"); }
    void adDidFailed() override { heard.push_back("failed"); }
};

class AdsHandlerTest : public BridgeTest {
protected:
    // The delegate goes first, while the fixture's bridge and log are still in place.
    void TearDown() override {
        AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
        BridgeTest::TearDown();
    }
};
}  // namespace

TEST_F(AdsHandlerTest, EventsGoToTheCurrentDelegateOnly) {
    AdsHandler* ads = AdsHandler::sharedAdsHandler();
    ads->adDidSuccess();  // nobody listens: dropped
    auto first = eng::make<Screen>(), second = eng::make<Screen>();
    ads->setdelegate(first);
    ads->adWillAppear();
    ads->setdelegate(second);  // replaced while the video plays
    ads->adDidSuccess();
    EXPECT_EQ(first->heard, std::vector<std::string>{"willAppear"});
    EXPECT_EQ(second->heard, std::vector<std::string>{"success"});
    // This was the last reference, so the handler must notice that its delegate is gone: the next
    // event is dropped and getdelegate() gives null.
    second.reset();  // the screen left without clearing itself
    ads->adDidFailed();
    EXPECT_EQ(ads->getdelegate(), nullptr);
}

TEST_F(AdsHandlerTest, CallsFindTheirMethodsAndMissingOnesAnswerFalse) {
    java->answers["isVideoAdsAvailable"] = true;
    AdsHandler::parseAdsSetting(std::nullopt);
    EXPECT_TRUE(java->calls.empty()) << "no settings, no call";
    AdsHandler::showBannerAd(true, false);
    EXPECT_TRUE(AdsHandler::isVideoAdsAvailable());
    ASSERT_EQ(java->calls.size(), 2u);
    EXPECT_EQ(java->calls[0].method, "setBannerAdEnable");
    EXPECT_EQ(java->calls[0].signature, "(ZZ)V");

    // A method that is not found answers false, although true is still stored for it, and leaves a
    // log entry.
    java->missing = {"isVideoAdsAvailable"};
    EXPECT_FALSE(AdsHandler::isVideoAdsAvailable());
    EXPECT_TRUE(logged("Classes/bridges/AdsHandler.cpp"));
    EXPECT_TRUE(logged(": error to get methodInfo"));
}

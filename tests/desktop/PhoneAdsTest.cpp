/*
 * Plays rewarded videos on the simulated phone and compares the events the game hears, in order.
 * Time moves only when a test runs frames, so each test requests a video, steps through it and
 * then looks at the list of events.
 */
#include "PhoneFixture.h"

using desktop::Service;

TEST_F(PhoneTest, AWatchedVideoSendsItsEventsInOrderAroundOneBackground) {
    ASSERT_TRUE(AdsHandler::isVideoAdsAvailable());
    AdsHandler::showRewardedVideoAds();
    EXPECT_TRUE(heard.empty()) << "nothing in the frame of the request";
    EXPECT_EQ(phone->sheet(), nullptr);
    frame();
    ASSERT_TRUE(phone->sheet());
    EXPECT_TRUE(phone->sheet()->button("Close"));
    // At 60 frames a second this is four seconds, one more than the video needs.
    frames(60 * 4);  // the video lasts three seconds
    EXPECT_EQ(heard, (std::vector<std::string>{"willAppear", "background", "didAppear", "success", "foreground",
                                               "willDisappear", "didDisappear"}));
    EXPECT_EQ(phone->sheet(), nullptr);
}

TEST_F(PhoneTest, AVideoClosedEarlyEndsWithoutSuccess) {
    AdsHandler::showVideoAdsForFreePowerUps();
    frames(3);
    // Closing early still brings the game back to the foreground and sends both closing events,
    // but no "success".
    tap("Close");
    frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"willAppear", "background", "didAppear", "foreground", "willDisappear",
                                               "didDisappear"}));
}

TEST_F(PhoneTest, AFailedVideoSendsOnlyTheFailure) {
    phone->setFailing(Service::Ads, true);
    EXPECT_FALSE(AdsHandler::isVideoAdsAvailable());
    AdsHandler::showRewardedVideoAds();
    frames(60 * 4);
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(phone->sheet(), nullptr);
}

TEST_F(PhoneTest, TheVideoGoesOnWhileTheDirectorIsPausedInTheBackground) {
    // The game pauses its director on going to the background. If the video depended on the
    // director's clock it would never end, and the resume would never come.
    phone->setLifeCycle([] { eng::Director::shared().pause(); }, [] { eng::Director::shared().resume(); });
    AdsHandler::showRewardedVideoAds();
    frames(60 * 4);
    EXPECT_EQ(heard.back(), "didDisappear");
    EXPECT_FALSE(eng::Director::shared().isPaused());
}

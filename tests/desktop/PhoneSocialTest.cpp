#include "PhoneFixture.h"
#include "support/Utility.h"

using desktop::Service;

TEST_F(PhoneTest, LoggingInOrCancellingTheLocalNetwork) {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    EXPECT_FALSE(fb->isLoggedIn());
    EXPECT_EQ(fb->getFbid(), std::nullopt) << "no profile before logging in";
    fb->login();
    frame();
    tap("Cancel");
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"login failed"});

    fb->login();
    frame();
    tap("Log in");
    frame();
    EXPECT_EQ(heard.back(), "login");
    EXPECT_TRUE(fb->isLoggedIn());
    const auto id = fb->getFbid();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 15u);
    EXPECT_EQ(fb->getFullName(), "Local Player");

    fb->requestAppFriends();
    frame();
    EXPECT_EQ(heard.back(), "friends 5");

    phone->setFailing(Service::Social, true);
    fb->requestAppFriends();
    fb->login();
    frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"login failed", "login", "friends 5", "friends failed", "login failed"}));
}

TEST_F(PhoneTest, PostsNeedAFileAndALogin) {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    const std::string picture = dir.string() + "/captured-image.png";
    ASSERT_TRUE(eng::FileUtils::shared().writeFileAtomically(picture, "png"));
    fb->publishPhoto(picture);
    frame();
    EXPECT_EQ(heard.back(), "post failed") << "not logged in";
    fb->login();
    frame();
    tap("Log in");
    fb->publishPhoto(picture);
    fb->publishPhoto(dir.string() + "/none.png");
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"post failed", "login", "posted", "post failed"}));
    EXPECT_EQ(phone->postCount(), 1);
}

TEST_F(PhoneTest, TheGamesPageIsFollowedByAForegroundAndRemembersTheLike) {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    fb->login();
    frame();
    tap("Log in");
    frame();
    fb->openFBPage();
    frame();
    ASSERT_TRUE(phone->sheet());
    tap("Like");
    EXPECT_TRUE(phone->isPageLiked());
    tap("Back");
    frame();
    fb->requestPageLike();
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"login", "background", "foreground", "page liked"}));

    phone->setFailing(Service::Social, true);
    fb->requestPageLike();
    frame();
    EXPECT_EQ(heard.back(), "page failed");
}

TEST_F(PhoneTest, TheFriendPickerAsksTheServerAndLeavesTheDirectorRunning) {
    FacebookManager::sharedFacebookManager()->login();
    frame();
    tap("Log in");
    Utility::showFBFriendWindow(false, true);
    frame();
    ASSERT_TRUE(phone->sheet());
    EXPECT_FALSE(eng::Director::shared().isPaused());
    ASSERT_TRUE(phone->sheet()->button("Ada (computer)"));
    tap("Ada (computer)");
    EXPECT_EQ(phone->sheet()->message(), "Asking the game server...");
    // No game server is reachable here: the picker hears that the check failed, and says so.
    for (int i = 0; i < 600 && phone->sheet()->message() == "Asking the game server..."; ++i) {
        eng::HttpClient::shared().waitForIdle();
        frame();
    }
    EXPECT_EQ(phone->sheet()->message(), "The game server could not be reached. Try again.");
    tap("Close");
    EXPECT_EQ(phone->sheet(), nullptr);
}

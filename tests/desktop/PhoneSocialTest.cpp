/*
 * Plays the social network through the Facebook bridge: logging in, posting, the game's page,
 * friends, the leaderboard and the friend picker. Answers come on later frames through the
 * screen's `heard` lines, except for the leaderboard, which arrives as a notification. Tests that
 * need other people start a local server first, which also replaces the phone, and use settle() in
 * place of frame() so that its transfers can finish. The last test measures the log-in sheet's
 * labels in Arabic.
 */
#include "PhoneFixture.h"
#include "support/Utility.h"

using desktop::Service;

TEST_F(PhoneTest, LoggingInOrCancellingTheLocalNetwork) {
    ASSERT_NO_FATAL_FAILURE(startSocialServer());
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    EXPECT_FALSE(fb->isLoggedIn());
    EXPECT_EQ(fb->getFbid(), std::nullopt) << "no profile before logging in";
    fb->login();
    frame();
    tap("Cancel");
    frame();
    // Comparing the whole list also shows that nothing but this one line was told.
    EXPECT_EQ(heard, std::vector<std::string>{"login failed"});

    fb->login();
    frame();
    tap("Log in");
    frame();
    EXPECT_EQ(heard.back(), "login");
    EXPECT_TRUE(fb->isLoggedIn());
    const auto id = fb->getFbid();
    ASSERT_TRUE(id);
    // As long as kBobsSocialId, the id that the fixture stores for Bob.
    EXPECT_EQ(id->size(), 15u);
    EXPECT_EQ(fb->getFullName(), "Local Player");
    // Logged in, the network answers a later log-in at once, as a phone's does, with no sheet over the game.
    fb->login();
    frame();
    EXPECT_EQ(phone->sheet(), nullptr);
    EXPECT_EQ(heard.back(), "login");
    // The repeated "login" is taken out so that the full comparison at the end lists one line for
    // each remaining step.
    heard.pop_back();

    fb->requestAppFriends();
    settle();
    EXPECT_EQ(heard.back(), "friends 6") << "the other person on the server and its five computer players";

    phone->setFailing(Service::Social, true);
    fb->requestAppFriends();
    // The player is still logged in, and a moment ago that was enough for an answer at once; a
    // failing service turns even this log-in into a failure.
    fb->login();
    frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"login failed", "login", "friends 6", "friends failed", "login failed"}));
}

TEST_F(PhoneTest, PostsNeedAFileAndALogin) {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    const std::string picture = dir.string() + "/captured-image.png";
    ASSERT_TRUE(eng::FileUtils::shared().writeFileAtomically(picture, "png"));
    // The file exists, so only the missing log-in can make this post fail.
    fb->publishPhoto(picture);
    frame();
    EXPECT_EQ(heard.back(), "post failed") << "not logged in";
    fb->login();
    frame();
    tap("Log in");
    // Posting follows the tap with no frame between, so the log-in already counts here although
    // its "login" line is told later. The log still has "login" ahead of "posted".
    fb->publishPhoto(picture);
    fb->publishPhoto(dir.string() + "/none.png");
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"post failed", "login", "posted", "post failed"}));
    // Three posts were asked for; the one without a log-in and the one without a file are not
    // counted.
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
    // The like is stored within the tap; "page liked" is heard only because requestPageLike asks
    // for it afterwards.
    EXPECT_TRUE(phone->isPageLiked());
    tap("Back");
    frame();
    fb->requestPageLike();
    frame();
    // Opening the page sends the game to the background and "Back" returns it, as if another app
    // had been in front.
    EXPECT_EQ(heard, (std::vector<std::string>{"login", "background", "foreground", "page liked"}));

    phone->setFailing(Service::Social, true);
    fb->requestPageLike();
    frame();
    // The stored like is not used as an answer while the service fails.
    EXPECT_EQ(heard.back(), "page failed");
}

TEST_F(PhoneTest, TheFriendPickerAsksTheServerAndLeavesTheDirectorRunning) {
    ASSERT_NO_FATAL_FAILURE(startSocialServer());
    FacebookManager::sharedFacebookManager()->login();
    frame();
    tap("Log in");
    Utility::showFBFriendWindow(false, true);
    settle();
    ASSERT_TRUE(phone->sheet());
    EXPECT_TRUE(phone->sheet()->button("Bob")) << "the other person on the server is a friend";
    EXPECT_FALSE(eng::Director::shared().isPaused());
    ASSERT_TRUE(phone->sheet()->button("AdaBot"));
    tap("AdaBot");
    EXPECT_EQ(phone->sheet()->message(), "Asking the game server...");
    // The game itself plays on no server here: the picker hears that the check failed, and says so.
    for (int i = 0; i < 600 && phone->sheet()->message() == "Asking the game server..."; ++i) {
        eng::HttpClient::shared().waitForIdle();
        frame();
    }
    EXPECT_EQ(phone->sheet()->message(), "The game server could not be reached. Try again.");
    tap("Close");
    EXPECT_EQ(phone->sheet(), nullptr);
}

// The network's member is the player at this computer: its name, as linking and the friends' board give it, is the
// player's nick in the game, and the network's own name only before there is a player.
TEST_F(PhoneTest, TheNetworkCallsThePlayerByTheGamesNick) {
    ASSERT_NO_FATAL_FAILURE(startSocialServer());
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    fb->login();
    frame();
    tap("Log in");
    frame();
    std::vector<std::string> names;
    // Keeps the first names of the latest leaderboard only: the list is emptied on each
    // notification, and rows that are not dictionaries are passed over.
    struct Listener : eng::Object {
        std::vector<std::string>* names = nullptr;
        void fetched(eng::Object* scores) {
            names->clear();
            if (auto* rows = dynamic_cast<eng::Array*>(scores))
                for (size_t i = 0; i < rows->count(); ++i)
                    if (auto* row = rows->at<eng::Dictionary>(i)) names->push_back(row->text("first_name"));
        }
    };
    auto listener = eng::make<Listener>();
    listener->names = &names;
    // The handler points at locals of this test, so the observer is removed again before they go
    // out of scope.
    eng::NotificationCenter::shared().addObserver(listener, "fb-ld-fetched", {listener.get(), &Listener::fetched});
    const struct {
        const char* nick;  // none: no player yet
        const char* fullName;
        const char* ownRow;
    } cases[] = {{nullptr, "Local Player", "Local"}, {"Guest", "Guest", "Guest"}, {"Mia Rose", "Mia Rose", "Mia"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullName);
        eng::Ref<eng::Dictionary> profile = eng::Dictionary::create();
        profile->setText("me", "id");
        // setText takes the value first and the key second. In the first case the profile has an
        // id but no nick, and the network's own name is used.
        if (c.nick) profile->setText(c.nick, "nick");
        GameManager::sharedManager()->setUserData(profile.get());
        EXPECT_EQ(fb->getFullName(), c.fullName);
        fb->requestFBLeaderBoard();
        settle();
        // The player's own row comes first and Bob second; further rows may follow, hence "at
        // least".
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[0], c.ownRow);
        EXPECT_EQ(names[1], "Bob");
    }
    eng::NotificationCenter::shared().removeAllObservers(listener);
    GameManager::sharedManager()->setUserData(nullptr);
}

TEST_F(PhoneTest, WithoutItsServerTheNetworkHasNoFriendsToGive) {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    fb->login();
    frame();
    tap("Log in");
    frame();
    fb->requestAppFriends();
    fb->requestFBLeaderBoard();
    settle();
    // The leaderboard does not report to the screen, so the last line is the answer to the friends
    // request.
    EXPECT_EQ(heard.back(), "friends failed");
    Utility::showFBFriendWindow(false, true);
    settle();
    ASSERT_TRUE(phone->sheet());
    EXPECT_EQ(phone->sheet()->message(), "The game server could not be reached. Try again.");
    EXPECT_FALSE(phone->sheet()->button("AdaBot"));
}

// Arabic needs more room than the sheet's boxes give at their first size: every text shrinks until it fits its box.
TEST_F(PhoneTest, TheLogInSheetsTextsFitTheirBoxesInArabic) {
    const char* res = std::getenv("DEXAMORA_RES");
    ASSERT_TRUE(res);
    // This replaces the English texts from SetUp, and has to come before the log-in that builds
    // the sheet.
    LocalizationManager::getInstance()->configure(std::string(res) + "/languages/ar.json");
    FacebookManager::sharedFacebookManager()->login();
    frame();
    ASSERT_TRUE(phone->sheet());
    int boxed = 0, shrunk = 0;
    // A std::function, because the lambda calls itself for the children and needs a name to do so.
    std::function<void(eng::Node*)> visit = [&](eng::Node* node) {
        if (auto* label = dynamic_cast<desktop::SheetLabel*>(node); label && label->getDimensions().height > 0) {
            const eng::Size box = label->getDimensions();
            // The probe has the label's text, font, size and width but no height limit, so its
            // height is what the text really needs. In a box 100 high, a probe of 120 would mean
            // that the text does not fit.
            auto probe = eng::LabelTTF::create(label->getString(), label->getFontName(), label->getFontSize(),
                                               {box.width, 0}, eng::TextAlignment::Center);
            EXPECT_LE(probe->getContentSize().height, box.height) << label->getString();
            ++boxed;
            // 28 is taken as the size before any shrinking, so a label below it has been made
            // smaller.
            if (label->getFontSize() < 28) ++shrunk;
        }
        for (const auto& child : node->getChildren())
            visit(child.get());
    };
    visit(phone->sheet());
    EXPECT_GE(boxed, 4) << "heading, message and two buttons";
    EXPECT_GT(shrunk, 0) << "the Arabic message needs a smaller size than its first";
}

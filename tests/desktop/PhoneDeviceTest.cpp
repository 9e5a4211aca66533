/*
 * Checks the device side of the bridges: hashing, opening addresses, the cache folder, pushes,
 * analytics and picture downloads. Effects are read from the fixture's `opened` list, from the
 * phone's analytics log or from a small delegate, and services are set to fail to see what a
 * caller gets then. Pushes and downloads answer on a later frame, so those tests look once before
 * frame() and again after it.
 */
#include "PhoneFixture.h"
#include "bridges/ImageDownloadDelegate.h"
#include "server/Crypto.h"
#include "support/Settings.h"
#include "support/Utility.h"

using desktop::Service;

TEST_F(PhoneTest, TheTokenHashMatchesTheServersWithTheSalt) {
    // The game's side takes its salt from the shared settings and the server's side takes it as an
    // argument, so both have to be given the same text for the hashes to agree.
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"tokenSalt": "pepper_and_salt"})"));
    EXPECT_EQ(Utility::generateSHA512HashFromString("u1_515005_1700000000"),
              gameserver::crypto::rewardToken("u1_515005_1700000000", "pepper_and_salt"));
}

TEST_F(PhoneTest, OnlyWebAndMailAddressesReachTheOpener) {
    Utility::openURL("https://example.org/page");
    Utility::openURL("javascript:alert(1)");
    Utility::openURL("file:///etc/passwd");
    // A raw line break keeps the whole address from being opened, whereas the line break in the
    // mail body below is escaped to %0A and goes through.
    Utility::openURL("https://example.org/\nsecond");
    Utility::sendEmail("help@dexamora.example", "Hello & bye", "line 1\nline 2");
    Utility::sendEmail("not an address", "s", "b");
    // Two of the six calls arrive. In the mail address the "&" of the subject becomes %26, as a
    // bare one would begin a new field.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page",
                                                "mailto:help%40dexamora.example?subject=Hello%20%26%20bye&body=line%"
                                                "201%0Aline%202"}));
    phone->setFailing(Service::Device, true);
    Utility::openURL("https://example.org/other");
    // Still the two addresses from before: a failing device opens nothing more.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(Utility::isConnectedToInternet());
}

TEST_F(PhoneTest, TheCacheStaysInsideTheWritableFolder) {
    const auto folder = Utility::getCacheDirectory();
    ASSERT_TRUE(folder);
    // rfind with start 0 can match only at the front, so 0 means that the folder begins with the
    // test's own directory.
    EXPECT_EQ(folder->rfind(dir.string(), 0), 0u);
    // A name that climbs out of the folder gives no path at all, not a shortened one.
    EXPECT_EQ(Utility::getCacheFilePath("../../escape"), std::nullopt);
    const auto file = Utility::getCacheFilePath("news/a.png");
    ASSERT_TRUE(file);
    // The name is joined without a separator, so the folder returned has to end in one.
    Utility::createFolderPath(*folder + "news");
    ASSERT_TRUE(eng::FileUtils::shared().writeFileAtomically(*file, "x"));
    EXPECT_TRUE(Utility::cacheFileExists(*file));
    EXPECT_FALSE(Utility::deleteFileAtPath("/tmp")) << "outside the folder";
    EXPECT_TRUE(Utility::deleteFileAtPath(*file));
    EXPECT_FALSE(Utility::cacheFileExists(*file));
    EXPECT_EQ(Utility::getCacheFBPicFilePath("a/b"), std::nullopt);
    phone->setFailing(Service::Files, true);
    EXPECT_EQ(Utility::getCacheDirectory(), std::nullopt);
}

TEST_F(PhoneTest, DeviceFactsPushesAndAnalyticsArriveOnALaterFrame) {
    Utility::initDeviceInfo();
    phone->injectGamePush("game-7");
    EXPECT_FALSE(GameManager::sharedManager()->getTempData(1)) << "not in the frame of the call";
    frame();
    // The push is left in the manager's temporary data under the number 1, where this test picks
    // it up after the frame.
    const eng::Ref<eng::Dictionary> push = GameManager::sharedManager()->getTempData(1);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->text("gameID"), "game-7");
    phone->injectNudgePush("game-8");
    frame();
    // Two pushes make three events: the game push logs its launch, and the nudge logs the response
    // first and then a launch of its own.
    EXPECT_EQ(phone->analytics(),
              (std::vector<std::string>{"logFlurryEvent FLURRY_EVENT_GAME_LAUNCH_ON_PUSH_NOTIFICATION",
                                        "logFlurryEvent FLURRY_EVENT_USER_RESPOND_NUDGE",
                                        "logFlurryEvent FLURRY_EVENT_GAME_LAUNCH_ON_PUSH_NOTIFICATION"}));
    EXPECT_TRUE(Utility::getUUID());
    // Each call makes a new value, so a caller that needs a lasting id has to store the first one.
    EXPECT_NE(Utility::getUUID()->value(), Utility::getUUID()->value());
}

TEST_F(PhoneTest, APictureDownloadIsAnsweredEvenWhenItFails) {
    struct Loader : eng::Object, ImageDownloadDelegate {
        std::vector<std::string> answers;
        void ImageDownloadCallback(bool success, const std::string& path) override {
            answers.push_back((success ? "ok " : "failed ") + path);
        }
    };
    auto loader = eng::make<Loader>();
    const std::string path = dir.string() + "/a.png";
    phone->setFailing(Service::Pictures, true);
    Utility::asyncDownload("https://example.org/a.png", path, loader);
    EXPECT_TRUE(loader->answers.empty()) << "not in the frame of the call";
    frame();
    // The answer carries the path that was asked for, which lets a delegate tell several downloads
    // apart.
    EXPECT_EQ(loader->answers, std::vector<std::string>{"failed " + path});

    // The service works again here, so the path outside the writable folder is the only thing that
    // makes this download fail.
    phone->setFailing(Service::Pictures, false);
    Utility::asyncDownload("https://example.org/b.png", "/elsewhere/b.png", loader);
    frame();
    EXPECT_EQ(loader->answers.back(), "failed /elsewhere/b.png") << "a file outside the folder is not written";
}

// Launch: when the login road starts, and the way to the background and back.
#include <fstream>

#include "../login/LoginFixture.h"
#include "app/GameApplication.h"
#include "login/LoginLayer.h"
#include "login/MainLoadingWindow.h"
#include "support/Utility.h"

using login_test::LoginFixture;

namespace {

class GameApplicationTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        const auto languages = m_folder / "languages";
        std::filesystem::create_directories(languages);
        for (const char* name : {"en.json", "fr.json", "it.json", "de.json", "ar.json"})
            std::ofstream(languages / name) << "{}";
        eng::FileUtils::shared().addSearchPath(languages.string());
        std::ofstream(m_folder / "settings.json") << R"({"signingConstant": "c", "tokenSalt": "s"})";
    }

    void launchOnDevice(int language) {
        GameApplication::Config config;
        config.settingsFile = (m_folder / "settings.json").string();
        config.serverUrl = m_server.address();
        config.deviceLanguage = [language] { return language; };
        ASSERT_TRUE(GameApplication::shared().configure(config));
    }
};

}  // namespace

TEST_F(GameApplicationTest, TheLoginRoadStartsAFrameOrTwoAfterTheLoadingScreen) {
    launchOnDevice(0);
    GameApplication::shared().applicationDidFinishLaunching();
    EXPECT_TRUE(MainLoadingWindow::current());
    eng::Director::shared().mainLoop(0.02f);
    eng::Director::shared().mainLoop(0.02f);
    EXPECT_TRUE(MainLoadingWindow::current()) << "not before 0.05 s";
    eng::Director::shared().mainLoop(0.02f);
    deliver();
    EXPECT_FALSE(MainLoadingWindow::current());
    EXPECT_TRUE(shows<LoginLayer>());
}

TEST_F(GameApplicationTest, GoingToTheBackgroundWritesTheUserDefaultsAndComingBackResumes) {
    launchOnDevice(0);
    GameApplication::shared().applicationDidFinishLaunching();
    eng::UserDefault::shared().setStringForKey("probe", "kept");
    GameApplication::shared().didEnterBackground();
    EXPECT_TRUE(eng::Director::shared().isPaused());
    const auto stored = eng::FileUtils::shared().readFile(eng::UserDefault::shared().path());
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("kept"), std::string::npos) << "written at once, not at the next frame";
    GameApplication::shared().willEnterForeground();
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(eng::Director::shared().isAnimating());
}

// Launch: when the login road starts, and the way to the background and back.
#include <fstream>

#include "../login/LoginFixture.h"
#include "app/GameApplication.h"
#include "app/NativeEntries.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "kit/CoinsRecievedAnimation.h"
#include "login/LoginLayer.h"
#include "login/MainLoadingWindow.h"
#include "model/RunningRound.h"
#include "support/Utility.h"

using login_test::LoginFixture;

namespace {

/// A round as the model sees it, with its pause popup up or not.
class StandInRound : public eng::Node, public RunningRound {
public:
    int runningRoundNumber() const override { return 0; }
    bool isRoundOver() const override { return over; }
    bool isUploadAccepted() const override { return false; }
    void saveGameLocally() override { ++saves; }
    // Counts each press but adds the popup only once, under the tag that marks a pause popup as
    // being up. A second press therefore raises pauses and leaves one popup.
    void pauseBtnPressed() override {
        ++pauses;
        if (!getChildByTag(kPausePopupTag)) addChild(eng::Node::create(), 0, kPausePopupTag);
    }
    bool over = false;
    int saves = 0, pauses = 0;
};

class GameApplicationTest : public LoginFixture {
protected:
    // Lays out the least that a launch reads: an empty table for each of five languages, in a
    // folder added to the search path, and a settings file that launchOnDevice hands to
    // configure().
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
        // The language is captured by value because the configuration can be used after this
        // function has returned.
        config.deviceLanguage = [language] { return language; };
        ASSERT_TRUE(GameApplication::shared().configure(config));
    }
};

}  // namespace

TEST_F(GameApplicationTest, TheLoginRoadStartsAFrameOrTwoAfterTheLoadingScreen) {
    launchOnDevice(0);
    GameApplication::shared().applicationDidFinishLaunching();
    EXPECT_TRUE(MainLoadingWindow::current());
    // Two steps of 0.02 s make 0.04 s, still short of the 0.05 s delay; the third makes 0.06 s and
    // lets the login start.
    eng::Director::shared().mainLoop(0.02f);
    eng::Director::shared().mainLoop(0.02f);
    EXPECT_TRUE(MainLoadingWindow::current()) << "not before 0.05 s";
    eng::Director::shared().mainLoop(0.02f);
    deliver();
    EXPECT_FALSE(MainLoadingWindow::current());
    EXPECT_TRUE(shows<LoginLayer>());
    // The splash's background is a whole screen of pixels that no later screen shows: it is not kept decoded.
    EXPECT_EQ(eng::TextureCache::shared().textureForKey("splash-background.png"), nullptr);
}

TEST_F(GameApplicationTest, GoingToTheBackgroundWritesTheUserDefaultsAndComingBackResumes) {
    launchOnDevice(0);
    GameApplication::shared().applicationDidFinishLaunching();
    eng::UserDefault::shared().setStringForKey("probe", "kept");
    GameApplication::shared().didEnterBackground();
    EXPECT_TRUE(eng::Director::shared().isPaused());
    // Reads the file itself, since asking UserDefault would give the value from memory. No frame
    // runs between setting the value and this read, so a write put off to the next frame would be
    // missed.
    const auto stored = eng::FileUtils::shared().readFile(eng::UserDefault::shared().path());
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("kept"), std::string::npos) << "written at once, not at the next frame";
    GameApplication::shared().willEnterForeground();
    // Coming back has to undo both: the director's pause and the stop of its animation.
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(eng::Director::shared().isAnimating());
}

TEST_F(GameApplicationTest, TheMusicStaysPausedUnderARoundsPauseMenuAndResumesElsewhere) {
    launchOnDevice(0);
    GameApplication::shared().applicationDidFinishLaunching();
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    audio.playBackgroundMusic("sfx_bonus-score.ogg", true);
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());

    // First the plain case with no round, to show that the music does come back when nothing holds
    // it; the same two calls are then made with a round on the scene.
    GameApplication::shared().didEnterBackground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    GameApplication::shared().willEnterForeground();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "no round: the music comes back";

    auto round = eng::make<StandInRound>();
    // The tag is how the round is found on the running scene; without it the application would see
    // no round and resume the music.
    eng::Director::shared().getRunningScene()->addChild(round, 0, RunningRound::kTag);
    GameApplication::shared().didEnterBackground();
    GameApplication::shared().willEnterForeground();
    // Leaving and coming back together press pause once, and the popup this adds is what keeps the
    // music paused.
    EXPECT_EQ(round->pauses, 1);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "the pause menu is up";
    // The audio engine is shared, so music left on would carry over into later tests.
    audio.stopBackgroundMusic();
}

TEST_F(GameApplicationTest, AGiftPushOfCoinsShowsTheCoinsRisingOverTheScreen) {
    launchOnDevice(0);
    // The first argument is the kind of gift and the second the amount. The kind that shows
    // nothing goes first, as an animation already on the screen would hide a wrong one.
    native::handleGiftPushNotification("1", "5");
    EXPECT_FALSE(shows<CoinsRecievedAnimation>()) << "only coins are shown";
    native::handleGiftPushNotification("0", "5");
    ASSERT_TRUE(shows<CoinsRecievedAnimation>());
    EXPECT_TRUE(showsText("+ 5"));
    EXPECT_TRUE(GameManager::sharedManager()->getRecievedNewGift());
}

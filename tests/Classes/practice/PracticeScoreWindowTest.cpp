// The practice result: when play starts a new game.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "engine/audio/AudioEngine.h"
#include "model/Game.h"
#include "practice/PracticeScoreWindow.h"

namespace {

class PracticeScoreWindowTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
        sync(0, 0);
    }
};

TEST_F(PracticeScoreWindowTest, AFinishedOrResignedGameOffersAReplayAndARunningOneItsNextRound) {
    struct Case {
        int turnCount, status;
        bool replay;
    };
    const Case cases[] = {{2, 1, false}, {4, 1, false}, {5, 1, true}, {2, 3, true}};
    for (const Case& c : cases) {
        auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
        ASSERT_TRUE(window);
        window->setWindowForData(Game::create(model_test::gameDict("p", "me", "", c.turnCount, c.status)), false,
                                 false);
        EXPECT_EQ(window->playStartsNewGame(), c.replay) << c.turnCount << " " << c.status;
    }
}

TEST_F(PracticeScoreWindowTest, WithoutAGameTheScreenStillBuildsUnderItsTag) {
    auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    ASSERT_TRUE(window);
    window->setWindowForData(nullptr, false, false);
    EXPECT_FALSE(window->playStartsNewGame());
    EXPECT_EQ(window->getTag(), PracticeScoreWindow::kNodeTag);
}

}  // namespace

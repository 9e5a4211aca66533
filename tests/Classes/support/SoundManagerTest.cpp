/*
 * Checks which sound files each game event asks for, how muting is stored and applied, and how
 * delayed sounds follow their node. The audio engine runs without a device and reports each name
 * it is asked to play to a listener, which fills a list. Tests clear that list, trigger an event
 * and compare the names in order.
 */
#include <functional>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SoundManager.h"

namespace {

class SoundManagerTest : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
        // The listener is set before the manager is created and holds this fixture's pointer, so
        // the engine is ended in TearDown while the fixture still exists.
        eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { played.emplace_back(name); });
        sounds = SoundManager::create();
    }
    void TearDown() override {
        // The director goes first, taking its scene and any waiting sounds with it while the audio
        // engine still exists. The base class removes the folders last.
        eng::Director::shutdown();
        eng::AudioEngine::end();
        LanguageFixture::TearDown();
    }
    /// The files that one call plays.
    std::vector<std::string> playing(const std::function<void(SoundManager&)>& call) {
        played.clear();
        call(*sounds);
        return played;
    }
    using Files = std::vector<std::string>;

    eng::Ref<SoundManager> sounds;
    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, EventsNameTheirFiles) {
    struct Case {
        std::function<void(SoundManager&)> call;
        Files files;
    };
    // Variant numbers are held within the files that exist: 9 ends at variant 5 for memory cards,
    // 7 at variant 6 for missing answers, and 0 gives variant 1. Streaks without a voice line,
    // such as 52, play nothing. The purchase sound plays two files, and their order counts.
    const Case cases[] = {
        {[](SoundManager& s) { s.playCorrectSound(1, 9, 1); }, {"sfx_memory_cards_correct_answer_5.ogg"}},
        {[](SoundManager& s) { s.playCorrectSound(3, 0, 0); }, {"sfx_math_correct_answer_1.ogg"}},
        {[](SoundManager& s) { s.playCorrectSound(4, -1, 6); }, {"sfx_puzzle_puzzle_correct_answer_1.ogg"}},
        {[](SoundManager& s) { s.playCorrectSound(3, 7, 9); }, {"sfx_math_missing_answer_option_correct_answer_6.ogg"}},
        {[](SoundManager& s) { s.playWrongSound(2, 5); }, {"sfx_logic_number_order_incorrect_answer.ogg"}},
        {[](SoundManager& s) { s.playWrongSound(2, 0); }, {"sfx_logic_incorrect_answer.ogg"}},
        {[](SoundManager& s) { s.playSelectedSound(1, 3, 2); }, {"sfx_memory_card_sequence_selected_3.ogg"}},
        {[](SoundManager& s) { s.playPowerUpUsedSound(2, 3, 7); }, {"sfx_use_hint_powerup_math_missing_answer.ogg"}},
        {[](SoundManager& s) { s.playPowerUpUsedSound(2, 0, 7); }, {"sfx_use_hint_powerup.ogg"}},
        {[](SoundManager& s) { s.playPowerUpUsedSound(2, 1, 0); }, {"sfx_use_hint_powerup_memory.ogg"}},
        {[](SoundManager& s) { s.playVO(51, true); }, {"vo_correct_streak_ridonculous.ogg"}},
        {[](SoundManager& s) { s.playVO(50, true); }, {"vo_correct_streak_ridonculous.ogg"}},
        {[](SoundManager& s) { s.playVO(52, true); }, {}},
        {[](SoundManager& s) { s.playVO(4, false); }, {}},
        {[](SoundManager& s) { s.playVO(10, false); }, {"vo_incorrect_streak_geeze.ogg"}},
        {[](SoundManager& s) { s.playCountDownSound(0); }, {}},
        {[](SoundManager& s) { s.playCountDownSound(3); }, {"sfx_countdown_timer_3.ogg"}},
        {[](SoundManager& s) { s.playRoundVO(2); }, {"vo_round2_1.ogg"}},
        {[](SoundManager& s) { s.playNewGameButtonPressed("random"); }, {"sfx_button_pressed_random.ogg"}},
        {[](SoundManager& s) { s.playInAppSuccessSound(); }, {"sfx_kaching.ogg", "vo_great_buy.ogg"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(playing(cases[i].call), cases[i].files) << "case " << i;
}

TEST_F(SoundManagerTest, RandomVariantsStayInTheirRuns) {
    // Passing -1 draws a variant at random, so the test repeats the draw to cover the range.
    // Comparing names as text works because they differ only in one digit.
    for (int i = 0; i < 40; ++i) {
        const auto correct = playing([](SoundManager& s) { s.playCorrectSound(2, -1, 0); });
        ASSERT_EQ(correct.size(), 1u);
        EXPECT_GE(correct[0], "sfx_logic_correct_answer_1.ogg");
        EXPECT_LE(correct[0], "sfx_logic_correct_answer_5.ogg");
        const auto end = playing([](SoundManager& s) { s.playRoundEndSound(); });
        ASSERT_EQ(end.size(), 1u);
        EXPECT_GE(end[0], "sfx_round_end_1.ogg");
        EXPECT_LE(end[0], "sfx_round_end_4.ogg");
    }
}

TEST_F(SoundManagerTest, MuteIsStoredAndSilencesTheFreezeSoundToo) {
    auto& audio = eng::AudioEngine::shared();
    // The freeze sound needs a file to be found, even an empty one, because the test goes on to
    // check that it is playing.
    write("sounds/sfx_use_freeze_powerup.ogg", "");
    sounds->setMute(true);
    EXPECT_TRUE(sounds->isMute());
    // The fallback of 1 makes a value that was never stored fail the check.
    EXPECT_FLOAT_EQ(eng::UserDefault::shared().getFloatForKey(SoundManager::kVolumeKey, 1), 0);
    // The freeze sound runs as background music, so the call returns -1 and its loudness follows
    // the music volume. Muting does not stop the request: the file is still played, at volume 0.
    EXPECT_EQ(playing([](SoundManager& s) { EXPECT_EQ(s.playPowerUpUsedSound(1, 1, 1), -1); }),
              Files{"sfx_use_freeze_powerup.ogg"});
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);

    // The next start is muted as well.
    eng::UserDefault::purgeShared();
    // The volume is turned up and the defaults are reloaded, so the 0 below can only come from the
    // stored setting that the new manager applies.
    audio.setBackgroundMusicVolume(1);
    auto next = SoundManager::create();
    EXPECT_TRUE(next->isMute());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);

    next->setMute(false);
    EXPECT_FALSE(next->isMute());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1);
}

TEST_F(SoundManagerTest, DelayedSoundWaitsAndGoesWithItsNode) {
    auto scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    eng::Director::shared().mainLoop(0);
    auto node = eng::Node::create();
    scene->addChild(node);
    auto gone = eng::Node::create();
    scene->addChild(gone);

    // With a delay of 0.3 and steps of 0.2, the first step counts as 0 and the second reaches 0.2,
    // so nothing plays. The third reaches 0.4 and plays the sound.
    sounds->playDelayedSound(node, "sfx_select_category_slides_in", 0.3f);
    sounds->playDelayedSound(gone, "sfx_screen_swipe", 0.3f);
    // Removing the node with cleanup drops its waiting sound, so "sfx_screen_swipe" never shows up
    // in the list.
    gone->removeFromParentAndCleanup(true);
    played.clear();
    eng::Director::shared().mainLoop(0.2f);  // the actions' first step counts as time 0
    eng::Director::shared().mainLoop(0.2f);
    EXPECT_TRUE(played.empty());
    eng::Director::shared().mainLoop(0.2f);
    EXPECT_EQ(played, Files{"sfx_select_category_slides_in.ogg"});
    // The node started without children, so the one counted here was added by the delayed sound
    // and stays after it has played.
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

}  // namespace

/*
 * Drives the shared audio engine through one long script without a device and another on SDL's
 * dummy driver, judging it by returned ids, by the names its play listener hears and by the files
 * reported missing. The fixture writes one good and one broken sound into a temporary directory
 * and makes that the only search path. A test gets its engine from open(), because the device
 * permission has to be set after the old engine ends and before the new one is asked for. The
 * engine and the file utilities are process-wide, so TearDown puts their settings back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A short mono 16-bit PCM tone.
std::string wav(int samples) {
    // With 20000 samples the data is 40000 bytes, the RIFF size field says 40036 and the whole
    // file is 40044 bytes long.
    std::string out;
    // WAV fields are little-endian, so the low byte goes first whatever the host's order: 22050 is
    // 0x5622 and is written as 22 56 00 00.
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    const uint32_t bytes = static_cast<uint32_t>(samples) * 2;
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    // The format chunk: 16 bytes long, PCM, one channel, 22050 frames a second, 44100 bytes a
    // second (22050 * 2), 2 bytes a frame, 16 bits a sample.
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out += "data";
    u32(bytes);
    // A sawtooth that repeats every 50 samples, about 441 times a second. Its peak is 49 * 600 =
    // 29400, which still fits a signed 16-bit sample.
    for (int i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i % 50) * 600));
    return out;
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a writable string, and
        // pattern is the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "audio-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        FileUtils& files = FileUtils::shared();
        // The old paths must be read before they are replaced, or TearDown would have nothing to
        // restore.
        savedPaths = files.getSearchPaths();
        files.setSearchPaths({dir.string()});
        // The listener captures this fixture, so it has to be taken off before the fixture is
        // destroyed.
        files.setMissingListener([this](std::string_view kind, std::string_view name) {
            missing.push_back(std::string(kind) + " " + std::string(name));
        });
        ASSERT_TRUE(files.writeFileAtomically((dir / "sfx_tap.wav").string(), wav(20000)));
        // The file begins with the Ogg signature but holds no decodable sound, so it is found and
        // then fails on decoding.
        ASSERT_TRUE(files.writeFileAtomically((dir / "sfx_broken.ogg").string(), "OggS but not really"));
    }
    void TearDown() override {
        // The play listener also points into this fixture, so the engine ends first, while the
        // fixture is still alive.
        AudioEngine::end();
        AudioEngine::setDeviceAllowed(true);
        FileUtils::shared().setMissingListener(nullptr);
        FileUtils::shared().setSearchPaths(savedPaths);
        fs::remove_all(dir);
    }
    AudioEngine& open(bool device) {
        AudioEngine::end();
        AudioEngine::setDeviceAllowed(device);
        AudioEngine& audio = AudioEngine::shared();
        audio.setPlayListener([this](std::string_view name) { played.emplace_back(name); });
        return audio;
    }

    fs::path dir;
    // Both listeners append in call order, so the tests can compare whole sequences.
    std::vector<std::string> savedPaths, missing, played;
};

}  // namespace

TEST_F(AudioEngineTest, WithoutADeviceEverythingAnswersAndReportsWhatWasAsked) {
    AudioEngine& audio = open(false);
    EXPECT_FALSE(audio.hasDevice());
    const int first = audio.playEffect("sfx_tap.wav");
    const int second = audio.playEffect("sfx_tap.wav", true);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(audio.playEffect("sfx_nowhere.ogg"), -1);
    // -1 is what a failed play returns, so it may be handed on to stopEffect without a check.
    audio.pauseEffect(first), audio.resumeEffect(first), audio.stopEffect(second), audio.stopEffect(-1);
    audio.pauseAllEffects(), audio.resumeAllEffects(), audio.stopAllEffects();

    audio.playBackgroundMusic("sfx_tap.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Music that can't be found still counts as a request, but leaves nothing playing.
    audio.playBackgroundMusic("music_nowhere.ogg");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Volumes are clamped to the range 0 to 1: 1.5 reads back as 1 and -1 as 0.
    audio.setEffectsVolume(1.5f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.setBackgroundMusicVolume(-1);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);

    // The play listener hears every name asked for, found or not, while the missing listener hears
    // just the two that weren't there.
    EXPECT_EQ(played, (std::vector<std::string>{"sfx_tap.wav", "sfx_tap.wav", "sfx_nowhere.ogg", "sfx_tap.wav",
                                                "music_nowhere.ogg"}));
    EXPECT_EQ(missing, (std::vector<std::string>{"sound sfx_nowhere.ogg", "sound music_nowhere.ogg"}));
}

TEST_F(AudioEngineTest, OnARealDeviceSoundsPlayByIdAndBrokenOnesAreHarmless) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
    AudioEngine& audio = open(true);
    if (!audio.hasDevice()) GTEST_SKIP() << "no dummy audio driver";
    const int id = audio.playEffect("sfx_tap.wav", true);
    EXPECT_GT(id, 0);
    audio.pauseEffect(id);
    audio.resumeEffect(id);
    audio.stopEffect(id);
    audio.stopEffect(id);  // no longer playing: nothing happens
    // A file that exists but can't be decoded gives the same answer as a missing one, and is
    // reported again on each try.
    EXPECT_EQ(audio.playEffect("sfx_broken.ogg"), -1);
    EXPECT_EQ(audio.playEffect("sfx_broken.ogg"), -1) << "a broken sound is not cached as good";
    EXPECT_EQ(missing, (std::vector<std::string>{"sound sfx_broken.ogg", "sound sfx_broken.ogg"}));

    // More plays than channels: the oldest gives way and every play still gets an id.
    for (int i = 0; i < AudioEngine::kChannels + 4; ++i)
        EXPECT_GT(audio.playEffect("sfx_tap.wav", true), 0);
    audio.stopAllEffects();

    // A rewritten file is read again rather than served from the cache.
    ASSERT_TRUE(FileUtils::shared().writeFileAtomically((dir / "sfx_tap.wav").string(), "no longer a sound"));
    EXPECT_EQ(audio.playEffect("sfx_tap.wav"), -1);

    // 200000 samples last about 9 seconds, so the music can't run out between the checks below.
    ASSERT_TRUE(FileUtils::shared().writeFileAtomically((dir / "music.wav").string(), wav(200000)));
    audio.playBackgroundMusic("music.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

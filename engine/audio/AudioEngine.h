#pragma once
// Sound: one music channel and any number of effects, each effect play answering an id. Sounds are found along the
// search paths, loaded on first use and kept; a rewritten file is loaded again. Without an audio device every call
// still answers and tells the listener what was asked, and plays nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioEngine {
public:
    /// Effects that can sound at once; a further play takes the channel that has played longest.
    static constexpr int kChannels = 32;

    static AudioEngine& shared();
    /// Stops everything, frees the sounds and closes the device; the next shared() opens it again.
    static void end();
    /// Whether shared() may open an audio device (true by default); false keeps it silent.
    static void setDeviceAllowed(bool allowed);

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    bool hasDevice() const { return m_device; }

    void playBackgroundMusic(std::string_view name, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Playing and not paused.
    bool isBackgroundMusicPlaying() const;
    /// 0 to 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    /// An id above 0 for pausing or stopping this play later; -1 when the sound is missing or unreadable.
    int playEffect(std::string_view name, bool loop = false);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    /// 0 to 1, for every effect, those sounding included.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    /// Told the name of every sound asked to play, music included, with or without a device.
    using PlayListener = std::function<void(std::string_view name)>;
    void setPlayListener(PlayListener listener) { m_listener = std::move(listener); }

private:
    AudioEngine();
    struct Chunk;
    struct Music;

    void played(std::string_view name) const;
    /// The full path of a sound, or empty after reporting it missing.
    std::string locate(std::string_view name) const;
    Mix_Chunk* chunkFor(std::string_view name);
    Mix_Music* musicFor(std::string_view name);
    int channelOf(int id) const;

    bool m_device = false;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    int m_nextId = 1;
    std::vector<int> m_channelOwner;  // effect id that last played on each channel
    std::map<std::string, std::unique_ptr<Chunk>> m_chunks;
    std::map<std::string, std::unique_ptr<Music>> m_music;
    // Music state as asked, which is what a silent engine answers.
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    PlayListener m_listener;
};

}  // namespace eng

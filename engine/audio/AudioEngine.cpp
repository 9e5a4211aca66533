/*
 * Plays music and effects through SDL_mixer behind a single shared engine that is built on first
 * use. A play request tells the listener, resolves the name to a full path, and takes the sound
 * from a cache keyed by that path, reloading it when the file's stamp has changed. Effects are
 * then tracked by ids mapped to mixer channels. When no device is open, the same calls still look
 * up files and hand out ids, but skip the mixer.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

struct AudioEngine::Chunk {
    uint64_t stamp = 0;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// The destructor body runs before the members are destroyed, so the music is freed while its bytes
// still exist.
struct AudioEngine::Music {
    uint64_t stamp = 0;
    std::string bytes;  // the decoder reads from here while the music plays
    Mix_Music* music = nullptr;
    ~Music() {
        if (music) Mix_FreeMusic(music);
    }
};

namespace {
bool g_deviceAllowed = true;

std::unique_ptr<AudioEngine>& holder() {
    FileUtils::shared();  // built first, so that it outlives the engine
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

// NaN needs its own case because clamp would pass it through, and rounding it to an integer has no
// defined result.
float unit(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(unit(volume) * MIX_MAX_VOLUME)); }
}  // namespace

AudioEngine& AudioEngine::shared() {
    auto& instance = holder();
    if (!instance) instance.reset(new AudioEngine);
    return *instance;
}

void AudioEngine::end() { holder().reset(); }

// Read only when an engine is constructed; one that already exists keeps its device until end().
void AudioEngine::setDeviceAllowed(bool allowed) { g_deviceAllowed = allowed; }

// m_device turns true only once both SDL audio and the mixer are open. A failure on the way undoes
// the earlier steps and leaves a silent engine.
AudioEngine::AudioEngine() {
    if (!g_deviceAllowed) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No audio device ({}): sounds are silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("No audio device ({}): sounds are silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_device = true;
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel that has not played an effect yet, as ids start at 1.
    m_channelOwner.assign(kChannels, 0);
}

// Sounds must be freed before the mixer closes, so the maps are emptied here and not left to
// member destruction. A silent engine has loaded nothing and has nothing to close.
AudioEngine::~AudioEngine() {
    if (!m_device) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_chunks.clear();
    m_music.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::played(std::string_view name) const {
    if (m_listener) m_listener(name);
}

std::string AudioEngine::locate(std::string_view name) const {
    std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty()) FileUtils::shared().reportMissing("sound", name);
    return path;
}

Mix_Chunk* AudioEngine::chunkFor(std::string_view name) {
    const std::string path = locate(name);
    if (path.empty() || !m_device) return nullptr;
    FileUtils& files = FileUtils::shared();
    const uint64_t stamp = files.fileStamp(path);
    // This inserts an empty slot for a new path, which is why the failure branch below erases it
    // again.
    auto& slot = m_chunks[path];
    if (slot && slot->stamp == stamp) return slot->chunk;
    if (slot) {
        // The file was rewritten: whatever still plays the old sound stops before it is freed.
        for (int c = 0; c < kChannels; ++c)
            if (Mix_GetChunk(c) == slot->chunk) Mix_HaltChannel(c);
        slot.reset();
    }
    const auto bytes = files.readFile(path);
    Mix_Chunk* chunk = nullptr;
    // SDL takes the size as an int, hence the limit. The final 1 makes the loader close the
    // stream. The chunk holds its own decoded samples, so the file bytes may go when this function
    // returns.
    if (bytes && bytes->size() <= INT32_MAX)
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        log("Sound cannot be read: {} ({})", path, Mix_GetError());
        files.reportMissing("sound", name);
        m_chunks.erase(path);
        return nullptr;
    }
    slot = std::make_unique<Chunk>();
    slot->stamp = stamp;
    slot->chunk = chunk;
    return chunk;
}

Mix_Music* AudioEngine::musicFor(std::string_view name) {
    const std::string path = locate(name);
    if (path.empty() || !m_device) return nullptr;
    FileUtils& files = FileUtils::shared();
    const uint64_t stamp = files.fileStamp(path);
    auto& slot = m_music[path];
    if (slot && slot->stamp == stamp) return slot->music;
    slot.reset();  // freeing music that plays halts it first
    auto music = std::make_unique<Music>();
    music->stamp = stamp;
    if (auto bytes = files.readFile(path); bytes && bytes->size() <= INT32_MAX) {
        // The bytes move into their final place before loading, because the decoder keeps pointing
        // at them. Handing over the unique_ptr later does not move the Music object itself.
        music->bytes = std::move(*bytes);
        music->music =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(music->bytes.data(), static_cast<int>(music->bytes.size())), 1);
    }
    if (!music->music) {
        log("Sound cannot be read: {} ({})", path, Mix_GetError());
        files.reportMissing("sound", name);
        m_music.erase(path);
        return nullptr;
    }
    slot = std::move(music);
    return slot->music;
}

void AudioEngine::playBackgroundMusic(std::string_view name, bool loop) {
    played(name);
    // Stops the old music and clears both flags first, so a missing or unreadable file leaves
    // nothing playing.
    stopBackgroundMusic();
    Mix_Music* music = nullptr;
    if (m_device) {
        music = musicFor(name);
        if (!music) return;
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
        // For music the count is the number of plays, so 1 means once; -1 loops without end.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) return log("Music cannot play: {}", Mix_GetError());
    } else if (locate(name).empty()) {
        return;
    }
    m_musicPlaying = true;
}

void AudioEngine::stopBackgroundMusic() {
    if (m_device) Mix_HaltMusic();
    m_musicPlaying = m_musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_device) Mix_PauseMusic();
    // Pausing when nothing was started leaves the flag false.
    m_musicPaused = m_musicPlaying;
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_device) Mix_ResumeMusic();
    m_musicPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // The mixer is asked because music can end by itself, which does not clear m_musicPlaying.
    if (m_device) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return m_musicPlaying && !m_musicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = unit(volume);
    if (m_device) Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

int AudioEngine::playEffect(std::string_view name, bool loop) {
    played(name);
    // A silent engine still uses up an id for a sound that exists, so callers see the same kind of
    // answer as with a device.
    if (!m_device) return locate(name).empty() ? -1 : m_nextId++;
    Mix_Chunk* chunk = chunkFor(name);
    if (!chunk) return -1;
    // Here the count is of extra repeats, unlike for music: 0 plays once. The first -1 picks a
    // free channel.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel sounds: the oldest play gives way.
        channel = Mix_GroupOldest(-1);
        if (channel >= 0) {
            Mix_HaltChannel(channel);
            channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
    }
    if (channel < 0 || channel >= kChannels) {
        log("Sound cannot play: {}", name);
        return -1;
    }
    Mix_Volume(channel, mixerVolume(m_effectsVolume));
    const int id = m_nextId++;
    // Overwriting the owner retires the id that played here before: later calls with it find no
    // channel and do nothing.
    m_channelOwner[static_cast<size_t>(channel)] = id;
    return id;
}

// Owners are not cleared when a sound ends, so the channel must also be active. Mix_Playing counts
// paused channels too, which lets resumeEffect find its play. Without a device the owner list is
// empty and the answer is -1, with no mixer call.
int AudioEngine::channelOf(int id) const {
    if (id <= 0) return -1;
    for (size_t c = 0; c < m_channelOwner.size(); ++c)
        if (m_channelOwner[c] == id && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    return -1;
}

void AudioEngine::pauseEffect(int id) {
    if (const int c = channelOf(id); c >= 0) Mix_Pause(c);
}

void AudioEngine::resumeEffect(int id) {
    if (const int c = channelOf(id); c >= 0) Mix_Resume(c);
}

void AudioEngine::stopEffect(int id) {
    if (const int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}

void AudioEngine::pauseAllEffects() {
    if (m_device) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    if (m_device) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    if (m_device) Mix_HaltChannel(-1);
}

void AudioEngine::setEffectsVolume(float volume) {
    // Kept as well as applied, since playEffect sets it on the channel of every later play.
    m_effectsVolume = unit(volume);
    if (m_device) Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

}  // namespace eng

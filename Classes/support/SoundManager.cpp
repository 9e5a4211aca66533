/*
 * Keeps the volume and passes playback control on to the shared audio engine. Every volume change
 * runs through setVolume, which updates the member, both engine channels and the stored user
 * default together, so the three stay in step.
 */
#include "support/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

namespace {
eng::AudioEngine& audio() { return eng::AudioEngine::shared(); }
}  // namespace

SoundManager* SoundManager::sharedSoundManager() {
    // The static reference keeps the manager alive; callers get a plain pointer and must not
    // release it.
    static const eng::Ref<SoundManager> instance = create();
    return instance.get();
}

eng::Ref<SoundManager> SoundManager::create() {
    eng::Ref<SoundManager> manager{new SoundManager};
    // Going through setVolume clamps the stored value and applies it to the engine before any
    // sound plays through this manager.
    manager->setVolume(eng::UserDefault::shared().getFloatForKey(kVolumeKey, 1.0f));
    return manager;
}

void SoundManager::setVolume(float volume) {
    // NaN is caught first because clamp would let it through. 1.7 becomes 1 and -0.2 becomes 0.
    // Muting overwrites the level with 0, so the earlier one is not remembered.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    audio().setEffectsVolume(m_volume);
    // The freeze sound is the only music; it follows the effects so that mute silences it as well.
    audio().setBackgroundMusicVolume(m_volume);
    eng::UserDefault::shared().setFloatForKey(kVolumeKey, m_volume);
}

void SoundManager::pauseAllEffects() { audio().pauseAllEffects(); }
void SoundManager::resumeAllEffects() { audio().resumeAllEffects(); }
void SoundManager::stopAllEffects() { audio().stopAllEffects(); }
void SoundManager::pauseEffect(int id) { audio().pauseEffect(id); }
void SoundManager::resumeEffect(int id) { audio().resumeEffect(id); }
void SoundManager::stopEffect(int id) { audio().stopEffect(id); }
void SoundManager::pauseBackgroundMusic() { audio().pauseBackgroundMusic(); }
void SoundManager::resumeBackgroundMusic() { audio().resumeBackgroundMusic(); }
void SoundManager::stopBackgroundMusic() { audio().stopBackgroundMusic(); }

void SoundManager::effect(const std::string& fileName) { audio().playEffect(fileName); }

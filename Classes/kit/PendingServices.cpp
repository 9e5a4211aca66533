// Stand-ins for the localisation and sound services while the library is built without them: texts answer their keys
// and sounds play by their file names.

#include "kit/PendingServices.h"

#ifdef KIT_SERVICE_STAND_INS

#include <string>

#include "engine/audio/AudioEngine.h"

LocalizationManager* LocalizationManager::getInstance() {
    static LocalizationManager instance;
    return &instance;
}

std::string LocalizationManager::getLocalizedString(std::string_view key) const { return std::string(key); }

SoundManager* SoundManager::sharedSoundManager() {
    static SoundManager instance;
    return &instance;
}

void SoundManager::playPlayButtonSound() { eng::AudioEngine::shared().playEffect("sfx_play_button.ogg"); }
void SoundManager::playBackButtonSound() { eng::AudioEngine::shared().playEffect("sfx_play_button.ogg"); }
void SoundManager::playPopupSound() { eng::AudioEngine::shared().playEffect("sfx_popup_effect.ogg"); }
void SoundManager::playSoundFile(std::string_view name) {
    eng::AudioEngine::shared().playEffect(std::string(name) + ".ogg");
}

#endif

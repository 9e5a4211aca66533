// Stand-ins for the localisation and sound services until their own definitions are part of the library; those take
// precedence over these weak ones. Texts answer their keys and sounds play by their file names.

#include "kit/PendingServices.h"

#include <string>

#include "engine/audio/AudioEngine.h"

#define KIT_STAND_IN __attribute__((weak))

KIT_STAND_IN LocalizationManager* LocalizationManager::getInstance() {
    static LocalizationManager instance;
    return &instance;
}

KIT_STAND_IN std::string LocalizationManager::getLocalizedString(std::string_view key, const eng::Array*) {
    return std::string(key);
}

KIT_STAND_IN SoundManager* SoundManager::sharedSoundManager() {
    static SoundManager instance;
    return &instance;
}

KIT_STAND_IN void SoundManager::playPlayButtonSound() { eng::AudioEngine::shared().playEffect("sfx_play_button.ogg"); }
KIT_STAND_IN void SoundManager::playBackButtonSound() { eng::AudioEngine::shared().playEffect("sfx_play_button.ogg"); }
KIT_STAND_IN void SoundManager::playPopupSound() { eng::AudioEngine::shared().playEffect("sfx_popup_effect.ogg"); }
KIT_STAND_IN void SoundManager::playSoundFile(std::string_view name) {
    eng::AudioEngine::shared().playEffect(std::string(name) + ".ogg");
}

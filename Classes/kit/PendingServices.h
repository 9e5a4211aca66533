#pragma once
// The localisation and sound services that the kit calls. Their own headers are used where they exist; until then
// the operations the kit uses are declared here, with stand-ins in PendingServices.cpp.

#if __has_include("support/LocalizationManager.h") && __has_include("support/SoundManager.h")
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#else
#define KIT_SERVICE_STAND_INS 1

#include <string>
#include <string_view>

class LocalizationManager {
public:
    static LocalizationManager* getInstance();
    /// The text of the key in the language file; the key itself when there is none.
    std::string getLocalizedString(std::string_view key) const;
};

class SoundManager {
public:
    static SoundManager* sharedSoundManager();
    void playPlayButtonSound();
    void playBackButtonSound();
    void playPopupSound();
    void playSoundFile(std::string_view name);
};
#endif

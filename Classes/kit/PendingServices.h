#pragma once
// The localisation and sound services that the kit calls, declared here until their own headers exist. Only the
// operations the kit uses are listed; the services define them.

#include <string>
#include <string_view>

namespace eng {
class Array;
}

class LocalizationManager {
public:
    static LocalizationManager* getInstance();
    /// The text of the key in the language file; the key itself when there is none.
    std::string getLocalizedString(std::string_view key, const eng::Array* arguments = nullptr);
};

class SoundManager {
public:
    static SoundManager* sharedSoundManager();
    void playPlayButtonSound();
    void playBackButtonSound();
    void playPopupSound();
    void playSoundFile(std::string_view name);
};

#pragma once
// The desktop's own screens speak the player's language: their texts are keys of the game's language files.

#include <string>
#include <string_view>
#include <vector>

#include "support/LocalizationManager.h"

namespace desktop {

inline std::string words(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

inline std::string words(std::string_view key, const std::vector<std::string>& arguments) {
    return LocalizationManager::getInstance()->getLocalizedString(key, arguments);
}

}  // namespace desktop

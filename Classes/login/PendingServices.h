#pragma once
// The few services of other rooms that the login road needs and that are not in the game yet. Each stand-in keeps the
// name of the call it stands for, so that swapping in the real one is a one-line change.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handler.h"
#include "engine/core/Values.h"

namespace pending {

/// LocalizationManager::getInstance()->getLocalizedString, through the kit's switch to the real service.
std::string localized(std::string_view key);
// pending: LocalizationManager::getInstance()->configure
void configureLanguage(const std::string& path);

// pending: SoundManager::playNewGameButtonPressed, playScreenSwipeSound, playVSScreenSound, preLoadCommonEffects,
// and the pause and resume of the background music
void playSound(std::string_view name);
void pauseMusic();
void resumeMusic();
/// SoundManager::playPlayButtonSound and playBackButtonSound.
void playButtonSound();
void playBackButtonSound();

// pending: StoreManager::setStoreVersion, StoreManager::downloadAllStores. The outcome arrives on a later frame.
void downloadAllStores(const eng::Dictionary* versions, eng::Handler<void()> allDownloaded);

}  // namespace pending

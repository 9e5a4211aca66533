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

// pending: Utility::logGameAnalyticsDesignEvent, Utility::logFlurryEvent, Utility::openURL, Utility::quitApp,
// AdsHandler::performPostGameStateOperations
void logDesignEvent(std::string_view name);
void logFlurryEvent(std::string_view name, const eng::Dictionary* parameters = nullptr);
void openURL(std::string_view address);
void quitApp();
void performPostGameStateOperations();

// pending: FacebookManager and FacebookDelegate
class SocialDelegate {
public:
    virtual ~SocialDelegate() = default;
    virtual void fbLoginSuccessfull() {}
    virtual void fbLoginUnSuccessfull() {}
    virtual void fbFriendRequestFailed() {}
};
/// The answer reaches the delegate on a later frame while `holder` lives.
void socialLogin(SocialDelegate* delegate, eng::Object* holder);
void socialLogout();
void clearSocialDelegate();
std::optional<std::string> socialId();
std::optional<std::string> socialFullName();
std::optional<std::string> socialAge();
std::optional<std::string> socialGender();
bool socialRootPopupShown();
void setSocialRootPopupShown(bool shown);

}  // namespace pending

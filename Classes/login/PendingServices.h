#pragma once
// The few services of other rooms that the login road needs and that are not in the game yet. Each stand-in keeps the
// name of the call it stands for, so that swapping in the real one is a one-line change.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handler.h"
#include "engine/core/Values.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace pending {

// pending: LocalizationManager::getInstance()->getLocalizedString
std::string localized(std::string_view key);
// pending: LocalizationManager::getInstance()->configure
void configureLanguage(const std::string& path);

// pending: SoundManager::playPlayButtonSound, playBackButtonSound, playNewGameButtonPressed, playScreenSwipeSound,
// playVSScreenSound, preLoadCommonEffects, pause and resume of the background music
void playSound(std::string_view name);
void pauseMusic();
void resumeMusic();

// pending: BlockingLayer::addBlockingLayerWithText, BlockingLayer::removeBlockingLayer
void addBlockingLayerWithText(const std::string& text, int parentTag);
bool removeBlockingLayer(int parentTag);

// pending: AlertMessagePopup and BinaryOptionPopup. The button handler runs once per tap; a persistent alert stays.
struct AlertSpec {
    std::string title, message, button;
    bool persistent = false;
    eng::Handler<void()> onButton;
};
eng::Ref<eng::Node> showAlert(eng::Node* parent, AlertSpec spec, int zOrder = 100);
struct ChoiceSpec {
    std::string heading, description, confirm, cancel;
    eng::Handler<void()> onConfirm, onCancel;
    /// The back key: counts as neither button.
    eng::Handler<void()> onBack;
};
eng::Ref<eng::Node> showChoice(eng::Node* parent, ChoiceSpec spec, int zOrder = 100);
/// Closes a popup opened above; nothing for one already gone.
void closePopup(eng::Node* popup);

// pending: StoreManager::setStoreVersion, StoreManager::downloadAllStores. The outcome arrives on a later frame.
void downloadAllStores(const eng::Dictionary* versions, eng::Handler<void()> allDownloaded);

// pending: Utility::logGameAnalyticsDesignEvent, Utility::logFlurryEvent, Utility::openURL, Utility::quitApp,
// Utility::initDeviceInfo, Utility::getAppId, AdsHandler::performPostGameStateOperations
void logDesignEvent(std::string_view name);
void logFlurryEvent(std::string_view name, const eng::Dictionary* parameters = nullptr);
void openURL(std::string_view address);
void quitApp();
void performPostGameStateOperations();

// pending: FacebookManager
class SocialDelegate {
public:
    virtual ~SocialDelegate() = default;
    virtual void fbLoginSuccessfull() {}
    virtual void fbLoginUnSuccessfull() {}
    virtual void fbFriendRequestFailed() {}
};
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

/*
 * Builds the log-in alerts from localisation keys and puts them over the running scene. Each show
 * function creates its popup, gives up quietly if that fails, sets the texts and only then
 * presents it. The callers' handlers take no argument, so small lambdas drop the sender that the
 * popups pass. Only the upgrade choice hands its popup back, for the caller to close through
 * closePopup().
 */
#include "login/LoginAlerts.h"
#include "support/Utility.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"

namespace login_alerts {

namespace {
constexpr int kAlertZOrder = 100;
const eng::Size kUpgradeChoiceSize{567, 393};

// Without a running scene the popup is not shown, and the caller is not told.
void present(eng::Node* popup) {
    if (eng::Scene* scene = eng::Director::shared().getRunningScene(); scene && popup)
        scene->addChild(popup, kAlertZOrder);
}
}  // namespace

void showAlert(std::string_view titleKey, std::string_view messageKey, std::string_view buttonKey,
               eng::Handler<void()> onButton) {
    auto alert = AlertMessagePopup::create(LocalizationManager::getInstance()->getLocalizedString(titleKey),
                                           LocalizationManager::getInstance()->getLocalizedString(messageKey),
                                           [onButton](eng::Object*) { onButton(); });
    if (!alert) return;
    if (!buttonKey.empty()) alert->setButtonText(LocalizationManager::getInstance()->getLocalizedString(buttonKey));
    present(alert);
}

void showForcedUpgrade() {
    auto alert =
        AlertMessagePopup::create(LocalizationManager::getInstance()->getLocalizedString("new_version_available"),
                                  LocalizationManager::getInstance()->getLocalizedString("important_update_now"),
                                  [](eng::Object*) { openStorePage(); });
    if (!alert) return;
    alert->setIsPersistent(true);
    alert->setButtonText(LocalizationManager::getInstance()->getLocalizedString("upgrade"));
    present(alert);
}

// onConfirm can come from the confirm button and again once the popup has removed itself, even
// after onUpgrade. The caller must act on the first call alone, as LoginHandler does with
// m_upgradeChosen.
eng::Ref<eng::Node> showUpgradeChoice(std::string_view confirmKey, eng::Handler<void()> onConfirm,
                                      eng::Handler<void()> onUpgrade) {
    eng::Ref<BinaryOptionPopup> popup = BinaryOptionPopup::createWithHeading(
        LocalizationManager::getInstance()->getLocalizedString("new_version_available"), kUpgradeChoiceSize,
        [onConfirm](eng::Object*) { onConfirm(); }, [onUpgrade](eng::Object*) { onUpgrade(); });
    if (!popup) return nullptr;
    popup->setDescriptionText(LocalizationManager::getInstance()->getLocalizedString("important_update_now"));
    popup->setConfirmationText(LocalizationManager::getInstance()->getLocalizedString(confirmKey));
    popup->setCancellationText(LocalizationManager::getInstance()->getLocalizedString("upgrade"));
    // However it closes (the back key too), the choice counts as made, once.
    popup->setCloseButton([onConfirm](eng::Object*) { onConfirm(); });
    // Has to follow setCloseButton(), which shows the button; the callback stays set.
    popup->setShouldShowCloseButton(false);
    present(popup);
    return popup;
}

void closePopup(eng::Node* popup) {
    // Null and nodes of other kinds come out of the cast as null and are ignored.
    if (auto* zx = dynamic_cast<ZXPopup*>(popup); zx && !zx->isClosing()) zx->closePopup(nullptr);
}

void openStorePage() { Utility::openURL(Settings::shared().text("storePageURL")); }

}  // namespace login_alerts

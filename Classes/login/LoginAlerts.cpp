#include "login/LoginAlerts.h"

#include "engine/scene/Node.h"
#include "login/PendingServices.h"
#include "support/Settings.h"

namespace login_alerts {

void showAlert(std::string_view titleKey, std::string_view messageKey, std::string_view buttonKey,
               eng::Handler<void()> onButton) {
    pending::AlertSpec spec;
    spec.title = pending::localized(titleKey);
    spec.message = pending::localized(messageKey);
    spec.button = pending::localized(buttonKey.empty() ? "ok" : buttonKey);
    spec.onButton = std::move(onButton);
    pending::showAlert(nullptr, std::move(spec));
}

void showForcedUpgrade() {
    pending::AlertSpec spec;
    spec.title = pending::localized("new_version_available");
    spec.message = pending::localized("important_update_now");
    spec.button = pending::localized("upgrade");
    spec.persistent = true;
    spec.onButton = [] { openStorePage(); };
    pending::showAlert(nullptr, std::move(spec));
}

eng::Ref<eng::Node> showUpgradeChoice(std::string_view confirmKey, eng::Handler<void()> onConfirm,
                                      eng::Handler<void()> onUpgrade) {
    pending::ChoiceSpec spec;
    spec.heading = pending::localized("new_version_available");
    spec.description = pending::localized("important_update_now");
    spec.confirm = pending::localized(confirmKey);
    spec.cancel = pending::localized("upgrade");
    spec.onBack = onConfirm;
    spec.onConfirm = std::move(onConfirm);
    spec.onCancel = std::move(onUpgrade);
    return pending::showChoice(nullptr, std::move(spec));
}

void openStorePage() { pending::openURL(Settings::shared().text("storePageURL")); }

}  // namespace login_alerts

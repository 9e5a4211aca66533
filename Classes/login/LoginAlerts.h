#pragma once
// The alerts of the login road, each localised, framed "zx-popup.png" and opened at z order 100 on the running scene.

#include <string_view>

#include "engine/core/Handler.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace login_alerts {

/// A one-button alert; an empty button key shows the localised "ok". The handler runs after the alert closes.
void showAlert(std::string_view titleKey, std::string_view messageKey, std::string_view buttonKey = {},
               eng::Handler<void()> onButton = {});
/// The alert that cannot be left: its button opens the store page and the alert stays.
void showForcedUpgrade();
/// The optional-upgrade choice: `confirmKey` goes on to the stores, "upgrade" opens the store page first. The back
/// key goes on to the stores as well.
eng::Ref<eng::Node> showUpgradeChoice(std::string_view confirmKey, eng::Handler<void()> onConfirm,
                                      eng::Handler<void()> onUpgrade);
/// Closes a popup opened above, with its exit animation; nothing for one already on its way out.
void closePopup(eng::Node* popup);
/// The app's page in the platform's store (a setting).
void openStorePage();

}  // namespace login_alerts

/*
 * Builds the wrong-password popup, whose constructor hands the base class a table of its labels.
 * create() gives null when init() fails. The scene file route relies on the loader registered
 * under the class name to make this type, and sets the delegate only once the read has produced a
 * popup.
 */
#include "login/InCorrectPasswordPopup.h"

#include "kit/SceneFile.h"
#include "support/Utility.h"

InCorrectPasswordPopup::InCorrectPasswordPopup()
    : LoginPopupBase({{"loginWithEmailCCB", false, "login_with_email", true},
                      {"incorrectPassCCB", false, "incorrect_password", true},
                      {"pleaseTryAgainCCB", false, "try_again_later", true},
                      {"signInCCB", true, "Sign In", false}}) {}

eng::Ref<InCorrectPasswordPopup> InCorrectPasswordPopup::create() {
    eng::Ref<InCorrectPasswordPopup> popup{new InCorrectPasswordPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<InCorrectPasswordPopup> InCorrectPasswordPopup::getInCorrectPasswordPopupFromCCB(
    LoginPopupDelegate* delegate) {
    auto popup = kit_scene::read<InCorrectPasswordPopup>(
        Utility::getCCBFileName("login-forget-password"),
        {{"InCorrectPasswordPopup", eng::make<InCorrectPasswordPopupLoader>()}});
    if (popup) popup->setDelegate(delegate);
    return popup;
}

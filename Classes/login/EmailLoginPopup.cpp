/*
 * Builds the e-mail log-in popup, either bare through create() or from its scene file, where the
 * loader registered under the class name makes the object. The delegate is set only after a
 * successful read.
 */
#include "login/EmailLoginPopup.h"

#include "kit/SceneFile.h"
#include "support/Utility.h"

EmailLoginPopup::EmailLoginPopup()
    : LoginPopupBase({{"logInWithEmailCCB", false, "login_with_email", true}, {"signInCCB", true, "Sign In", false}}) {}

eng::Ref<EmailLoginPopup> EmailLoginPopup::create() {
    eng::Ref<EmailLoginPopup> popup{new EmailLoginPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<EmailLoginPopup> EmailLoginPopup::getEmailLoginPopupFromCCB(LoginPopupDelegate* delegate) {
    auto popup = kit_scene::read<EmailLoginPopup>(Utility::getCCBFileName("email-login"),
                                                  {{"EmailLoginPopup", eng::make<EmailLoginPopupLoader>()}});
    if (popup) popup->setDelegate(delegate);
    return popup;
}

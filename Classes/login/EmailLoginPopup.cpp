#include "login/EmailLoginPopup.h"

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "support/Utility.h"

EmailLoginPopup::EmailLoginPopup()
    : LoginPopupBase({{"logInWithEmailCCB", false, "login_with_email", true}, {"signInCCB", true, "Sign In", false}}) {}

eng::Ref<EmailLoginPopup> EmailLoginPopup::create() {
    eng::Ref<EmailLoginPopup> popup{new EmailLoginPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<EmailLoginPopup> EmailLoginPopup::getEmailLoginPopupFromCCB(LoginPopupDelegate* delegate) {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("EmailLoginPopup", eng::make<EmailLoginPopupLoader>());
    auto popup = eng::cast<EmailLoginPopup>(
        eng::SceneReader::create(library)->readNodeGraphFromFile(Utility::getCCBFileName("email-login")));
    if (popup) popup->setDelegate(delegate);
    return popup;
}

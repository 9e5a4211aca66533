#include "login/InCorrectPasswordPopup.h"

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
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
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("InCorrectPasswordPopup", eng::make<InCorrectPasswordPopupLoader>());
    auto popup = eng::cast<InCorrectPasswordPopup>(
        eng::SceneReader::create(library)->readNodeGraphFromFile(Utility::getCCBFileName("login-forget-password")));
    if (popup) popup->setDelegate(delegate);
    return popup;
}

#include "login/LoginUserNotFoundPopup.h"

#include "kit/SceneFile.h"
#include "support/Utility.h"

LoginUserNotFoundPopup::LoginUserNotFoundPopup()
    : LoginPopupBase({{"loginWithEmailCCB", false, "login_with_email", true},
                      {"m_msg", false, "user_not_exist", true},
                      {"pleaseRegsiterCCB", false, "please_reg", true},
                      {"orCCB", false, "or", true},
                      {"registerCCB", false, "Register", false},
                      {"loginCCB", true, "Login", false}}) {}

eng::Ref<LoginUserNotFoundPopup> LoginUserNotFoundPopup::create() {
    eng::Ref<LoginUserNotFoundPopup> popup{new LoginUserNotFoundPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<LoginUserNotFoundPopup> LoginUserNotFoundPopup::getLoginUserNotFoundPopupFromCCB(LoginPopupDelegate* delegate,
                                                                                          bool showMessage) {
    auto popup = kit_scene::read<LoginUserNotFoundPopup>(
        Utility::getCCBFileName("login-no-user"),
        {{"LoginUserNotFoundPopup", eng::make<LoginUserNotFoundPopupLoader>()}});
    if (!popup) return nullptr;
    popup->setDelegate(delegate);
    popup->setWindowData(showMessage);
    return popup;
}

bool LoginUserNotFoundPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target == this && name == "m_msg") m_msg = node;
    return LoginPopupBase::assignMember(target, name, node);
}

void LoginUserNotFoundPopup::setWindowData(bool showMessage) {
    if (m_msg) m_msg->setVisible(showMessage);
}

#pragma once
// The popup for an e-mail address that no account uses: the e-mail and password again, "Login" (tag 1), "Register"
// (tag 4) and back (tag 2), with the notice that the player is unknown.

#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "login/LoginPopupBase.h"

class LoginUserNotFoundPopup : public LoginPopupBase {
public:
    static eng::Ref<LoginUserNotFoundPopup> create();
    /// Read from "login-no-user"; null when the file does not load.
    static eng::Ref<LoginUserNotFoundPopup> getLoginUserNotFoundPopupFromCCB(LoginPopupDelegate* delegate,
                                                                             bool showMessage);
    /// False hides the notice.
    void setWindowData(bool showMessage);
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;

protected:
    std::optional<eng::EditInputFlag> emailFlag() const override { return std::nullopt; }

private:
    LoginUserNotFoundPopup();
    eng::Ref<eng::Node> m_msg;
};

class LoginUserNotFoundPopupLoader : public eng::ClassLoader<LoginUserNotFoundPopup, eng::LayerLoader> {};

#pragma once
// The e-mail log-in popup: an e-mail box, a password box, "Sign In" (tag 1) and back (tag 2).

#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "login/LoginPopupBase.h"

class EmailLoginPopup : public LoginPopupBase {
public:
    static eng::Ref<EmailLoginPopup> create();
    /// Read from "email-login"; null when the file does not load.
    static eng::Ref<EmailLoginPopup> getEmailLoginPopupFromCCB(LoginPopupDelegate* delegate);

protected:
    std::optional<eng::EditInputFlag> emailFlag() const override {
        return eng::EditInputFlag::InitialCapsAllCharacters;
    }

private:
    EmailLoginPopup();
};

class EmailLoginPopupLoader : public eng::ClassLoader<EmailLoginPopup, eng::LayerLoader> {};

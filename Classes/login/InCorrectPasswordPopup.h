#pragma once
// The popup after the server reported a wrong password: the e-mail and password again, "Sign In" (tag 1), register
// (tag 4) and back (tag 2).

#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "login/LoginPopupBase.h"

class InCorrectPasswordPopup : public LoginPopupBase {
public:
    static eng::Ref<InCorrectPasswordPopup> create();
    /// Read from "login-forget-password"; null when the file does not load.
    static eng::Ref<InCorrectPasswordPopup> getInCorrectPasswordPopupFromCCB(LoginPopupDelegate* delegate);

protected:
    std::optional<eng::EditInputFlag> emailFlag() const override { return std::nullopt; }

private:
    InCorrectPasswordPopup();
};

class InCorrectPasswordPopupLoader : public eng::ClassLoader<InCorrectPasswordPopup, eng::LayerLoader> {};

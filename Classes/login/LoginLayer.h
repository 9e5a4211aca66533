#pragma once
// The login screen: the social network, e-mail and password (in a popup), or a guest account that signs in later.
// After a log-in it walks the upgrade check and the store download and hands over to LoginHandler. Built from the
// scene file "Login-screen-main"; its labels are bound by name and its buttons call selectors by name.

#include <string_view>
#include "bridges/FacebookDelegate.h"

#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "login/LoginHandlerDelegate.h"
#include "login/LoginPopupDelegate.h"

namespace eng {
class LabelTTF;
}

class LoginLayer : public eng::Layer,
                   public LoginHandlerDelegate,
                   public FacebookDelegate,
                   public eng::MemberAssigner,
                   public eng::SelectorResolver,
                   public eng::NodeLoadedListener,
                   public LoginPopupDelegate,
                   public eng::AnimationManagerDelegate {
public:
    // Tags of the popups, and of their menu items.
    static constexpr int kEmailPopupTag = 1, kWrongPasswordPopupTag = 2, kUserNotFoundPopupTag = 3;
    static constexpr int kLogInItem = 1, kBackItem = 2, kRegisterItem = 4;
    /// Passwords of this many characters or fewer are refused before any request.
    static constexpr size_t kShortestRefusedPassword = 7;

    static eng::Ref<LoginLayer> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(std::string_view name) override;

    void loginWithFB(eng::Object* sender);
    void loginWithEmail(eng::Object* sender);
    void loginAsGuest(eng::Object* sender);
    void popupBtnPressed(eng::Node* popup, eng::Object* sender) override;
    void showInvalidPasswordPopup();
    /// Nothing opens it: the file of the user-not-found popup is not part of the game.
    void showNoUserFoundPopup(bool flag) {}

    void loginSuccessfull() override;
    void loginFailed(kServerError error) override;
    void fbLoginSuccessfull() override;
    void fbLoginUnSuccessfull() override;
    void fbFriendRequestFailed() override;

    void keyBackClicked() override;
    void onExit() override;

private:
    LoginLayer() = default;
    void startStoreDownload();
    void logLoginEvent(std::string_view type);

    eng::Ref<eng::LabelTTF> m_laterLabel, m_loginWithEmailCCB, m_loginWithFBCCB;
    bool m_guestTappable = false;
};

class LoginLayerLoader : public eng::ClassLoader<LoginLayer, eng::LayerLoader> {};

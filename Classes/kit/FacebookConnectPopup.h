#pragma once
// The small popup that asks the player to connect the social-network account when a feature needs it: a connect
// button (tag 11) and a close button (tag 1). Connecting runs the one linking flow (SocialAccountLink); once the
// account is accepted the caller's success callback runs and the popup removes itself. While the login runs the
// popup stays hidden in the scene.

#include <string_view>

#include "bridges/FacebookDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/core/Handler.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/SocialAccountLink.h"

/// Told after either button has done its work.
class FacebookConnectPopupDelegate {
public:
    virtual ~FacebookConnectPopupDelegate() = default;
    virtual void onFacebookConnectPopupConnectButtonPressed() {}
    virtual void onFacebookConnectPopupCrossButtonPressed() {}
};

class FacebookConnectPopup : public eng::Layer,
                             public eng::MemberAssigner,
                             public eng::SelectorResolver,
                             public eng::NodeLoadedListener {
public:
    static constexpr int kCloseTag = 1;
    static constexpr int kConnectTag = 11;
    static constexpr int kTouchPriority = -128;
    static constexpr int kZOrder = 100;
    static constexpr int kAdsOff = 9;

    static eng::Ref<FacebookConnectPopup> create();
    /// Read from the scene file "fb-connect-popup"; null when it cannot be read.
    static eng::Ref<FacebookConnectPopup> getFacebookConnectPopupFromUIFile();

    /// Called once the account is accepted, just before the popup removes itself.
    void setLoginSuccessCallback(eng::Handler<void()> callback) { m_success = std::move(callback); }
    template <class T, class M>
    void setLoginSuccessCallback(T* target, void (M::*selector)()) {
        m_success = eng::Handler<void()>(target, selector);
    }
    /// Kept and never used.
    void setFbDelegate(FacebookDelegate* delegate) { m_fbDelegate.set(delegate); }
    /// Watched, not owned.
    void setPopupDelegate(FacebookConnectPopupDelegate* delegate) { m_popupDelegate.set(delegate); }
    SocialAccountLink* getLink() const { return m_link.get(); }

    bool init() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void keyBackClicked() override;
    void onExit() override;

    void menuSelector(eng::Object* sender);

private:
    FacebookConnectPopup() = default;
    void linkFinished(SocialAccountLink::Outcome outcome);
    void close();

    eng::Handler<void()> m_success;
    WeakDelegate<FacebookDelegate> m_fbDelegate;
    WeakDelegate<FacebookConnectPopupDelegate> m_popupDelegate;
    eng::Ref<SocialAccountLink> m_link;
    bool m_closing = false;
};

class FacebookConnectPopupLoader : public eng::ClassLoader<FacebookConnectPopup, eng::LayerLoader> {};

/*
 * Runs the connect popup from its scene file to its removal. Button presses reach menuSelector,
 * which either closes the popup or hides it and starts a SocialAccountLink; linkFinished then
 * receives the outcome. Closing by button, back key or finished link goes through close, which
 * acts once.
 */
#include "kit/FacebookConnectPopup.h"

#include "bridges/FacebookManager.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "model/GameManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

namespace {
void clearSocialDelegate() {
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    social->setDelegate(nullptr);
}
}  // namespace

eng::Ref<FacebookConnectPopup> FacebookConnectPopup::create() {
    eng::Ref<FacebookConnectPopup> popup{new FacebookConnectPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<FacebookConnectPopup> FacebookConnectPopup::getFacebookConnectPopupFromUIFile() {
    return kit_scene::read<FacebookConnectPopup>("fb-connect-popup.ccbi",
                                                 {{"FacebookConnectPopup", eng::make<FacebookConnectPopupLoader>()}});
}

bool FacebookConnectPopup::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}

bool FacebookConnectPopup::assignMember(eng::Object*, std::string_view, eng::Node*) { return false; }

eng::Handler<void(eng::Object*)> FacebookConnectPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuSelector") return {this, &FacebookConnectPopup::menuSelector};
    return {};
}

// Labels are localised once the popup itself is loaded, not for each child node reported before
// it.
void FacebookConnectPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node == this) kit_text::localiseLabels(this);
}

void FacebookConnectPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// While hidden for a login the popup declines touches, so it does not block the screen.
bool FacebookConnectPopup::touchBegan(eng::Touch*) { return isVisible(); }

// The flag makes repeated calls harmless and also stops later button presses in menuSelector.
void FacebookConnectPopup::close() {
    if (m_closing) return;
    m_closing = true;
    removeFromParentAndCleanup(true);
}

void FacebookConnectPopup::menuSelector(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // Closing may drop the last other reference, so this one keeps the popup alive until the
    // method returns.
    eng::Ref<FacebookConnectPopup> hold{this};
    // A sender that is not a node gets -1, which matches neither button.
    const int tag = node ? node->getTag() : -1;
    if (m_closing || !isVisible()) return;
    if (tag == kCloseTag) {
        clearSocialDelegate();
        close();
    } else if (tag == kConnectTag) {
        setVisible(false);
        // The link is stored before it starts, so getLink already returns it if the outcome
        // arrives during start.
        m_link = SocialAccountLink::create(this, {}, {this, &FacebookConnectPopup::linkFinished});
        m_link->start();
    }
    if (tag == kCloseTag || tag == kConnectTag)
        m_popupDelegate.call([](FacebookConnectPopupDelegate& d) { d.onFacebookConnectPopupCrossButtonPressed(); });
    SoundManager::sharedSoundManager()->playPlayButtonSound();
}

void FacebookConnectPopup::linkFinished(SocialAccountLink::Outcome outcome) {
    eng::Ref<FacebookConnectPopup> hold{this};
    // A failed login leaves the popup hidden in the scene; it may be asked again from the screen's button.
    if (outcome == SocialAccountLink::Outcome::LoginFailed) return;
    // The callback runs while the popup is still in the scene, and only for an accepted account;
    // the remaining outcomes just close.
    if (outcome == SocialAccountLink::Outcome::Accepted && m_success) m_success();
    close();
}

// Ignored while hidden, so the back key does not clear the social delegate in the middle of a
// login.
void FacebookConnectPopup::keyBackClicked() {
    if (!isVisible()) return;
    clearSocialDelegate();
    close();
}

void FacebookConnectPopup::onExit() {
    setUserObject(nullptr);
    GameManager::sharedManager()->showAds(kAdsOff);
    eng::Layer::onExit();
}

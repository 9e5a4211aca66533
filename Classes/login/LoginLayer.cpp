#include "login/LoginLayer.h"

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/Utf8.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/SceneMember.h"
#include "login/EmailLoginPopup.h"
#include "login/InCorrectPasswordPopup.h"
#include "login/LoginAlerts.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kTopmost = 2147483647;

/// Stores "Yes" under the event's name and sends the event, the first time only.
void logOnce(std::string_view event) {
    eng::UserDefault& defaults = eng::UserDefault::shared();
    if (defaults.getStringForKey(event) == "Yes") return;
    defaults.setStringForKey(event, "Yes");
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent(event);
}
}  // namespace

eng::Ref<LoginLayer> LoginLayer::create() {
    eng::Ref<LoginLayer> layer{new LoginLayer};
    return layer->init() ? layer : nullptr;
}

bool LoginLayer::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool LoginLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    eng::Ref<eng::LabelTTF>* slot = name == "m_laterLabel"          ? &m_laterLabel
                                    : name == "m_loginWithEmailCCB" ? &m_loginWithEmailCCB
                                    : name == "m_loginWithFBCCB"    ? &m_loginWithFBCCB
                                                                    : nullptr;
    if (!slot) return false;
    return kit_scene::bindMember(*slot, node);
}

eng::Handler<void(eng::Object*)> LoginLayer::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "loginWithFB") return {this, &LoginLayer::loginWithFB};
    if (name == "loginWithEmail") return {this, &LoginLayer::loginWithEmail};
    if (name == "loginAsGuest") return {this, &LoginLayer::loginAsGuest};
    return {};
}

void LoginLayer::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    const auto localise = [](eng::LabelTTF* label, std::string_view key) {
        if (!label) return;
        label->setString(LocalizationManager::getInstance()->getLocalizedString(key));
        kit_text::fitToBox(label);
    };
    localise(m_laterLabel, "play_now_sign_later");
    localise(m_loginWithEmailCCB, "login_email");
    localise(m_loginWithFBCCB, "login_facebook");
}

void LoginLayer::completedAnimationSequenceNamed(std::string_view) {
    // The guest option becomes tappable only once the entry animation is over.
    if (m_guestTappable || !m_laterLabel || !m_laterLabel->getParent()) return;
    m_guestTappable = true;
    eng::Ref<eng::LabelTTF> label = m_laterLabel;
    eng::Node* parent = label->getParent();
    const eng::Vec2 place = parent->convertToWorldSpace(label->getPosition());
    label->removeFromParentAndCleanup(false);
    label->setPosition(0, 0);
    auto item = eng::MenuItemLabel::create(label, {this, &LoginLayer::loginAsGuest});
    item->setPosition(convertToNodeSpace(place));
    auto menu = eng::Menu::create({item.get()});
    menu->setPosition(0, 0);
    addChild(menu);
}

void LoginLayer::logLoginEvent(std::string_view type) {
    auto parameters = eng::Dictionary::create();
    parameters->setText(std::string(type), "FLURRY_EVENT_LOGIN_TYPE");
    Utility::logFlurryEvent("FLURRY_EVENT_LOGIN", parameters);
}

void LoginLayer::loginWithFB(eng::Object*) {
    BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("loading"), nullptr,
                                            LoginHandler::kLoginBlocker);
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("facebook");
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    FacebookManager::sharedFacebookManager()->login();
    logLoginEvent("FLURRY_EVENT_LOGIN_TYPE_FB");
}

void LoginLayer::loginWithEmail(eng::Object*) {
    if (auto popup = EmailLoginPopup::getEmailLoginPopupFromCCB(this)) addChild(popup, 100, kEmailPopupTag);
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    logOnce("21_LOGIN_WITH_EMAIL");
}

void LoginLayer::loginAsGuest(eng::Object*) {
    BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("loading"), nullptr,
                                            LoginHandler::kLoginBlocker);
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    GameManager::sharedManager()->showAds(9);
    LoginHandler::sharedHandler()->autoLogin(this);
    FacebookManager::sharedFacebookManager()->logout();
    logLoginEvent("FLURRY_EVENT_LOGIN_TYPE_LATER");
}

void LoginLayer::popupBtnPressed(eng::Node* popupNode, eng::Object* sender) {
    auto* popup = dynamic_cast<LoginPopupBase*>(popupNode);
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!popup || !item) return;
    eng::Ref<LoginLayer> hold{this};
    switch (item->getTag()) {
        case kLogInItem:
        case kRegisterItem: {
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            const int which = popup->getTag();
            if (which != kEmailPopupTag && which != kWrongPasswordPopupTag && which != kUserNotFoundPopupTag) return;
            if (item->getTag() == kRegisterItem && which == kEmailPopupTag) return;
            const std::string email = popup->getEmailBox() ? popup->getEmailBox()->getText() : std::string();
            const std::string password = popup->getPasswordBox() ? popup->getPasswordBox()->getText() : std::string();
            if (email.empty() || password.empty()) return;
            if (item->getTag() == kRegisterItem) {
                BlockingLayer::addBlockingLayerWithText(
                    LocalizationManager::getInstance()->getLocalizedString("loading"), nullptr,
                    LoginHandler::kLoginBlocker);
                LoginHandler::sharedHandler()->registerUser(email, password, this);
                popup->removeFromParentAndCleanup(true);
                return;
            }
            if (eng::utf8::length(password) <= kShortestRefusedPassword) {
                login_alerts::showAlert("oops", "incorrect_pass_try_again_correct");
                return;
            }
            BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("loading"),
                                                    nullptr, LoginHandler::kLoginBlocker);
            LoginHandler::sharedHandler()->loginWithEmail(email, password, this);
            popup->removeFromParentAndCleanup(true);
            logLoginEvent("FLURRY_EVENT_LOGIN_TYPE_EMAIL");
            return;
        }
        case kBackItem:
            SoundManager::sharedSoundManager()->playBackButtonSound();
            popup->removeFromParentAndCleanup(true);
            return;
        default:
            return;
    }
}

void LoginLayer::showInvalidPasswordPopup() {
    if (auto popup = InCorrectPasswordPopup::getInCorrectPasswordPopupFromCCB(this))
        addChild(popup, kTopmost, kWrongPasswordPopupTag);
}

void LoginLayer::loginSuccessfull() {
    BlockingLayer::removeBlockingLayer(LoginHandler::kLoginBlocker);
    if (!isRunning()) return;  // a screen that has left shows nothing
    GameState* state = GameManager::sharedManager()->getGameState();
    if (state && state->isForceUpgrade()) return login_alerts::showForcedUpgrade();
    if (state && state->isNewVersion()) return LoginHandler::sharedHandler()->showUpgradeChoice("cancel");
    startStoreDownload();
}

void LoginLayer::startStoreDownload() {
    LoginHandler::sharedHandler()->downloadStore();
    GameManager::sharedManager()->showAds(2);
}

void LoginLayer::loginFailed(kServerError error) {
    eng::log("Login Failed");
    BlockingLayer::removeBlockingLayer(LoginHandler::kLoginBlocker);
    if (!isRunning()) return;
    switch (error) {
        case 31:
            return showInvalidPasswordPopup();
        case 34:
            BlockingLayer::addBlockingLayerWithText(
                LocalizationManager::getInstance()->getLocalizedString("please_wait"), nullptr,
                LoginHandler::kLoginBlocker);
            LoginHandler::sharedHandler()->registerWithFbID(
                FacebookManager::sharedFacebookManager()->getFbid().value_or(""),
                FacebookManager::sharedFacebookManager()->getFullName().value_or(""),
                FacebookManager::sharedFacebookManager()->getAge(),
                FacebookManager::sharedFacebookManager()->getGender(), this);
            return;
        case 35:
            return;
        case 32:
        case 36:
            return login_alerts::showAlert("log_in_failed", "email_not_exists");
        case 11:
            return login_alerts::showAlert("log_in_failed", "email_not_valid");
        default:
            return login_alerts::showAlert("log_in_failed", "server_unreachable_try_again_later");
    }
}

void LoginLayer::fbLoginSuccessfull() {
    logOnce("20_LOGIN_WITH_FB");
    LoginHandler::sharedHandler()->loginWithFbID(FacebookManager::sharedFacebookManager()->getFbid().value_or(""),
                                                 this);
}

void LoginLayer::fbLoginUnSuccessfull() {
    eng::log("{}", LocalizationManager::getInstance()->getLocalizedString("fb_login_failed_unknown_reason"));
    BlockingLayer::removeBlockingLayer(LoginHandler::kLoginBlocker);
    if (FacebookManager::sharedFacebookManager()->getRootPopupShown())
        return FacebookManager::sharedFacebookManager()->setRootPopupShown(false);
    login_alerts::showAlert("oops", "fb_login_failed_try_later");
}

void LoginLayer::fbFriendRequestFailed() {
    BlockingLayer::removeBlockingLayer(LoginHandler::kLoginBlocker);
    if (FacebookManager::sharedFacebookManager()->getRootPopupShown())
        return FacebookManager::sharedFacebookManager()->setRootPopupShown(false);
    login_alerts::showAlert("oops", "server_unreachable_try_again_later");
}

void LoginLayer::keyBackClicked() {
    eng::Director::shared().end();
    Utility::quitApp();
}

void LoginLayer::onExit() {
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    eng::Layer::onExit();
    setUserObject(nullptr);
}

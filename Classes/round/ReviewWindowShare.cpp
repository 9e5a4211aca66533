// Sharing a picture of the review on the player's social-network wall. A player who is not logged in connects
// through the connect popup first; a social account that is not yet the player's is checked, or linked to a player
// who has none, by the one linking flow before anything is uploaded.
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/Screenshot.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "round/ReviewWindow.h"
#include "support/LocalizationManager.h"

namespace {
constexpr BlockerOwner kUploadOwner{0, "review upload"};
constexpr BlockerOwner kFriendsOwner{8, "review friends"};
constexpr int kAlertZ = 100;

std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

std::string screenshotPath() {
    return eng::FileUtils::shared().getWritablePath() + "/" + ReviewWindow::kScreenshotName;
}
}  // namespace

void ReviewWindow::alert(std::string_view message) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    if (auto popup = AlertMessagePopup::create(text("oops"), text(message), "zx-popup.png", true))
        scene->addChild(popup, kAlertZ);
}

void ReviewWindow::menuAction(eng::Object* sender) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || button->getTag() != kShareTag) return;
    if (FacebookManager::sharedFacebookManager()->isLoggedIn()) return shareOnFacebook();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    eng::Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    if (!scene || !popup) return;
    popup->setLoginSuccessCallback(this, &ReviewWindow::shareOnFacebook);
    popup->setFbDelegate(this);
    scene->addChild(popup, kAlertZ);
}

void ReviewWindow::shareOnFacebook() {
    if (!kit_screenshot::saveWindow(this, screenshotPath())) return eng::log("Problem saving captured Image");
    sharePhoto();
}

void ReviewWindow::sharePhoto() {
    BlockingLayer::addBlockingLayerWithText(text("uploading"), nullptr, kUploadOwner);
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    FacebookManager::sharedFacebookManager()->publishPhoto(screenshotPath());
}

void ReviewWindow::fbUploadPhotoSuccessfull() {
    BlockingLayer::removeBlockingLayer(kUploadOwner);
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    if (auto popup =
            AlertMessagePopup::create(text("photo_uplaoded"), text("screenshot_successfull_fb"), "zx-popup.png", true))
        scene->addChild(popup, kAlertZ);
}

void ReviewWindow::fbUploadPhotoUnsuccessfull() { BlockingLayer::removeBlockingLayer(kUploadOwner); }

void ReviewWindow::fbLoginUnSuccessfull() { BlockingLayer::removeBlockingLayer(kUploadOwner); }

void ReviewWindow::fbLoginSuccessfull() {
    BlockingLayer::removeBlockingLayer(kUploadOwner);
    // The account is checked, or linked to a player who has none, by the one flow that does it for every screen; a
    // login that names no account counts as failed there.
    SocialAccountLink::Options options;
    options.logoutWhenUnreachable = false;
    options.rememberFreeAccount = true;  // a new account that no other player owns, for the rest of the run
    m_accountLink = SocialAccountLink::create(this, options, {this, &ReviewWindow::accountChecked});
    m_accountLink->verifyLoggedInAccount();
}

void ReviewWindow::accountChecked(SocialAccountLink::Outcome outcome) {
    m_accountLink = nullptr;
    if (outcome == SocialAccountLink::Outcome::Accepted) sharePhoto();
}

void ReviewWindow::fbFriendRequestFailed() {
    BlockingLayer::removeBlockingLayer(kFriendsOwner);
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    if (social->getRootPopupShown()) return social->setRootPopupShown(false);
    alert("server_unreachable_try_again_later");
}

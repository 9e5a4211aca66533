// Sharing a picture of the review on the player's social-network wall. A social account that is not yet the
// player's is checked with the game server, or linked to a player who has none, before anything is uploaded.
#include <cmath>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "round/ReviewWindow.h"
#include "support/LocalizationManager.h"

namespace {
constexpr int kUploadOwner = 0;
constexpr int kServerOwner = 1;
constexpr int kFriendsOwner = 8;
constexpr int kAlertZ = 100;
constexpr int kAccountTakenCode = 30;

std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

std::string screenshotPath() {
    return eng::FileUtils::shared().getWritablePath() + "/" + ReviewWindow::kScreenshotName;
}

/// The window alone, as it shows, into the screenshot file.
bool saveScreenshot(eng::Node* window) {
    const eng::Size size = eng::Director::shared().getWinSize();
    auto picture = eng::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                              static_cast<int>(std::lround(size.height)));
    if (!picture) return false;
    picture->beginWithClear({0, 0, 0, 255});
    picture->visitNode(window);
    return picture->end() && picture->saveToFile(screenshotPath());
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
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    if (social->isLoggedIn()) return shareOnFacebook();
    // The picture is taken as the player asked for it; the login's answer then checks the account and uploads it.
    if (!saveScreenshot(this)) return eng::log("Problem saving captured Image");
    BlockingLayer::addBlockingLayerWithText(text("please_wait"), nullptr, kUploadOwner);
    social->setDelegate(this);
    social->login();
}

void ReviewWindow::shareOnFacebook() {
    if (!saveScreenshot(this)) return eng::log("Problem saving captured Image");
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
    const std::optional<std::string> socialId = FacebookManager::sharedFacebookManager()->getFbid();
    // A login that names no account has not logged anybody in.
    if (!socialId || socialId->empty()) return;
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* mine = user ? user->getUserFBID() : nullptr;
    if (!mine || mine->empty()) return linkSocialAccount(*socialId);
    const eng::String* other = LoginHandler::sharedHandler()->getOtherFbId();
    if (mine->value() == *socialId || (other && other->value() == *socialId)) return sharePhoto();
    BlockingLayer::addBlockingLayerWithText(text("please_wait"), nullptr, kServerOwner);
    Server::sharedServer()->userExist(*socialId, std::nullopt, {this, &ReviewWindow::fbUserExistRequestCompleted});
}

void ReviewWindow::linkSocialAccount(const std::string& socialId) {
    BlockingLayer::addBlockingLayerWithText(text("please_wait"), nullptr, kServerOwner);
    auto fields = eng::Dictionary::create();
    fields->setText(socialId, "facebookId");
    if (const std::optional<std::string> name = FacebookManager::sharedFacebookManager()->getFullName())
        fields->setText(*name, "nick");
    Server::sharedServer()->updateProfile(fields.get(), {this, &ReviewWindow::updateProfileRequestCompleted});
}

void ReviewWindow::fbUserExistRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kServerOwner);
    const ServerReply reply{response};
    if (!reply.received()) return alert("server_unreachable_try_again_later");
    if (reply.ok() && !reply.json().empty()) {
        alert("fb_account_reg_with_other_user");
        FacebookManager::sharedFacebookManager()->logout();
        return;
    }
    const std::optional<std::string> socialId = FacebookManager::sharedFacebookManager()->getFbid();
    if (socialId) LoginHandler::sharedHandler()->setOtherFbId(eng::String::create(*socialId));
    if (isRunning()) sharePhoto();
}

void ReviewWindow::updateProfileRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kServerOwner);
    const ServerReply reply{response};
    if (!reply.received()) return alert("server_unreachable_try_again_later");
    eng::log("Post Request Completed!");
    if (reply.ok() && !reply.json().empty()) {
        GameManager::sharedManager()->setUserData(reply.dictionary());
        if (isRunning()) sharePhoto();
        return;
    }
    FacebookManager::sharedFacebookManager()->logout();
    // A refusal without a code is no more than a failure.
    alert(reply.errorCode() == kAccountTakenCode ? "fb_account_reg_with_other_user"
                                                 : "server_unreachable_try_again_later");
}

void ReviewWindow::fbFriendRequestFailed() {
    BlockingLayer::removeBlockingLayer(kFriendsOwner);
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    if (social->getRootPopupShown()) return social->setRootPopupShown(false);
    alert("server_unreachable_try_again_later");
}

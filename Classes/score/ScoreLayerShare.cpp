// Sharing a picture of the score screen on the player's social-network wall. A player who is not logged in connects
// through the connect popup first; a social account that is not yet the player's is checked, or linked to a player
// who has none, by the one linking flow before anything is uploaded.
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/Screenshot.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "score/ScoreLayer.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

namespace {

std::string screenshotPath() { return eng::FileUtils::shared().getWritablePath() + "/" + ScoreLayer::kScreenshotName; }
}  // namespace

void ScoreLayer::shareButtonPressed() {
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("facebook");
    if (FacebookManager::sharedFacebookManager()->isLoggedIn()) return shareOnFacebook();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    eng::Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    if (!scene || !popup) return;
    popup->setLoginSuccessCallback(this, &ScoreLayer::shareOnFacebook);
    popup->setFbDelegate(this);
    scene->addChild(popup, kPopupZ);
}

void ScoreLayer::shareOnFacebook() {
    if (!kit_screenshot::saveWindow(this, screenshotPath())) return eng::log("Problem saving captured Image");
    sharePhoto();
}

void ScoreLayer::sharePhoto() {
    BlockingLayer::addBlockingLayerWithText(LocalizationManager::getInstance()->getLocalizedString("uploading"),
                                            nullptr, kUploadBlocker);
    FacebookManager::sharedFacebookManager()->setDelegate(this);
    FacebookManager::sharedFacebookManager()->publishPhoto(screenshotPath());
}

void ScoreLayer::fbLoginUnSuccessfull() { BlockingLayer::removeBlockingLayer(kUploadBlocker); }

void ScoreLayer::fbLoginSuccessfull() {
    BlockingLayer::removeBlockingLayer(kUploadBlocker);
    SocialAccountLink::Options options;
    options.logoutWhenUnreachable = false;
    options.rememberFreeAccount = true;  // a new account that no other player owns, for the rest of the run
    m_accountLink = SocialAccountLink::create(this, options, {this, &ScoreLayer::accountChecked});
    m_accountLink->verifyLoggedInAccount();
}

void ScoreLayer::accountChecked(SocialAccountLink::Outcome outcome) {
    m_accountLink = nullptr;
    if (outcome == SocialAccountLink::Outcome::Accepted) sharePhoto();
}

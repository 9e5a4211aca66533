// The screens that nothing in the game opens, opened directly over the login screen of a new player.
#include "Walk.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "login/LoginLayer.h"
#include "login/LoginUserNotFoundPopup.h"

namespace gallery {

namespace {
LoginLayer* loginLayer() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<LoginLayer*>(child.get())) return layer;
    return nullptr;
}
}  // namespace

void shootUnopened(Album& album) {
    Walk walk(album.dataFolder("unopened"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.open([] {
        LoginLayer* login = loginLayer();
        if (!login) return;
        if (auto popup = LoginUserNotFoundPopup::getLoginUserNotFoundPopupFromCCB(login, true))
            login->addChild(popup, 10);
    });
    album.take(walk, "unopened-login-no-user", "Unknown player (opened by nothing)");
    walk.open([] { WindowManager::sharedWindowManager()->showShopWindow(kTransitionReplace); });
    album.take(walk, "unopened-shop", "Shop sketch (opened by nothing)");
}

}  // namespace gallery

#include "login/MainLoadingWindow.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "login/LoginHandler.h"
#include "support/Utility.h"

namespace {
/// The picture, or an empty sprite when it is missing (the texture cache reports it).
eng::Ref<eng::Sprite> picture(std::string_view name) {
    auto sprite = eng::Sprite::create(name);
    return sprite ? sprite : eng::Sprite::create();
}

eng::Weak<MainLoadingWindow>& shown() {
    static eng::Weak<MainLoadingWindow> window;
    return window;
}
}  // namespace

MainLoadingWindow* MainLoadingWindow::current() { return shown().get(); }

MainLoadingWindow* MainLoadingWindow::showMainLoadingWindow(eng::Scene* scene) {
    eng::Ref<MainLoadingWindow> window{new MainLoadingWindow};
    if (!scene || !window->init()) return nullptr;
    shown() = window.get();
    scene->addChild(window, 0, kTag);
    return window.get();
}

void MainLoadingWindow::removeMainLoadingWindow() {
    if (MainLoadingWindow* window = shown().get()) window->removeFromParentAndCleanup(true);
    shown().reset();
}

bool MainLoadingWindow::init() {
    if (!UILayer::init()) return false;
    if (auto splash = Utility::getSplashScreen()) addChild(splash);
    // pending: ActivityIndicator::create("spinner.png"), hidden when stopped
    auto spinner = picture("spinner.png");
    const eng::Size win = getContentSize();
    spinner->setPosition(win.width / 2, win.height * 0.15f);
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360)));
    addChild(spinner, 10);
    scheduleOnce(&MainLoadingWindow::startGame, kStartDelay);
    return true;
}

void MainLoadingWindow::startGame(float) {
    LoginHandler* handler = LoginHandler::sharedHandler();
    handler->login(handler);
}

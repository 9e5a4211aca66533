#include "login/MainLoadingWindow.h"

#include "engine/scene/Scene.h"
#include "kit/ActivityIndicator.h"
#include "login/LoginHandler.h"
#include "support/Utility.h"

namespace {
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
    const eng::Size win = getContentSize();
    if (auto spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png")) {
        spinner->setPosition(win.width / 2, win.height * 0.15f);
        spinner->setHidesWhenStopped(true);
        addChild(spinner, 10);
        spinner->startAnimating();
    }
    scheduleOnce(&MainLoadingWindow::startGame, kStartDelay);
    return true;
}

void MainLoadingWindow::startGame(float) {
    LoginHandler* handler = LoginHandler::sharedHandler();
    handler->login(handler);
}

#include "login/MainLoadingWindow.h"

#include <malloc.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/ActivityIndicator.h"
#include "login/LoginHandler.h"
#include "support/Utility.h"

namespace {
eng::Weak<MainLoadingWindow>& shown() {
    static eng::Weak<MainLoadingWindow> window;
    return window;
}

void forgetPictures(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite && sprite->getTexture())
        eng::TextureCache::shared().removeTextureForKey(sprite->getTexture()->name());
    for (const auto& child : node->getChildren())
        forgetPictures(child.get());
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

void MainLoadingWindow::showWaiting(bool waiting) {
    MainLoadingWindow* window = shown().get();
    ActivityIndicator* spinner = window ? window->m_spinner.get() : nullptr;
    if (!spinner || spinner->isAnimating() == waiting) return;
    if (waiting)
        spinner->startAnimating();
    else
        spinner->stopAnimating();
}

void MainLoadingWindow::removeMainLoadingWindow() {
    if (MainLoadingWindow* window = shown().get()) window->removeFromParentAndCleanup(true);
    shown().reset();
}

bool MainLoadingWindow::init() {
    if (!UILayer::init()) return false;
    if (auto splash = Utility::getSplashScreen()) {
        addChild(splash);
        m_splash = splash.get();
    }
    const eng::Size win = getContentSize();
    if (auto spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png")) {
        spinner->setPosition(win.width / 2, win.height * 0.15f);
        spinner->setHidesWhenStopped(true);
        addChild(spinner, 10);
        spinner->startAnimating();
        m_spinner = spinner.get();
    }
    scheduleOnce(&MainLoadingWindow::startGame, kStartDelay);
    return true;
}

void MainLoadingWindow::onExit() {
    // The splash shows once a launch and is not seen again once its screen has left: its pictures (a whole screen's
    // background) go at once instead of staying decoded among the pictures that the screens share, and their pages
    // go back to the system.
    if (eng::Ref<eng::Node> splash = m_splash) {
        m_splash = nullptr;
        forgetPictures(splash.get());
        splash->removeFromParentAndCleanup(true);
        splash.reset();
        malloc_trim(0);
    }
    UILayer::onExit();
}

void MainLoadingWindow::startGame(float) {
    LoginHandler* handler = LoginHandler::sharedHandler();
    handler->login(handler);
}

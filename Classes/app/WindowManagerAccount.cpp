// The window manager's operations for the account screens.
#include "account/AccountSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "extras/CreditsWindow.h"
#include "extras/FreeCoinBoostVideos.h"
#include "extras/FreePokeVideos.h"
#include "extras/HelpWindow.h"
#include "extras/IntroWindow.h"
#include "kit/WindowManager.h"

void WindowManager::showAccountSettingsWindow(kTransitionType transition) {
    eng::Ref<AccountSettings> screen = AccountSettings::getAccountSettingsFromUIFile();
    if (!screen) {
        eng::log("WindowManager: the profile screen cannot be read");
        return;
    }
    // The buttons that open it play their own swipe.
    showWindow(screen, transition);
}

void WindowManager::showCreditsWindow(kTransitionType transition) {
    if (eng::Ref<CreditsWindow> credits = CreditsWindow::getCreditsWindowFromUIFile()) showWindow(credits, transition);
}

void WindowManager::showHelpWindow(kTransitionType transition, int originTag, const eng::Dictionary* data) {
    eng::Ref<HelpWindow> help = HelpWindow::getHelpWindowFromUIFile();
    if (!help) return;
    help->setWindowData(originTag, data);
    showWindow(help, transition);
}

void WindowManager::showIntroWindow(kTransitionType transition) {
    eng::log("WindowManager::showIntroWindow");
    eng::Ref<IntroWindow> intro = IntroWindow::getIntroWindowFromUIFile();
    // A new player is not left on the login screen if the intro cannot be read.
    if (!intro) return showMainMenu(transition, false, "");
    showWindow(intro, transition);
}

namespace {
/// Pushed, so that the screen's back button returns to the screen below.
void push(eng::Node* screen) {
    if (!screen) return;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(screen);
    eng::Director::shared().pushScene(scene);
}
}  // namespace

void WindowManager::showFreePokeVideos() { push(FreePokeVideos::getFreePokeVideosFromUIFile().get()); }

void WindowManager::showFreeBoostVideos() { push(FreeCoinBoostVideos::getFreeCoinBoostVideosFromUIFile().get()); }

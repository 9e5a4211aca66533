// The window manager's operations for the account screens.
#include "account/AccountSettings.h"
#include "engine/core/Log.h"
#include "extras/CreditsWindow.h"
#include "kit/WindowManager.h"
#include "support/SoundManager.h"

void WindowManager::showAccountSettingsWindow(kTransitionType transition) {
    eng::Ref<AccountSettings> screen = AccountSettings::getAccountSettingsFromUIFile();
    if (!screen) {
        eng::log("WindowManager: the profile screen cannot be read");
        return;
    }
    showWindow(screen, transition);
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void WindowManager::showCreditsWindow(kTransitionType transition) {
    if (eng::Ref<CreditsWindow> credits = CreditsWindow::getCreditsWindowFromUIFile()) showWindow(credits, transition);
}

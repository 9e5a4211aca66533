#include "GameLaunch.h"

#include "app/GameApplication.h"
#include "desktop/LocalSetup.h"
#include "support/Utility.h"

namespace drive {

bool configureGame(const desktop::LocalSetup& setup) {
    GameApplication::Config config;
    config.settingsFile = setup.settingsFile();
    config.serverUrl = setup.serverUrl();
    const int language = Utility::languageNumberForCode(setup.deviceLanguage());
    config.deviceLanguage = [language] { return language; };
    // pending: Utility::getAppId, which the desktop's services answer
    config.appId = [] { return std::string("com.ombrelune.zentrivox"); };
    return GameApplication::shared().configure(config);
}

Hooks gameHooks() {
    Hooks hooks;
    hooks.launch = [] { GameApplication::shared().applicationDidFinishLaunching(); };
    hooks.background = [] { GameApplication::shared().didEnterBackground(); };
    hooks.foreground = [] { GameApplication::shared().willEnterForeground(); };
    return hooks;
}

void shutdownGame() { GameApplication::shared().shutdown(); }

}  // namespace drive

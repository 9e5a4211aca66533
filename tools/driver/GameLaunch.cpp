/*
 * Connects the real game to the driver's hooks and the desktop's phone services. Building a
 * GameLaunch installs the phone, then configures the shared game from the setup; the hooks later
 * start the game and move it between background and foreground.
 */
#include "GameLaunch.h"

#include "app/GameApplication.h"
#include "desktop/LocalSetup.h"
#include "desktop/Phone.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace drive {

namespace {
desktop::PhoneOptions phoneOptions(const desktop::LocalSetup& setup) {
    desktop::PhoneOptions options;
    options.socialServer = setup.serverUrl();
    return options;
}
}  // namespace

GameLaunch::GameLaunch(const desktop::LocalSetup& setup)
    : m_phone(std::make_unique<desktop::Phone>(phoneOptions(setup))) {
    m_phone->install();
    GameApplication& game = GameApplication::shared();
    m_phone->setLifeCycle([&game] { game.didEnterBackground(); }, [&game] { game.willEnterForeground(); });
    GameApplication::Config config;
    config.settingsFile = setup.settingsFile();
    config.serverUrl = setup.serverUrl();
    // The language is worked out once here, so the callback gives the same number for the whole
    // run.
    const int language = LocalizationManager::languageNumberForCode(setup.deviceLanguage());
    config.deviceLanguage = [language] { return language; };
    m_ok = game.configure(config);
}

// This runs a second time when the caller has already called shutdown(), as main does, so the
// game's own shutdown has to accept being repeated.
GameLaunch::~GameLaunch() { shutdown(); }

void GameLaunch::shutdown() { GameApplication::shared().shutdown(); }

Hooks GameLaunch::hooks() const {
    Hooks hooks;
    hooks.launch = [] { GameApplication::shared().applicationDidFinishLaunching(); };
    hooks.background = [] { GameApplication::shared().didEnterBackground(); };
    hooks.foreground = [] { GameApplication::shared().willEnterForeground(); };
    return hooks;
}

}  // namespace drive

// dexamora: the game in a window. The mouse is the finger, Escape the back key; minimising the window sends the game
// to the background.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/GameApplication.h"
#include "desktop/LocalSetup.h"
#include "desktop/Phone.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

// Sets up the local files, the phone and the game before the window opens, so that a failure in
// any of them ends the program with status 1 and no window.
int main(int argc, char** argv) {
    CLI::App cli{"Dexamora"};
    desktop::LaunchOptions launch;
    desktop::addLaunchOptions(cli, launch);
    desktop::WindowOptions windowOptions;
    desktop::addDrawingOptions(cli, windowOptions);
    // Returns from main by itself on a bad option or on --help. The options write into launch and
    // windowOptions, which must therefore be declared before this.
    CLI11_PARSE(cli, argc, argv);

    desktop::LocalSetup setup(launch);
    if (!setup.prepare()) return 1;
    GameApplication& game = GameApplication::shared();
    desktop::PhoneOptions phoneOptions;
    phoneOptions.systemOpener = true;
    phoneOptions.socialServer = setup.serverUrl();
    desktop::Phone phone(phoneOptions);
    phone.install();
    phone.setLifeCycle([&game] { game.didEnterBackground(); }, [&game] { game.willEnterForeground(); });
    GameApplication::Config config;
    config.settingsFile = setup.settingsFile();
    config.serverUrl = setup.serverUrl();
    // Looked up once; the callback keeps the number by value.
    const int language = LocalizationManager::languageNumberForCode(setup.deviceLanguage());
    config.deviceLanguage = [language] { return language; };
    if (!game.configure(config)) {
        std::fprintf(stderr, "The settings file %s cannot be read\n", config.settingsFile.c_str());
        return 1;
    }

    std::string error;
    // open() also gives the director its frame size, so it is known when the game launches below.
    auto window = desktop::DesktopWindow::open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    eng::log("Drawing with the {} renderer", window->rendererName());
    // Must come before run(), which reports going to the background even on closing.
    window->setLifecycle(&game);
    game.applicationDidFinishLaunching();
    const int status = window->run();
    // By now run() has sent the game to the background. The window itself goes last, when main
    // returns.
    game.shutdown();
    eng::Director::shutdown();
    return status;
}

#pragma once
// The library's entry into the app's life: launching, going to the background and coming back. One instance for the
// life of the process; everything runs on the main thread.

#include <functional>
#include <string>

#include "engine/core/AppLifecycle.h"

class GameApplication : public eng::AppLifecycle {
public:
    struct Config {
        std::string settingsFile;
        /// The game server's address; empty keeps the settings'.
        std::string serverUrl;
        /// The device's language number; English when unset.
        std::function<int()> deviceLanguage;
    };

    static GameApplication& shared();

    /// Binds the services to each other and to the settings; false when the settings cannot be read.
    bool configure(const Config& config);
    /// Prepares the display and the first scene, shows the loading screen, loads the language; answers true.
    bool applicationDidFinishLaunching();
    void didEnterBackground() override;
    void willEnterForeground() override;
    /// Lets go of the game's shared objects before the engine's go, at the end of the process.
    void shutdown();
};

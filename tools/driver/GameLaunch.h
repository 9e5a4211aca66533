#pragma once
// The real game under the driver, as the desktop program launches it: the desktop's phone services installed, the
// game bound to the setup's settings, server and language, and the life-cycle hooks that reach it.

#include <memory>

#include "Driver.h"

namespace desktop {
class LocalSetup;
class Phone;
}  // namespace desktop

namespace drive {

class GameLaunch {
public:
    /// After the setup has prepared the folders; `ok()` tells whether the settings could be read.
    explicit GameLaunch(const desktop::LocalSetup& setup);
    /// Lets go of the game's shared objects, before the driver lets go of the engine.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    /// The same, earlier: call it while the driver still runs the engine.
    void shutdown();

    bool ok() const { return m_ok; }
    desktop::Phone& phone() { return *m_phone; }
    /// The driver's hooks for launching the game and sending it to the background and back.
    Hooks hooks() const;

private:
    std::unique_ptr<desktop::Phone> m_phone;
    bool m_ok = false;
};

}  // namespace drive

#pragma once
// Starting the real game under the driver, after the desktop's launch setup: the same steps as the desktop program.

#include "Driver.h"

namespace desktop {
class LocalSetup;
}

namespace drive {

/// Binds the game to the setup's settings, server and language; false when the settings cannot be read.
bool configureGame(const desktop::LocalSetup& setup);
/// The driver's hooks for launching the game and sending it to the background and back.
Hooks gameHooks();
/// Lets go of the game's shared objects, before the driver lets go of the engine.
void shutdownGame();

}  // namespace drive

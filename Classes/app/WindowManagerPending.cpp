// The operations whose screens are not in the game yet: each says so in the log and shows nothing. As a screen
// lands, its operation builds it, hands it its data and passes it to showWindow.
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "kit/WindowManager.h"

namespace {
void notBuilt(const char* screen) { eng::log("WindowManager: {} is not built yet", screen); }
}  // namespace

// pending: GameEndLayer
void WindowManager::showGameEndWindow(int) { notBuilt("GameEndLayer"); }

// pending: PracticePowerUpSelectionWin
void WindowManager::showPracticePowerUpWindow(int, Game*, kTransitionType) { notBuilt("PracticePowerUpSelectionWin"); }

#include "kit/CoinCountdown.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "model/GameManager.h"
#include "model/GameState.h"

namespace {
constexpr double kPastTheTurn = 0.02;  // seconds after the whole second, so that the reading finds the new value
}  // namespace

namespace coin_countdown {

float secondsToNextCoin() {
    GameState* state = GameManager::sharedManager()->getGameState();
    return state ? static_cast<float>(state->getCoinGenerationTime()) : -1;
}

float untilTheClockTurns() {
    const double wall = eng::clock().wallTime();
    return static_cast<float>(std::floor(wall) + 1 - wall + kPastTheTurn);
}

}  // namespace coin_countdown

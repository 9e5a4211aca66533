/*
 * Names a power-up by its number; unknown numbers give "none".
 */
#include "support/Utility.h"

std::string Utility::stringRepOfPowerUp(int powerUp) {
    switch (powerUp) {
        case 1:
            return "freeze";
        case 2:
            return "hint";
        default:
            return "none";
    }
}

#include "support/Utility.h"

std::string Utility::stringRepOfCategory(int category) {
    switch (category) {
        case 1:
            return "memory";
        case 2:
            return "logic";
        case 3:
            return "math";
        default:
            return "puzzle";
    }
}

std::string Utility::getStringRepOfSubCategory(int subCategory) {
    static constexpr const char* kWords[] = {"cards",        "card_sequence", "circle_sequence", "weight",
                                             "number_order", "puzzle",        "missing_answer",  "missing_operator"};
    if (subCategory >= 1 && subCategory <= 8) return kWords[subCategory - 1];
    return "missing_answer_option";
}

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

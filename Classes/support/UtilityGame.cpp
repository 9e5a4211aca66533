/*
 * Does layout arithmetic for angles and screen pixels, and holds the support address and the
 * language setting. The address and the language source live in function-local statics, built on
 * first use, so they are ready even for a caller that runs during static initialisation. The
 * language passes from the source into the user defaults once and is read from there afterwards.
 */
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "support/Utility.h"

bool Utility::s_globalFlag = false;

namespace {
std::string& supportEmail() {
    static std::string address;
    return address;
}

std::function<int()>& deviceLanguage() {
    static std::function<int()> source;
    return source;
}

constexpr float kSinglePi = 3.1415927410125732f;
}  // namespace

// With y pointing up, 0 is to the right and the angle grows clockwise: a point straight above
// gives -90, one below 90 and one to the left -180.
double Utility::getAngleBetweenPoints(eng::Vec2 a, eng::Vec2 b) {
    // The path puzzle's arrows were laid out with this single-precision angle.
    const float radians = std::atan2(b.x - a.x, b.y - a.y);
    return static_cast<double>(radians) * 180.0 / static_cast<double>(kSinglePi) - 90.0;
}

// The angle is in radians. The sine is subtracted, so centre (100, 100), radius 50 and a quarter
// turn give about (100, 50).
eng::Vec2 Utility::getCircleOuterPoint(eng::Vec2 centre, eng::Vec2, eng::Vec2, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

// With a frame 2000 high and a window size of 1000, 151 pixels give 75, since the cast drops the
// fraction. A frame without height gives 0 instead of a division by zero.
int Utility::getAdjustedHeight(float pixels) {
    auto& director = eng::Director::shared();
    const float frame = director.getFrameSize().height;
    if (frame <= 0) return 0;
    return static_cast<int>(pixels / frame * director.getWinSize().height);
}

int Utility::getAdjustedWidth(float pixels) {
    auto& director = eng::Director::shared();
    const float frame = director.getFrameSize().width;
    if (frame <= 0) return 0;
    return static_cast<int>(pixels / frame * director.getWinSize().width);
}

eng::Size Utility::getSizeForString(std::string_view, std::string_view, float, eng::Size) { return {50, 50}; }

const std::string& Utility::getSupportEmail() { return supportEmail(); }

void Utility::setSupportEmail(std::string address) { supportEmail() = std::move(address); }

std::string Utility::getCCBFileName(std::string_view baseName) { return std::string(baseName) + "-iphone5.ccbi"; }

int Utility::getDeviceLanguage() { return deviceLanguage() ? deviceLanguage()() : 0; }

int Utility::getCurrentLanguage() {
    auto& defaults = eng::UserDefault::shared();
    // The source must be set before the first call: without one, 0 is stored as the language, and
    // the flag keeps a later source from being asked.
    if (!defaults.getBoolForKey("LanguageLoadedFromDevice", false)) {
        const int device = getDeviceLanguage();
        defaults.setIntegerForKey("DefaultLanguage", device);
        defaults.setBoolForKey("LanguageLoadedFromDevice", true);
        defaults.flush();
    }
    return defaults.getIntegerForKey("DefaultLanguage", 0);
}

void Utility::setDeviceLanguageSource(std::function<int()> source) { deviceLanguage() = std::move(source); }

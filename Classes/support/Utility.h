#pragma once
// Static helpers used across the game. The class spreads over files by topic, each in the room where its topic lives:
// text, time, sub-category, layout and file helpers here; the calls into Java with the bridges; the screen warm-up
// with the app, which knows the screens.

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Values.h"

namespace eng {
class Node;
}

class Utility {
public:
    // Log: printf-style, cut at 16383 characters, one message in the engine's log. The result is never used as a
    // format again.
    static void GLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Text and numbers.
    static eng::Ref<eng::String> itoccs(int value);
    static eng::Ref<eng::String> ltoccs(long value);
    /// At most `limit` bytes stay as they are; longer texts keep their first limit - 1 bytes, backed off to the start
    /// of a character, and gain "...".
    static std::string limitText(std::string_view text, int limit);
    /// Removes leading and trailing blanks, tabs, line breaks, vertical tabs and form feeds; answers the same text.
    static std::string& trim(std::string& text);
    /// "John Smith" -> "John S."; the initial is a whole character.
    static std::string getFormattedName(std::string_view fullName);
    static bool isCharacter(char c);
    static bool isNumber(char c);
    static bool isValidEmail(const char* text);
    /// The "uid" of every friend dictionary, in order; null for a null or empty array.
    static eng::Ref<eng::Array> getFriendsFbid(const eng::Array* friends);
    /// A copy with count random exchanges of two elements.
    static eng::Ref<eng::Array> getShuffledArrayFromArray(const eng::Array* array);

    // Time texts; seconds.
    static std::string formatTimeInPositive(int seconds);
    static std::string formatTimeDHMS(int seconds);
    static std::string formatTimeDHM(int seconds);
    static std::string formattedTime(int seconds);
    static std::string formattedTimeInMinsAndSecs(int seconds);

    // Puzzle sub-categories (kSubCategoryType 1-9).
    static std::string getCategoryNameForType(int subCategory);
    /// The kCategoryType of a sub-category; 0 for 0, the value itself when unknown.
    static int getCategoryTypeForSubType(int subCategory);

    // Geometry of the path puzzle; degrees.
    static double getAngleBetweenPoints(eng::Vec2 a, eng::Vec2 b);
    static eng::Vec2 getCircleOuterPoint(eng::Vec2 centre, eng::Vec2 p2, eng::Vec2 p3, float radius, float angle);

    // Device and layout: this platform is always a tall phone.
    static bool isIPhone5() { return true; }
    static bool isIPad() { return false; }
    static bool isAndroid() { return true; }
    static float getScalePercentageRatio() { return 1.0f; }
    static float getPositionXRatio() { return 1.0f; }
    static float getPositionYRatio() { return 1.0f; }
    /// Window pixels to design points.
    static int getAdjustedHeight(float pixels);
    static int getAdjustedWidth(float pixels);
    static eng::Size getSizeForString(std::string_view text, std::string_view font, float size, eng::Size bounds);
    static const std::string& getSupportEmail();
    /// The support address comes from the settings at start-up.
    static void setSupportEmail(std::string address);

    // UI-designer files.
    static std::string getCCBFileName(std::string_view baseName);
    static std::string getUIFileName(std::string_view baseName) { return getCCBFileName(baseName); }
    static std::string getCCBLocalizedStringFileName() { return {}; }
    /// Built with the screens: the loading screen's scene.
    static eng::Ref<eng::Node> getSplashScreen();
    /// Built with the screens: builds the main screens once, without showing them, so their files are cached.
    static void preLoadAllCCBs();

    // Language: the device's language on the first call ever, then the stored one.
    static int getCurrentLanguage();
    /// Where the device's language number comes from (the Java part on a phone); English (0) when unset.
    static void setDeviceLanguageSource(std::function<int()> source);
    /// The device's language number now, whatever is stored.
    static int getDeviceLanguage();
    /// The full path of the language file of getCurrentLanguage() along the search paths; empty when none exists.
    static std::string getStringJsonFile();

    // Words that name sound files: 1 "memory", 2 "logic", 3 "math", else "puzzle"; the sub-categories 1-9, else
    // "missing_answer_option"; 1 "freeze", 2 "hint", else "none".
    static std::string stringRepOfCategory(int category);
    static std::string getStringRepOfSubCategory(int subCategory);
    static std::string stringRepOfPowerUp(int powerUp);

    // Files in the writable folder, replaced whole; false when the file is not safely written.
    static bool saveData(std::string_view text, std::string_view name);

    /// The hidden answer-path mode; memory only.
    static bool s_globalFlag;

    // Nothing to do on this platform.
    static void setApplicationBadgeNumber(bool, int) {}
    static void removeDummyView() {}
    static void logAdjustInAppEvent(std::string_view, float, const eng::Dictionary*) {}
    static void showTrialPayOffers() {}
    static eng::Dictionary* isGameStartedByPushNotification() { return nullptr; }
};

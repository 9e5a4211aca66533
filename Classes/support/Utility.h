#pragma once
// Static helpers used across the game. The class spreads over files by topic, each in the room where its topic lives:
// text, time, layout and file helpers here; the category helpers with the table of puzzles, which they read; the
// calls into Java with the bridges; the screen warm-up with the app, which knows the screens.

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Values.h"

namespace eng {
class Node;
}

/// The nine puzzle kinds, numbered as the server, the saves and the scene files' buttons number them; 0 is none.
enum kSubCategoryType : int {
    kSubCategoryNone = 0,
    kSubCategoryCardPair = 1,
    kSubCategoryCardSequence = 2,
    kSubCategoryPath = 3,
    kSubCategoryWeights = 4,
    kSubCategoryBubbles = 5,
    kSubCategoryPuzzle = 6,
    kSubCategoryMissingAnswer = 7,
    kSubCategoryMissingOperator = 8,
    kSubCategoryAnswerOption = 9,
};

class Utility {
public:
    // Log: printf-style, cut at 16383 characters, one message in the engine's log. The result is never used as a
    // format again.
    static void GLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Text and numbers.
    static eng::Ref<eng::String> itoccs(int value);
    static eng::Ref<eng::String> ltoccs(long value);
    static std::string itostdstr(uint32_t value);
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

    // Puzzle sub-categories (kSubCategoryType 1-9), as the table of puzzles gives them.
    /// The display name; empty for a number no puzzle has.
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
    /// Places the node at the centre of the parent's content size, anchored and placed by its centre.
    static void centreInParent(eng::Node* node, const eng::Node* parent);
    static void translateNode(eng::Node* node, eng::Vec2 delta);
    static const std::string& getSupportEmail();
    /// The support address comes from the settings at start-up.
    static void setSupportEmail(std::string address);

    // UI-designer files.
    static std::string getCCBFileName(std::string_view baseName);
    static std::string getUIFileName(std::string_view baseName) { return getCCBFileName(baseName); }
    static std::string getCCBLocalizedStringFileName() { return {}; }
    /// Built with the screens: the loading screen's scene.
    static eng::Ref<eng::Node> getSplashScreen();
    /// Built with the screens: reads the main screens' scene files ahead of their first opening.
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

    // Store files, defined with the store. Each replaces its file whole or leaves it as it was.
    /// The bytes written: the length, or 0 when the file is not safely written (it keeps its old content).
    static size_t saveDataToPath(const char* data, size_t length, std::string_view path);
    /// The writable folder + "file-" + the store id; empty for an id that is no safe file name.
    static std::string getFilePathForStore(std::string_view storeId);
    /// False when the file is not safely written.
    static bool writeFile(std::string_view path, std::string_view bytes);

    // Calls into the app's Java part (bridges/Utility_java.cpp), made from the main thread. A missing method is logged
    // and answers the fallback: none, false or 0.
    static std::optional<std::string> getCacheDirectory(bool flag = false);
    static std::optional<std::string> getCacheFilePath(std::string_view name, bool flag = false);
    /// None for an id that could steer the path.
    static std::optional<std::string> getCacheFBPicFilePath(std::string_view socialId);
    static bool cacheFileExists(std::string_view path, bool flag = false, bool second = false);
    static bool cacheFbPicFileExists(std::string_view path, bool flag = false, bool second = false);
    static bool deleteFileAtPath(std::string_view path);
    static void deleteFBPicCacheFiles();
    static void createFolderPath(std::string_view path);
    static void copyItems(std::string_view from, std::string_view to);
    static void deleteCacheFile(std::string_view name, bool flag = false);
    static void clearDownloadCache(bool flag = false);
    /// Downloads a picture to the file; the answer reaches the requester, an ImageDownloadDelegate, through a handle.
    static void asyncDownload(std::string_view address, std::string_view filePath, eng::Object* requester);
    static void playVideoFromPath(std::string_view path);
    static void openURL(std::string_view address);
    static void vibratePhone();
    /// Nothing at all unless the address is a valid e-mail address.
    static void sendEmail(std::string_view to, std::string_view subject, std::string_view body);
    static int getBuildNumber();
    static void rateThisApp();
    static void initDeviceInfo();
    static std::optional<std::string> getAppId();
    static void quitApp();
    static eng::Ref<eng::String> getUdid();
    static eng::Ref<eng::String> getUUID();
    /// The Java helper mixes in the salt it asks for; the empty text when it cannot be reached.
    static std::string generateSHA512HashFromString(std::string_view text);
    static bool isConnectedToInternet();
    static std::optional<std::string> getDeviceVersion();
    static void logEvent(std::string_view name, std::string_view method);
    /// The dictionary's texts travel as a java.util.HashMap.
    static void logEvent(std::string_view name, const eng::Dictionary* parameters, std::string_view method);
    static void logFlurryEvent(std::string_view name, const eng::Dictionary* parameters = nullptr);
    static void logGameAnalyticsDesignEvent(std::string_view name);
    static void logGameAnalyticsInAppEvent(std::string_view event, std::string_view currency, float amount,
                                           std::string_view productId, std::string_view receiptId);
    /// The Java friend picker: as it stands, or loaded with the friends' last play times.
    static void showFBFriendWindow(bool justShow, bool flag);
    static void showFBAllFriendWindow() { showFBFriendWindow(false, true); }
    /// The friend picker chose a friend: a new game with them, shown on the score screen.
    static void startGameAndroid(std::string_view socialId, std::string_view name);

    /// The hidden answer-path mode; memory only.
    static bool s_globalFlag;

    // Nothing to do on this platform.
    static void setApplicationBadgeNumber(bool, int) {}
    static void removeDummyView() {}
    static void logAdjustInAppEvent(std::string_view, float, const eng::Dictionary*) {}
    static void showTrialPayOffers() {}
    static eng::Dictionary* isGameStartedByPushNotification() { return nullptr; }
};

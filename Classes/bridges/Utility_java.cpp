// The Utility functions that call the app's Java part: the file cache, picture downloads, videos, device facts,
// links and mail, analytics and the friend picker.

#include "bridges/JavaHandles.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Director.h"
#include "model/GameManager.h"
#include "support/SafePath.h"
#include "support/Utility.h"

namespace java = eng::java;

namespace {
constexpr const char* kUtils = "com/ombrelune/zentrivox/Utils";
constexpr const char* kFileCache = "com/ombrelune/zentrivox/utils/FileCache";
constexpr const char* kImageLoader = "com/ombrelune/zentrivox/ImageLoader";
constexpr const char* kVideoHandler = "com/ombrelune/zentrivox/VideoHandler";
constexpr const char* kSocial = "com/ombrelune/internal/facebook/QXFBManager";
// The JNI descriptor of a Java string, closing semicolon included, so that a "[" in front of it
// makes a string array.
constexpr const char* kText = "Ljava/lang/String;";

// Runs a static Java method and logs when the call gives no result, so callers need no check of
// their own. `where` is a default argument and is therefore evaluated at the call: the log gets
// the place of the Utility function, not of this helper. The signature has to match the types in
// `args` one by one.
std::optional<java::Value> call(const char* classPath, std::string_view method, std::string_view signature,
                                std::vector<java::Value> args = {},
                                eng::SourceLocation where = eng::SourceLocation::current()) {
    auto result = java::callStatic(classPath, method, signature, args);
    if (!result) java::logMissingMethod(where);
    return result;
}

std::string text(std::string_view s) { return std::string(s); }

// Keeps only the entries whose value is a string; numbers and nested dictionaries are dropped
// without a message. A null dictionary gives an empty map.
java::TextMap texts(const eng::Dictionary* dictionary) {
    java::TextMap out;
    if (!dictionary) return out;
    for (const auto& [key, value] : *dictionary)
        if (const auto* s = eng::cast<eng::String>(value.get())) out.emplace_back(key, s->value());
    return out;
}

// Keeps "no text" apart from empty text: nullopt becomes a null reference, while "" becomes a
// string object of length zero.
eng::Ref<eng::String> engineText(const std::optional<std::string>& s) { return s ? eng::String::create(*s) : nullptr; }
}  // namespace

// The flag is ignored: Java is asked the same question for true and false.
std::optional<std::string> Utility::getCacheDirectory(bool) {
    return java::asText(call(kFileCache, "getCacheDir", "()Ljava/lang/String;"));
}

std::optional<std::string> Utility::getCacheFilePath(std::string_view name, bool) {
    return java::asText(call(kFileCache, "getCacheFilePath", "(Ljava/lang/String;)Ljava/lang/String;", {text(name)}));
}

// An id that fails the check never reaches Java; the caller gets nullopt and has to manage without
// a path.
std::optional<std::string> Utility::getCacheFBPicFilePath(std::string_view socialId) {
    if (!SafePath::isSafeId(socialId)) return std::nullopt;
    return java::asText(
        call(kFileCache, "getCacheFBPicFilePath", "(Ljava/lang/String;)Ljava/lang/String;", {text(socialId)}));
}

// Only the last flag crosses to Java, as the Z in the signature; the middle one has no effect.
bool Utility::cacheFileExists(std::string_view path, bool, bool second) {
    return java::asBool(call(kFileCache, "cacheFileExists", "(Ljava/lang/String;Z)Z", {text(path), second}));
}

bool Utility::cacheFbPicFileExists(std::string_view path, bool, bool) {
    return java::asBool(call(kFileCache, "cacheFbPicFileExists", "(Ljava/lang/String;)Z", {text(path)}));
}

bool Utility::deleteFileAtPath(std::string_view path) {
    return java::asBool(call(kFileCache, "deleteFile", "(Ljava/lang/String;)Z", {text(path)}));
}

// The answer is dropped, yet the signature still has to end in Z: JNI finds a method by its whole
// descriptor, return type included.
void Utility::deleteFBPicCacheFiles() { call(kFileCache, "deleteFBPicCacheFiles", "()Z"); }

void Utility::createFolderPath(std::string_view path) {
    call(kFileCache, "createFolderPath", "(Ljava/lang/String;)V", {text(path)});
}

void Utility::copyItems(std::string_view from, std::string_view to) {
    call(kFileCache, "copyItems", "(Ljava/lang/String;Ljava/lang/String;)V", {text(from), text(to)});
}

// The name is first turned into a full path by Java; when no path comes back, nothing is deleted.
void Utility::deleteCacheFile(std::string_view name, bool flag) {
    if (const auto path = getCacheFilePath(name, flag)) deleteFileAtPath(*path);
}

// Empties the cache by deleting the folder itself and making it again. The second step is needed
// because later downloads expect the folder, and it runs whatever the deletion answered.
void Utility::clearDownloadCache(bool flag) {
    const auto folder = getCacheDirectory(flag);
    if (!folder) return;
    deleteFileAtPath(*folder);
    createFolderPath(*folder);
}

// The requester crosses as a handle because the download may outlast it; a number whose object has
// gone finds nothing when Java gives it back. A null requester is sent as 0.
void Utility::asyncDownload(std::string_view address, std::string_view filePath, eng::Object* requester) {
    call(kImageLoader, "getIcon", "(Ljava/lang/String;Ljava/lang/String;I)V",
         {text(address), text(filePath), JavaHandles::shared().handleFor(requester)});
}

void Utility::playVideoFromPath(std::string_view path) {
    call(kVideoHandler, "displayVideo", "(Ljava/lang/String;)V", {text(path)});
}

void Utility::openURL(std::string_view address) { call(kUtils, "openURL", "(Ljava/lang/String;)V", {text(address)}); }

void Utility::vibratePhone() { call(kUtils, "vibratePhone", "()V"); }

// The copy gives the check a terminated C string, which a string_view does not promise. An address
// that fails it ends the call silently, with no mail and no log line.
void Utility::sendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    const std::string address(to);
    if (!isValidEmail(address.c_str())) return;
    call(kUtils, "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {address, text(subject), text(body)});
}

int Utility::getBuildNumber() { return java::asInt(call(kUtils, "getBuildNo", "()I")); }

void Utility::rateThisApp() { call(kUtils, "rateThisApp", "()V"); }

void Utility::initDeviceInfo() { call(kUtils, "initDeviceInfo", "()V"); }

std::optional<std::string> Utility::getAppId() {
    return java::asText(call(kUtils, "getAppId", "()Ljava/lang/String;"));
}

void Utility::quitApp() { call(kUtils, "quitApp", "()V"); }

eng::Ref<eng::String> Utility::getUdid() {
    return engineText(java::asText(call(kUtils, "getUdid", "()Ljava/lang/String;")));
}

eng::Ref<eng::String> Utility::getUUID() {
    return engineText(java::asText(call(kUtils, "getUUID", "()Ljava/lang/String;")));
}

// When Java gives no text the result is an empty string, so a caller has to read empty as "no
// hash".
std::string Utility::generateSHA512HashFromString(std::string_view value) {
    return java::asText(
               call(kUtils, "generateSHA512HashFromString", "(Ljava/lang/String;)Ljava/lang/String;", {text(value)}))
        .value_or(std::string());
}

bool Utility::isConnectedToInternet() { return java::asBool(call(kUtils, "isConnectedToInternet", "()Z")); }

std::optional<std::string> Utility::getDeviceVersion() {
    return java::asText(call(kUtils, "getDeviceVersion", "()Ljava/lang/String;"));
}

// The caller chooses the Java method by name; it has to be a static one of kUtils that takes a
// single string and returns nothing.
void Utility::logEvent(std::string_view name, std::string_view method) {
    call(kUtils, method, "(Ljava/lang/String;)V", {text(name)});
}

// The same Java name may serve both overloads, as the Map in the descriptor tells them apart.
// Parameters that are not strings are lost in texts().
void Utility::logEvent(std::string_view name, const eng::Dictionary* parameters, std::string_view method) {
    call(kUtils, method, "(Ljava/lang/String;Ljava/util/Map;)V", {text(name), texts(parameters)});
}

// Null picks the Java method without a map. An empty dictionary is not null, so it goes to the one
// with a map and sends an empty one.
void Utility::logFlurryEvent(std::string_view name, const eng::Dictionary* parameters) {
    if (parameters) return logEvent(name, parameters, "logFlurryEvent");
    logEvent(name, "logFlurryEvent");
}

void Utility::logGameAnalyticsDesignEvent(std::string_view name) { logEvent(name, "logGAEvent"); }

// Goes to callStatic directly instead of through call(), because a failure here ends in
// assertMissingMethod and not in the ordinary log line.
void Utility::logGameAnalyticsInAppEvent(std::string_view event, std::string_view currency, float amount,
                                         std::string_view productId, std::string_view receiptId) {
    if (!java::callStatic(kUtils, "logGAInAppEvent",
                          "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;)V",
                          {text(event), text(currency), amount, text(productId), text(receiptId)}))
        java::assertMissingMethod("logGameAnalyticsInAppEvent");
}

void Utility::showFBFriendWindow(bool justShow, bool flag) {
    if (justShow) {
        call(kSocial, "justShowFbView", "()V");
        return;
    }
    // Three parallel lists: the same index in each belongs to the same friend. With no connect
    // times they stay empty, and Java is called all the same.
    java::TextList ids, words, seconds;
    if (const eng::Dictionary* times = GameManager::sharedManager()->getFriendsLastConnectTime()) {
        for (const auto& [socialId, value] : *times) {
            // A value that is not a dictionary still adds two empty strings. Skipping it would
            // shift the later friends: with ids A, B, C and no entry for B, the words of C must
            // stay at index 2.
            const auto* entry = eng::cast<eng::Dictionary>(value.get());
            ids.push_back(socialId);
            words.push_back(entry ? entry->text("lastPlayInWords") : std::string());
            seconds.push_back(entry ? entry->text("lastPlayDeltaSecs") : std::string());
        }
    }
    // Comes out as three string arrays, then a boolean, returning nothing; the order must stay
    // that of the argument list below.
    const std::string arrays = std::string("([") + kText + "[" + kText + "[" + kText + "Z)V";
    call(kSocial, "loadFbFriends", arrays, {ids, words, seconds, flag});
}

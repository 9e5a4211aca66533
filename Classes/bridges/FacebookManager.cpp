/*
 * Links the game to a static Java class in both directions. Requests go out through call() and
 * callText(), which pass a Java method name with its JNI signature and log a call that yields
 * nothing. Requests made through call() hand no outcome to their caller; results enter through the
 * result methods, which use forward() to reach whichever delegate is set at that moment.
 * Leaderboard scores take another path: they are posted as a notification, so the delegate plays
 * no part. The profile queries and isLoggedIn() answer straight from the Java return value.
 */
#include "bridges/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/java/JavaBridge.h"
#include "support/Settings.h"

namespace java = eng::java;

namespace {
constexpr const char* kText = "Ljava/lang/String;";

eng::Ref<FacebookManager> g_manager;

// The default argument is evaluated where call() is written, so the log names the method that
// asked and not this helper. Another helper wrapped around call() would have to pass its own
// caller's location on.
bool call(const char* method, const std::string& signature, std::vector<java::Value> args = {},
          eng::SourceLocation where = eng::SourceLocation::current()) {
    if (java::callStatic(FacebookManager::kJavaClass, method, signature, args)) return true;
    java::logMissingMethod(where);
    return false;
}

// Serves only Java methods that take nothing and return a String, because the signature is fixed.
// A failed call is logged, and its empty result still goes through asText(), which gives none.
std::optional<std::string> callText(const char* method, eng::SourceLocation where = eng::SourceLocation::current()) {
    const auto result = java::callStatic(FacebookManager::kJavaClass, method, "()Ljava/lang/String;");
    if (!result) java::logMissingMethod(where);
    return java::asText(result);
}

// Builds the JNI signature of a void method with n String parameters: texts(2) gives
// "(Ljava/lang/String;Ljava/lang/String;)V". JNI matches signatures exactly, so n must equal the
// number of values passed beside it.
std::string texts(int n) {
    std::string s = "(";
    for (int i = 0; i < n; ++i)
        s += kText;
    return s + ")V";
}

std::string pageSetting(const char* key) { return Settings::shared().text(key); }
}  // namespace

// Created on first use and held by g_manager from then on; callers borrow the pointer and must not
// release it.
FacebookManager* FacebookManager::sharedFacebookManager() {
    if (!g_manager) g_manager = eng::Ref<FacebookManager>{new FacebookManager};
    return g_manager.get();
}

void FacebookManager::loginSuccess() {
    forward([](FacebookDelegate& d) { d.fbLoginSuccessfull(); });
}
void FacebookManager::loginFail() {
    forward([](FacebookDelegate& d) { d.fbLoginUnSuccessfull(); });
}
void FacebookManager::logoutSuccessfull() {
    forward([](FacebookDelegate& d) { d.fbLogoutSuccessfull(); });
}
void FacebookManager::FBUploadPhotoSuccess() {
    forward([](FacebookDelegate& d) { d.fbUploadPhotoSuccessfull(); });
}
void FacebookManager::FBUploadPhotoFail() {
    forward([](FacebookDelegate& d) { d.fbUploadPhotoUnsuccessfull(); });
}
void FacebookManager::FBGetFriendsSuccess(eng::Array* friends) {
    // Keeps the array alive until the delegate returns, even if its handler drops the last other
    // reference.
    eng::Ref<eng::Array> hold(friends);
    forward([&](FacebookDelegate& d) { d.fbFriendsListSuccess(friends); });
}
void FacebookManager::FBGetFriendsFail() {
    forward([](FacebookDelegate& d) { d.fbFriendsListFailed(); });
}
void FacebookManager::FBPublishStorySuccess(const std::string& story) {
    forward([&](FacebookDelegate& d) { d.fbPublishStorySuccess(story); });
}
void FacebookManager::FBPublishStoryFail() {
    forward([](FacebookDelegate& d) { d.fbPublishStoryFailed(); });
}
void FacebookManager::FBPageLiked(bool liked) {
    forward([&](FacebookDelegate& d) { d.fbPageLiked(liked); });
}
void FacebookManager::FBPageFailed() {
    forward([](FacebookDelegate& d) { d.fbPageFailed(); });
}
void FacebookManager::FBFriendRequestFailed() {
    forward([](FacebookDelegate& d) { d.fbFriendRequestFailed(); });
}

void FacebookManager::leaderBoardReqCompleted(eng::Array* scores) {
    eng::Ref<eng::Array> hold(scores);
    eng::NotificationCenter::shared().postNotification("fb-ld-fetched", scores);
}

bool FacebookManager::isLoggedIn() {
    const auto result = java::callStatic(kJavaClass, "isLoggedIn", "()Z");
    if (!result) java::logMissingMethod();
    return java::asBool(result);
}

void FacebookManager::login() { call("login", "()V"); }
void FacebookManager::logout() { call("logout", "()V"); }
std::optional<std::string> FacebookManager::getFbid() { return callText("getUserFbID"); }
std::optional<std::string> FacebookManager::getAge() { return callText("getUserAge"); }
std::optional<std::string> FacebookManager::getGender() { return callText("getUserGender"); }
std::optional<std::string> FacebookManager::getFullName() { return callText("getUserFullName"); }
std::optional<std::string> FacebookManager::getName() { return callText("getUserName"); }
std::optional<std::string> FacebookManager::getEmail() { return callText("getUserEmail"); }
void FacebookManager::requestAppFriends(bool) { call("requestAppFriends", "()V"); }
void FacebookManager::requestFBLeaderBoard() { call("getAllFriendsScore", "()V"); }
void FacebookManager::submitScoreOnFb(int score) { call("submitScoreOnFb", "(I)V", {score}); }

void FacebookManager::publishPhoto(const std::optional<std::string>& filePath) {
    if (!filePath) return;
    call("uploadPhotoOnWall", texts(1), {*filePath});
}

void FacebookManager::publishBurnVideo(const std::string& friendId, const std::string& message,
                                       const std::string& pageAddress, const std::string& videoAddress,
                                       const std::string& thumbnailAddress) {
    call("uploadVideoOnWallWithMessageAndTagFriends", texts(5),
         {friendId, message, pageAddress, videoAddress, thumbnailAddress});
}

void FacebookManager::publishburnPhoto(const std::string& first, const std::string& second,
                                       const std::optional<std::string>& third) {
    if (!third) return;
    // With first "a", second "b" and third "c", Java receives ("c", "b", "a"). All three are
    // strings, so a changed order would still match the signature and go unnoticed.
    call("uploadPhotoOnWallWithMessageAndTagFriends", texts(3), {*third, second, first});
}

void FacebookManager::publishWinFromFriend(const std::string& friendId, const std::string& message) {
    call("publishWinFromFriend", texts(2), {friendId, message});
}

void FacebookManager::publishBurnSentToFriend(const std::string& friendId, const std::string& message) {
    call("publishBurnSentToFriend", texts(2), {friendId, message});
}

void FacebookManager::openFBPage() {
    // Both settings are read anew at each call. They share one type, so only their order tells
    // Java which is the id.
    call("likeGamePage", texts(2), {pageSetting("socialPageId"), pageSetting("socialPageUserName")});
}

void FacebookManager::requestPageLike() { call("requestPageLike", texts(1), {pageSetting("socialPageId")}); }

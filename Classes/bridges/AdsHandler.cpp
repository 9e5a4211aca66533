/*
 * Carries calls from the game to static Java methods, and video events from the handler to the
 * current delegate. Outgoing calls go through two small helpers that pair a method name with its
 * JNI signature and log a method that cannot be found. Events go through forward, which reaches
 * the delegate if one is set. The outgoing calls are static and need no instance; the delegate
 * lives in the single shared one.
 */
#include "bridges/AdsHandler.h"

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"

namespace java = eng::java;

namespace {
eng::Ref<AdsHandler> g_handler;

// The default for where is evaluated at the call, so the log points to the operation that asked
// and not to this helper. The signature must match both the Java method and args.
void callVoid(const char* method, const char* signature, std::vector<java::Value> args = {},
              eng::SourceLocation where = eng::SourceLocation::current()) {
    if (!java::callStatic(AdsHandler::kJavaClass, method, signature, args)) java::logMissingMethod(where);
}

// A missing method gives an empty result, which is logged and then read as false, so callers see
// "not available" and no error.
bool callBool(const char* method, eng::SourceLocation where = eng::SourceLocation::current()) {
    const auto result = java::callStatic(AdsHandler::kJavaClass, method, "()Z");
    if (!result) java::logMissingMethod(where);
    return java::asBool(result);
}
}  // namespace

AdsHandler* AdsHandler::sharedAdsHandler() {
    if (!g_handler) g_handler = eng::Ref<AdsHandler>{new AdsHandler};
    return g_handler.get();
}

// Drops the shared reference and, with it, the delegate setting. The next sharedAdsHandler call
// makes a new handler, on which the delegate must be set again.
void AdsHandler::destoryInstnace() { g_handler.reset(); }

void AdsHandler::adWillAppear() {
    forward([](AdsDelegate& d) { d.adWillAppear(); });
}
void AdsHandler::adWillDisappear() {
    forward([](AdsDelegate& d) { d.adWillDisappear(); });
}
void AdsHandler::adDidAppear() {
    forward([](AdsDelegate& d) { d.adDidAppear(); });
}
void AdsHandler::adDidDisappear() {
    forward([](AdsDelegate& d) { d.adDidDisappear(); });
}
void AdsHandler::adDidSuccess() {
    forward([](AdsDelegate& d) { d.adDidSuccess(); });
}
void AdsHandler::adDidFailed() {
    forward([](AdsDelegate& d) { d.adDidFailed(); });
}

void AdsHandler::performPostGameStateOperations() { callVoid("performPostGameStateOperations", "()V"); }

// The Java method has another name, setBannerAdEnable; "(ZZ)V" stands for two booleans and no
// result.
void AdsHandler::showBannerAd(bool on, bool second) { callVoid("setBannerAdEnable", "(ZZ)V", {on, second}); }

void AdsHandler::removeAds() { callVoid("removeAds", "()V"); }

bool AdsHandler::isAdsEnable() { return callBool("isAdsEnable"); }

void AdsHandler::parseAdsSetting(const std::optional<std::string>& settings) {
    if (!settings) return;
    callVoid("parseAdsSetting", "(Ljava/lang/String;)V", {*settings});
}

void AdsHandler::postTapjoyCompletionPlacement(const std::optional<std::string>& placementId) {
    // Logged before the test, so that a call without a placement still leaves a trace, as
    // "(null)".
    eng::log("AdsHandler::postTapjoyCompletionPlacement {} ", placementId.value_or("(null)"));
    if (!placementId) return;
    // Calls Java directly because callVoid does not tell its caller whether the method was found,
    // and the closing log line depends on that.
    if (!java::callStatic(kJavaClass, "postTapjoyPlacement", "(Ljava/lang/String;)V", {*placementId})) {
        java::logMissingMethod();
        return;
    }
    eng::log("AdsHandler::postTapjoyCompletionPlacement :::: method found ");
}

void AdsHandler::showInterstitialAds() { callVoid("showInterstitialAds", "()V"); }
bool AdsHandler::isVideoAdsAvailable() { return callBool("isVideoAdsAvailable"); }
bool AdsHandler::isNonRewardedVideoAdsAvailable() { return callBool("isNonRewardedVideoAdsAvailable"); }
void AdsHandler::showRewardedVideoAds() { callVoid("showRewardedVideoAds", "()V"); }
void AdsHandler::showNonRewardedVideoAds() { callVoid("showNonRewardedVideoAds", "()V"); }
void AdsHandler::showVideoAdsForFreePowerUps() { callVoid("showVideoAdsForFreePowerUps", "()V"); }
bool AdsHandler::isVideoAdsAvailableOnServer() { return callBool("isVideoAdsAvailableOnServer"); }

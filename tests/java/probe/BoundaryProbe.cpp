// The JVM test's own native library: it listens to what the game library does when Java calls it, and makes the
// game's calls into Java on request. Loaded by the test beside libzentrivox.so, never shipped.

#include <jni.h>

#include <mutex>
#include <thread>

#include "app/JavaExports.h"
#include "bridges/AdsHandler.h"
#include "bridges/FBNativeBridgeManager.h"
#include "bridges/FacebookManager.h"
#include "bridges/InAppManager.h"
#include "bridges/JavaHandles.h"
#include "bridges/PokeVideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/java/Jni.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "support/Utility.h"

namespace java = eng::java;

namespace {

// Guards g_records, since callbacks may come in on a thread other than the one that collects the
// lines.
std::mutex g_mutex;
std::vector<std::string> g_records;
// Set by install. Until then it holds the id of no thread, and thread() answers "other" for every
// caller.
std::thread::id g_mainThread;

// Every observation ends up here as one line of text. The lock is not recursive, so nothing that
// runs while it is held may record again.
void record(std::string line) {
    std::lock_guard lock(g_mutex);
    g_records.push_back(std::move(line));
}

std::string thread() { return std::this_thread::get_id() == g_mainThread ? "main" : "other"; }

// Writes an object as JSON, so that a nested list or dictionary fits on one record line; a null
// pointer becomes "null".
std::string show(const eng::Object* value) { return value ? eng::json::write(eng::json::fromValue(value)) : "null"; }

// Keeps a missing text apart from an empty one: the first reads "none", the second leaves nothing
// after the label.
std::string show(const std::optional<std::string>& text) { return text ? *text : "none"; }

// One object serves as delegate for ads, social and billing, and the first word of each line tells
// which interface was called. Callbacks without data mostly record the thread they arrived on,
// while those with data record the data instead.
class Listener : public eng::Object, public AdsDelegate, public FacebookDelegate, public InAppHandlerDelegate {
public:
    void adWillAppear() override { record("ads adWillAppear " + thread()); }
    void adWillDisappear() override { record("ads adWillDisappear " + thread()); }
    void adDidAppear() override { record("ads adDidAppear " + thread()); }
    void adDidDisappear() override { record("ads adDidDisappear " + thread()); }
    void adDidSuccess() override { record("ads adDidSuccess " + thread()); }
    void adDidFailed() override { record("ads adDidFailed " + thread()); }

    void fbLoginSuccessfull() override { record("fb fbLoginSuccessfull " + thread()); }
    void fbLoginUnSuccessfull() override { record("fb fbLoginUnSuccessfull " + thread()); }
    void fbUploadPhotoSuccessfull() override { record("fb fbUploadPhotoSuccessfull " + thread()); }
    void fbUploadPhotoUnsuccessfull() override { record("fb fbUploadPhotoUnsuccessfull " + thread()); }
    void fbFriendsListSuccess(eng::Array* friends) override { record("fb fbFriendsListSuccess " + show(friends)); }
    void fbFriendsListFailed() override { record("fb fbFriendsListFailed " + thread()); }
    void fbPageLiked(bool liked) override { record(std::string("fb fbPageLiked ") + (liked ? "true" : "false")); }
    void fbPageFailed() override { record("fb fbPageFailed " + thread()); }
    void fbFriendRequestFailed() override { record("fb fbFriendRequestFailed " + thread()); }

    // The line carries the outcome and the products; the last argument is left out of it.
    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) override {
        record(std::string("inapp didReceiveProductsVerfication ") + (ok ? "true " : "false ") + show(products));
    }
    void didCompletePurchase(const std::string& productId, const std::string& transactionId,
                             const std::string& receiptId, const std::string& data) override {
        // The bars keep the four texts apart, so an empty one still shows as two bars side by
        // side.
        record("inapp didCompletePurchase " + productId + "|" + transactionId + "|" + receiptId + "|" + data);
    }
    void didNotCompletePurchase(const std::string& productId, const std::string& error) override {
        record("inapp didNotCompletePurchase " + productId + "|" + error);
    }

    // Reached through the observers that install registers, not through a delegate interface. A
    // notification without an object ends in "null".
    void notified(const std::string& name, eng::Object* object) { record("notification " + name + " " + show(object)); }
};

// Holds the listener for as long as the library is loaded. The delegates are set from its bare
// pointer and the observers read this variable, so clearing it would leave the observers calling
// through null.
eng::Ref<Listener> g_listener;
// The object whose handle Java is given by registerItem. This reference keeps it alive until
// dropItem or the next registerItem.
eng::Ref<eng::Object> g_item;

// Sends every call to a class that does not exist.
class MissingClasses : public java::Bridge {
public:
    explicit MissingClasses(std::shared_ptr<java::Bridge> real) : m_real(std::move(real)) {}
    std::optional<java::Value> callStatic(std::string_view classPath, std::string_view method,
                                          std::string_view signature, const std::vector<java::Value>& args) override {
        // The prefix goes in front of the whole path: "a/B" becomes "com/ombrelune/absent/a/B".
        // The call still runs through the real bridge, so it is the real lookup that fails and not
        // an imitation of it.
        return m_real->callStatic("com/ombrelune/absent/" + std::string(classPath), method, signature, args);
    }

private:
    // Shared with callMissing, which puts the same bridge back afterwards.
    std::shared_ptr<java::Bridge> m_real;
};

// Builds a Java string array and returns it as a local reference, or null if the array could not
// be created.
jobjectArray strings(JNIEnv* env, const std::vector<std::string>& lines) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    for (size_t i = 0; array && i < lines.size(); ++i) {
        jstring line = java::jni::newString(env, lines[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        // Local references otherwise last until the native method returns, so a long record list
        // could fill the local reference table.
        env->DeleteLocalRef(line);
    }
    return array;
}

}  // namespace

// Its own, so that loading the probe does not run the game library's a second time.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

extern "C" JNIEXPORT void JNICALL Java_com_ombrelune_check_Probe_install(JNIEnv* env, jclass, jstring folder) {
    // The calling thread becomes "main" for all later records, so the test must install from the
    // thread on which it will run frames. This comes first because the sinks and listeners set
    // below may ask for the thread at once.
    g_mainThread = std::this_thread::get_id();
    std::string writable = java::jni::text(env, folder);
    // Ends the folder with exactly one added slash where it lacks one: "/tmp/x" becomes "/tmp/x/".
    // An empty text stays empty and does not turn into the root folder.
    if (!writable.empty() && writable.back() != '/') writable += '/';
    eng::FileUtils::shared().setWritablePath(writable);
    // Log lines go into the same list as callbacks and results, so their order relative to each
    // other is kept.
    eng::setLogSink([](std::string_view line) { record("log " + std::string(line)); });
    // Gives one line per call from Java: the name, the thread, then each argument as described by
    // the bridge's own formatter.
    javaexports::setListener([](std::string_view name, const std::vector<java::Value>& args) {
        std::string line = "export " + std::string(name) + " " + thread();
        for (const java::Value& arg : args)
            line += " " + java::describe(arg);
        record(line);
    });
    g_listener = eng::make<Listener>();
    AdsHandler::sharedAdsHandler()->setdelegate(g_listener.get());
    FacebookManager::sharedFacebookManager()->setDelegate(g_listener.get());
    InAppManager::sharedInAppManager()->setDelegate(g_listener.get());
    // Each name is a string literal, so the pointer captured by the handler stays valid after the
    // loop has ended.
    for (const char* name : {"AdsCrossPressed", "sendPokeNotif", "crossPokeNotif", "fb-ld-fetched"}) {
        eng::NotificationCenter::shared().addObserver(
            g_listener.get(), name,
            eng::Handler<void(eng::Object*)>([name](eng::Object* object) { g_listener->notified(name, object); }));
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_ombrelune_check_Probe_runFrame(JNIEnv*, jclass) {
    // Work that was queued for the main thread runs here, on the calling thread. Callbacks it
    // triggers therefore read "main" only if this is the thread that called install.
    eng::drainMainThreadQueue();
}

extern "C" JNIEXPORT jobjectArray JNICALL Java_com_ombrelune_check_Probe_takeRecords(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        // Swapping takes the lines out and leaves an empty list in one step, so no line is handed
        // out twice or lost. The lock ends with this block, before the slower work of creating
        // Java strings.
        std::lock_guard lock(g_mutex);
        lines.swap(g_records);
    }
    return strings(env, lines);
}

extern "C" JNIEXPORT jint JNICALL Java_com_ombrelune_check_Probe_registerItem(JNIEnv*, jclass) {
    // A second call replaces the item, and the probe then no longer keeps the earlier one alive.
    g_item = eng::String::create("poke item");
    return JavaHandles::shared().handleFor(g_item.get());
}

// Java still has the handle number after this, which lets the test use a handle whose item the
// probe has let go.
extern "C" JNIEXPORT void JNICALL Java_com_ombrelune_check_Probe_dropItem(JNIEnv*, jclass) { g_item.reset(); }

namespace {

// Calls that return a value record it as a "result" line; for the others the evidence is what the
// Java side receives.
void callAds() {
    AdsHandler::performPostGameStateOperations();
    AdsHandler::showBannerAd(true, false);
    AdsHandler::removeAds();
    record(std::string("result isAdsEnable ") + (AdsHandler::isAdsEnable() ? "true" : "false"));
    // Text beyond ASCII and quotes inside the JSON have to arrive in Java unchanged; the next call
    // passes no text at all.
    AdsHandler::parseAdsSetting(std::string(R"({"video":"on","name":"Ünïcode ✓"})"));
    AdsHandler::parseAdsSetting(std::nullopt);
    AdsHandler::postTapjoyCompletionPlacement(std::string("placement-7"));
    AdsHandler::showInterstitialAds();
    record(std::string("result isVideoAdsAvailable ") + (AdsHandler::isVideoAdsAvailable() ? "true" : "false"));
    record(std::string("result isNonRewardedVideoAdsAvailable ") +
           (AdsHandler::isNonRewardedVideoAdsAvailable() ? "true" : "false"));
    AdsHandler::showRewardedVideoAds();
    AdsHandler::showNonRewardedVideoAds();
    AdsHandler::showVideoAdsForFreePowerUps();
    record(std::string("result isVideoAdsAvailableOnServer ") +
           (AdsHandler::isVideoAdsAvailableOnServer() ? "true" : "false"));
}

void callSocial() {
    FacebookManager* fb = FacebookManager::sharedFacebookManager();
    record(std::string("result isLoggedIn ") + (fb->isLoggedIn() ? "true" : "false"));
    fb->login();
    fb->logout();
    record("result getFbid " + show(fb->getFbid()));
    record("result getAge " + show(fb->getAge()));
    record("result getGender " + show(fb->getGender()));
    record("result getFullName " + show(fb->getFullName()));
    record("result getName " + show(fb->getName()));
    record("result getEmail " + show(fb->getEmail()));
    fb->requestAppFriends(true);
    fb->requestFBLeaderBoard();
    // A negative number shows that the sign survives the crossing.
    fb->submitScoreOnFb(-17);
    fb->publishPhoto(std::string("/photos/shot 1.png"));
    fb->publishPhoto(std::nullopt);
    // The emoji lies outside the basic plane. Java holds it as two char units and JNI's modified
    // UTF-8 encodes it differently from standard UTF-8, so a plain byte copy would not do.
    fb->publishBurnVideo("friend-1", "Take that 😜", "https://page", "https://video", "https://thumb");
    // The same call with and without its optional third text, so both forms of the argument cross
    // the boundary.
    fb->publishburnPhoto("first", "second", std::string("third"));
    fb->publishburnPhoto("first", "second", std::nullopt);
    fb->publishWinFromFriend("friend-2", "Gewonnen!");
    fb->publishBurnSentToFriend("friend-3", "شكرا");
    fb->openFBPage();
    fb->requestPageLike();
    FBNativeBridgeManager* bridge = FBNativeBridgeManager::sharedInstance();
    bridge->friendLimitValid(true);
    bridge->fbFriendRewarded(true, "Congrats 🎉");
    bridge->onFriendLimitReply(nullptr, nullptr);
}

void callBilling() {
    InAppManager* inApp = InAppManager::sharedInAppManager();
    inApp->purchase("coins.pack.1", g_listener.get());
    eng::Ref<eng::Array> ids = eng::Array::create();
    for (const char* id : {"coins.pack.1", "coins.pack.ü"})
        ids->addObject(eng::String::create(id));
    inApp->verifyItems(ids);
    // The same request with no list, next to the one above with two ids.
    inApp->verifyItems(nullptr);
}

void callUtility() {
    record("result getCacheDirectory " + show(Utility::getCacheDirectory()));
    record("result getCacheFilePath " + show(Utility::getCacheFilePath("news ✓.tec")));
    record("result getCacheFBPicFilePath " + show(Utility::getCacheFBPicFilePath("900000000000001")));
    // The id contains a step to the parent folder, so it gets a label of its own beside the
    // ordinary id above.
    record("result getCacheFBPicFilePath/refused " + show(Utility::getCacheFBPicFilePath("../up")));
    record(std::string("result cacheFileExists ") + (Utility::cacheFileExists("/a", false, true) ? "true" : "false"));
    record(std::string("result cacheFbPicFileExists ") + (Utility::cacheFbPicFileExists("/b") ? "true" : "false"));
    record(std::string("result deleteFileAtPath ") + (Utility::deleteFileAtPath("/c") ? "true" : "false"));
    Utility::deleteFBPicCacheFiles();
    Utility::createFolderPath("/d");
    Utility::copyItems("/e", "/f");
    // Held in a local reference so that the object is still alive when its handle is recorded two
    // lines further on.
    eng::Ref<eng::Object> loader = eng::String::create("loader");
    Utility::asyncDownload("https://pics/1.png", "/pics/1.png", loader);
    record("result loaderHandle " + std::to_string(JavaHandles::shared().handleFor(loader)));
    Utility::playVideoFromPath("/videos/intro.mp4");
    Utility::openURL("https://example.org/?q=ü");
    Utility::sendEmail("nobody", "subject", "body");
    // Covers a subject beyond ASCII and a line break in the body, after a first call with plain
    // words only.
    Utility::sendEmail("help@dexamora.example", "Hilfe ✓", "Zeile 1\nZeile 2");
    record("result getBuildNumber " + std::to_string(Utility::getBuildNumber()));
    Utility::rateThisApp();
    Utility::initDeviceInfo();
    record("result getAppId " + show(Utility::getAppId()));
    Utility::quitApp();
    // Passing the bare pointer picks the object form of show, so the id is written as JSON and a
    // null as "null", not "none".
    record("result getUdid " + show(Utility::getUdid().get()));
    record("result getUUID " + show(Utility::getUUID().get()));
    record("result generateSHA512HashFromString " + Utility::generateSHA512HashFromString("u1_515_1700"));
    record(std::string("result isConnectedToInternet ") + (Utility::isConnectedToInternet() ? "true" : "false"));
    record("result getDeviceVersion " + show(Utility::getDeviceVersion()));
    eng::Ref<eng::Dictionary> parameters = eng::Dictionary::create();
    parameters->setText("42", "FLURRY_EVENT_POKE_VIEWED_PARAMETER_ID");
    parameters->setText("ünï", "name");
    // Sent with parameters here and without them in the next call, which relies on the default
    // argument.
    Utility::logFlurryEvent("FLURRY_EVENT_POKE_VIEWED", parameters);
    Utility::logFlurryEvent("FLURRY_EVENT_WIN_POKE_VIEWED");
    Utility::logGameAnalyticsDesignEvent("design:event");
    Utility::logGameAnalyticsInAppEvent("purchase", "EUR", 1.99f, "coins.pack.1", "receipt-1");
    Utility::showFBFriendWindow(true, false);
    Utility::showFBFriendWindow(false, true);
}

void callVideo() {
    eng::Ref<eng::Dictionary> view = eng::Dictionary::create();
    view->setText("1", "pokeViewOnly");
    view->setText("🎬", "mood");
    // Keeps an item that registerItem already made, so the handle given to Java still belongs to
    // the object played here; a new one is made only when there is none.
    if (!g_item) g_item = eng::String::create("poke item");
    PokeVideoPlayer::playPokeFromPath("/pokes/12/vid.mp4", "Boo! 👻", g_item.get(), view);
}

}  // namespace

// Runs the groups one after another on the calling thread, so the records come in this fixed
// order. The throwing call stands last.
extern "C" JNIEXPORT void JNICALL Java_com_ombrelune_check_Probe_callOutgoing(JNIEnv*, jclass) {
    callAds();
    callSocial();
    callBilling();
    callVideo();
    callUtility();
    // A Java method that throws: the exception is cleared and logged, and the caller reads null.
    const auto thrown = java::callStatic("com/ombrelune/zentrivox/Utils", "vibratePhone", "()V");
    record(std::string("result vibratePhone ") + (thrown ? java::describe(*thrown) : "none"));
}

extern "C" JNIEXPORT void JNICALL Java_com_ombrelune_check_Probe_callMissing(JNIEnv*, jclass) {
    const std::shared_ptr<java::Bridge> real = java::bridge();
    java::setBridge(std::make_shared<MissingClasses>(real));
    record(std::string("missing isVideoAdsAvailable ") + (AdsHandler::isVideoAdsAvailable() ? "true" : "false"));
    record("missing getFbid " + show(FacebookManager::sharedFacebookManager()->getFbid()));
    record("missing getBuildNumber " + std::to_string(Utility::getBuildNumber()));
    // The quotes make an empty result visible, since the line would otherwise just stop after the
    // name.
    record("missing generateSHA512HashFromString \"" + Utility::generateSHA512HashFromString("x") + "\"");
    Utility::logGameAnalyticsInAppEvent("purchase", "EUR", 1, "p", "r");
    eng::Ref<eng::Array> ids = eng::Array::create();
    ids->addObject(eng::String::create("coins.pack.1"));
    InAppManager::sharedInAppManager()->verifyItems(ids);
    java::setBridge(real);
    // A class that exists with a method of another signature.
    const auto wrong = java::callStatic(AdsHandler::kJavaClass, "isVideoAdsAvailable", "(I)Z", {3});
    record(std::string("missing wrongSignature ") + (wrong ? "found" : "none"));
}

// Exports of the Java classes Utils, ImageLoader, GCMUtils and the activity Zentrivox (com.ombrelune.zentrivox): the
// device's facts and downloads, the player's coins and avatars, pushes and the refresh request.

#include "app/JavaExports.h"
#include "app/NativeEntries.h"
#include "engine/java/Jni.h"

namespace jni = eng::java::jni;
using javaexports::heard;
using javaexports::onMainThread;

// The handle is the number under which JavaHandles knows the object waiting for this image. It is
// looked up when the queued work runs, not here.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_ImageLoader_nativeBackToJNI(JNIEnv* env, jclass, jboolean success,
                                                                                jint handle, jstring path) {
    // A jboolean is an unsigned 8-bit number; the comparison makes it a real bool for the listener
    // and the queued work.
    const bool ok = success == JNI_TRUE;
    const int number = handle;
    std::string file = jni::text(env, path);
    heard("nativeBackToJNI", {ok, number, file});
    onMainThread([=] { native::imageDownloaded(ok, number, file); });
}

// Runs its entry directly on Java's thread, because the caller needs the number as the return
// value. The answer is 0 while there is no game state.
ZX_EXPORT jint JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetGameCoins(JNIEnv*, jclass) {
    heard("nativeGetGameCoins");
    return native::gameCoins();
}

// Answers at once like the coin count, and also gives 0 without a game state.
ZX_EXPORT jint JNICALL Java_com_ombrelune_zentrivox_Utils_nativeReqCoinsToStartGame(JNIEnv*, jclass) {
    heard("nativeReqCoinsToStartGame");
    return native::coinsToStartGame();
}

ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetUserId(JNIEnv*, jclass) {
    heard("nativeGetUserId");
    JNIEnv* env = jni::currentEnv(JNI_VERSION_1_4);
    // The environment comes from the VM here and not from the parameter. Without one no Java
    // string can be made, so Java gets null; a player who is not known yet gives an empty text
    // instead.
    if (!env) return nullptr;
    return jni::newString(env, native::userId());
}

ZX_EXPORT jboolean JNICALL Java_com_ombrelune_zentrivox_Utils_nativeIsGameSoundEnable(JNIEnv*, jclass) {
    heard("nativeIsGameSoundEnable");
    // The entry answers the opposite of the sound manager's mute flag, so JNI_TRUE means that
    // sounds play.
    return native::isGameSoundEnabled() ? JNI_TRUE : JNI_FALSE;
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Utils_nativeShowInAppUI(JNIEnv*, jclass) {
    heard("nativeShowInAppUI");
    // Queued because the entry adds a popup to the running scene, which belongs to the main
    // thread.
    onMainThread(native::showInAppUI);
}

// An item ID the store does not know gives an empty text, so Java has to test for emptiness before
// using the path.
ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetAvatarFilePath(JNIEnv* env, jclass,
                                                                                     jstring itemId, jboolean big) {
    const std::string id = jni::text(env, itemId);
    heard("nativeGetAvatarFilePath", {id, big == JNI_TRUE});
    return jni::newString(env, native::avatarFilePath(id, big == JNI_TRUE));
}

// Differs from nativeGetAvatarFilePath in its source: this path comes from the item itself, the
// other from ResourceUtil. Do not treat the two as interchangeable.
ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetAvatarSavePath(JNIEnv* env, jclass,
                                                                                     jstring itemId, jboolean big) {
    const std::string id = jni::text(env, itemId);
    heard("nativeGetAvatarSavePath", {id, big == JNI_TRUE});
    return jni::newString(env, native::avatarSavePath(id, big == JNI_TRUE));
}

// Empty both for an unknown item and for an item that has no thumbnail key in the size asked for.
ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetAvatarThumbKey(JNIEnv* env, jclass,
                                                                                     jstring itemId, jboolean big) {
    const std::string id = jni::text(env, itemId);
    heard("nativeGetAvatarThumbKey", {id, big == JNI_TRUE});
    return jni::newString(env, native::avatarThumbKey(id, big == JNI_TRUE));
}

// Takes a resource key, not an item ID as the other avatar exports do. The server object turns the
// key into an address, and a null result becomes an empty text.
ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetAvatarPicUrl(JNIEnv* env, jclass, jstring key) {
    const std::string resourceKey = jni::text(env, key);
    heard("nativeGetAvatarPicUrl", {resourceKey});
    return jni::newString(env, native::avatarPicUrl(resourceKey));
}

// The one avatar export that writes, so it is queued while the others answer directly. When it
// returns to Java the key may not be stored yet.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Utils_nativeSetAvatarResKey(JNIEnv* env, jclass, jstring itemId,
                                                                                jboolean big) {
    std::string id = jni::text(env, itemId);
    const bool large = big == JNI_TRUE;
    // The listener gets its copy of the ID first, because the next line moves it away.
    heard("nativeSetAvatarResKey", {id, large});
    onMainThread([id = std::move(id), large] { native::setAvatarResKey(id, large); });
}

ZX_EXPORT jstring JNICALL Java_com_ombrelune_zentrivox_Utils_nativeGetSHA512EncriptionSalt(JNIEnv* env, jclass) {
    // The listener is told only that the call happened; the returned value is not passed to it.
    heard("nativeGetSHA512EncriptionSalt");
    return jni::newString(env, native::sha512Salt());
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Utils_nativeSendServerStats(JNIEnv* env, jclass, jstring deviceId,
                                                                                jstring deviceType, jstring deviceOs,
                                                                                jstring deviceOsVersion,
                                                                                jstring gameVersion) {
    std::string id = jni::text(env, deviceId), type = jni::text(env, deviceType), os = jni::text(env, deviceOs),
                osVersion = jni::text(env, deviceOsVersion), version = jni::text(env, gameVersion);
    heard("nativeSendServerStats", {id, type, os, osVersion, version});
    // These five strings travel in the same order through the entry to Server::launch. Being of
    // one type, they give no compile error when two are exchanged.
    onMainThread([=] { native::sendServerStats(id, type, os, osVersion, version); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_pushnotification_GCMUtils_nativeUpdatePushHandler(JNIEnv* env,
                                                                                                      jclass,
                                                                                                      jstring token) {
    std::string text = jni::text(env, token);
    heard("nativeUpdatePushHandler", {text});
    // The token ends at LoginHandler's updatePushID; the "pushToken" preference read at launch is
    // not touched on this path.
    onMainThread([text = std::move(text)] { native::updatePushHandler(text); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Zentrivox_nativeCheckRefresh(JNIEnv*, jclass) {
    heard("nativeCheckRefresh");
    // Reaches the same GameManager::checkRefresh that the return to the foreground calls, so one
    // resume of the app may lead to it twice.
    onMainThread(native::checkRefresh);
}

// The entry only tells zero from non-zero in gameMessage. With 0 and "g7" it logs a nudge reply
// and drops the ID; with 3 and "g7" it stores "g7" under "gameID".
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Zentrivox_nativeHandlePushNotification(JNIEnv* env, jclass,
                                                                                           jint gameMessage,
                                                                                           jstring gameId) {
    const int kind = gameMessage;
    std::string id = jni::text(env, gameId);
    heard("nativeHandlePushNotification", {kind, id});
    onMainThread([kind, id = std::move(id)] { native::handlePushNotification(kind, id); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_Zentrivox_nativeHandleGiftPushNotification(JNIEnv* env, jclass,
                                                                                               jstring rewardType,
                                                                                               jstring amount) {
    // The amount stays text all the way into the gift dictionary; no number is parsed on this
    // path.
    std::string type = jni::text(env, rewardType), count = jni::text(env, amount);
    heard("nativeHandleGiftPushNotification", {type, count});
    onMainThread([=] { native::handleGiftPushNotification(type, count); });
}

// Exports of the Java friend picker (com.ombrelune.zentrivox.facebook.FacebookFriendsView) and the poke player
// (com.ombrelune.zentrivox.VideoHandler).

#include "app/JavaExports.h"
#include "app/NativeEntries.h"
#include "engine/java/Jni.h"

namespace jni = eng::java::jni;
using javaexports::heard;
using javaexports::onMainThread;

// Answered directly on Java's thread, as the picker needs the limit as a return value. It is 0
// while there is no game state, so 0 does not have to mean a configured limit.
ZX_EXPORT jint JNICALL Java_com_ombrelune_zentrivox_facebook_FacebookFriendsView_nativeGetMaxFriendLimitCount(JNIEnv*,
                                                                                                              jclass) {
    heard("nativeGetMaxFriendLimitCount");
    return native::maxFriendLimitCount();
}

// The ID is checked in the entry, after queuing. A refused one starts no game, and nothing is
// reported back to Java from there.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_facebook_FacebookFriendsView_nativestartGameWithPlayer(
    JNIEnv* env, jclass, jstring socialId, jstring name) {
    std::string id = jni::text(env, socialId), nick = jni::text(env, name);
    heard("nativestartGameWithPlayer", {id, nick});
    onMainThread([=] { native::startGameWithPlayer(id, nick); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_facebook_FacebookFriendsView_nativeLogNotEnoughCoins(JNIEnv*,
                                                                                                         jclass) {
    heard("nativeLogNotEnoughCoins");
    // The entry logs two events, one for the popup with its window name and one for the missing
    // coins.
    onMainThread(native::logNotEnoughCoins);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_facebook_FacebookFriendsView_nativeConstructMainMenu(JNIEnv*,
                                                                                                         jclass) {
    heard("nativeConstructMainMenu");
    // Replaces the screen, so it must wait for the main thread.
    onMainThread(native::constructMainMenu);
}

// Only the number crosses over. The poke item is looked up when the work runs, and if its handle
// is gone by then the press has no effect.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_VideoHandler_nativeSendButtonPressed(JNIEnv*, jclass, jint handle) {
    const int number = handle;
    heard("nativeSendButtonPressed", {number});
    onMainThread([number] { native::pokeSendButtonPressed(number); });
}

// Needs no handle, since closing the player does not depend on an item.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_VideoHandler_nativeCrossButtonPressed(JNIEnv*, jclass) {
    heard("nativeCrossButtonPressed");
    onMainThread(native::pokeCrossButtonPressed);
}

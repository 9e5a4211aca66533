// Exports of the Java class com.ombrelune.internal.facebook.QXFBManager: the social network's answers and the friend
// picker's questions.

#include "app/JavaExports.h"
#include "app/NativeEntries.h"
#include "engine/java/Jni.h"

namespace jni = eng::java::jni;
using javaexports::heard;
using javaexports::onMainThread;

// The login's outcome arrives as one of two exports without arguments, this one or
// nativeLoginFail, and both are passed on to FacebookManager.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeLoginSuccess(JNIEnv*, jclass) {
    heard("nativeLoginSuccess");
    onMainThread(native::fbLoginSuccess);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeLoginFail(JNIEnv*, jclass) {
    heard("nativeLoginFail");
    onMainThread(native::fbLoginFail);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeFBGetFriendRequestFailed(JNIEnv*,
                                                                                                       jclass) {
    heard("nativeFBGetFriendRequestFailed");
    onMainThread(native::fbFriendRequestFailed);
}

// Liked or not liked are both answers to a finished question; a question that could not be
// answered arrives through nativeFBPageFailed.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeFBPageLiked(JNIEnv*, jclass,
                                                                                          jboolean liked) {
    const bool value = liked == JNI_TRUE;
    heard("nativeFBPageLiked", {value});
    onMainThread([value] { native::fbPageLiked(value); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeFBPageFailed(JNIEnv*, jclass) {
    heard("nativeFBPageFailed");
    onMainThread(native::fbPageFailed);
}

// The third "l" in "Successfull" belongs to the linked name and must match Java's declaration.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativePhotoUploadSuccessfull(JNIEnv*, jclass) {
    heard("nativePhotoUploadSuccessfull");
    onMainThread(native::fbPhotoUploadSuccess);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativePhotoUploadFailed(JNIEnv*, jclass) {
    heard("nativePhotoUploadFailed");
    onMainThread(native::fbPhotoUploadFailed);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeFBGetFriendsSuccess(JNIEnv* env, jclass,
                                                                                                  jstring json) {
    // Only copied here; parsing waits for the main thread, and text that is not a JSON array is
    // then treated as a failed request.
    std::string text = jni::text(env, json);
    heard("nativeFBGetFriendsSuccess", {text});
    onMainThread([text = std::move(text)] { native::fbFriendsFetched(text); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeAllFriendsScoreFetched(JNIEnv*, jclass,
                                                                                                     jobject list) {
    // The list is read through the VM's environment for JNI 1.4; without one attached there is nothing to read.
    JNIEnv* env = jni::currentEnv(JNI_VERSION_1_4);
    // Returning here means that neither the listener nor the game learns of the call.
    if (!env) return;
    std::vector<native::FriendScore> scores;
    std::vector<eng::java::Value> args;
    // The order of these keys fixes the positions read below: map[0] is the uid, map[1] the first
    // name and map[2] the score. A list entry with "42", "Ana" and "900" becomes the FriendScore
    // {"42", "Ana", "900"}. Change the keys and the indexes together.
    for (const eng::java::TextMap& map : jni::mapList(env, list, {"uid", "first_name", "fb-score"})) {
        scores.push_back({map[0].second, map[1].second, map[2].second});
        // Each friend's map becomes one argument of its own for the listener.
        args.emplace_back(map);
    }
    heard("nativeAllFriendsScoreFetched", args);
    onMainThread([scores = std::move(scores)] { native::fbFriendsScoresFetched(scores); });
}

// Has to answer at once, so it reads the player's record on Java's thread. An ID that fails the
// check, or no player, gives JNI_FALSE.
ZX_EXPORT jboolean JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeIsFacebookFriendAlreadyInvited(
    JNIEnv* env, jclass, jstring socialId) {
    const std::string id = jni::text(env, socialId);
    heard("nativeIsFacebookFriendAlreadyInvited", {id});
    return native::isFacebookFriendAlreadyInvited(id) ? JNI_TRUE : JNI_FALSE;
}

// Returns nothing because the answer comes later through FBNativeBridgeManager's friend limit
// reply.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativecheckFBFriendLimitForFriend(
    JNIEnv* env, jclass, jstring socialId) {
    std::string id = jni::text(env, socialId);
    heard("nativecheckFBFriendLimitForFriend", {id});
    onMainThread([id = std::move(id)] { native::checkFBFriendLimitForFriend(id); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_facebook_QXFBManager_nativeFbInviteFriendReward(JNIEnv*, jclass,
                                                                                                   jobject list) {
    JNIEnv* env = jni::currentEnv(JNI_VERSION_1_4);
    // As with the scores, a missing environment ends the call before the listener hears it.
    if (!env) return;
    // Takes the IDs over unfiltered; the entry removes the refused ones. The copy is needed
    // because the Java list cannot be used once this call has returned.
    eng::java::TextList ids = jni::textList(env, list);
    // The whole list counts as a single argument here, unlike the scores, which give one argument
    // per friend.
    heard("nativeFbInviteFriendReward", {ids});
    onMainThread([ids = std::move(ids)] { native::fbInviteFriendReward(ids); });
}

package com.ombrelune.internal.facebook;

import com.ombrelune.check.Calls;
import java.util.List;
import java.util.Map;

/** Stand-in of the app's social-network helper. */
public final class QXFBManager {
    private QXFBManager() {}

    public static boolean isLoggedIn() { Calls.note("QXFBManager", "isLoggedIn"); return true; }
    public static void login() { Calls.note("QXFBManager", "login"); }
    public static void logout() { Calls.note("QXFBManager", "logout"); }
    public static String getUserFbID() { Calls.note("QXFBManager", "getUserFbID"); return "100042"; }
    public static String getUserAge() { Calls.note("QXFBManager", "getUserAge"); return "33"; }
    public static String getUserGender() { Calls.note("QXFBManager", "getUserGender"); return ""; }
    public static String getUserFullName() { Calls.note("QXFBManager", "getUserFullName"); return "Renée 🦊 حسن"; }
    public static String getUserName() { Calls.note("QXFBManager", "getUserName"); return "renee"; }
    public static String getUserEmail() { Calls.note("QXFBManager", "getUserEmail"); return null; }
    public static void requestAppFriends() { Calls.note("QXFBManager", "requestAppFriends"); }
    public static void getAllFriendsScore() { Calls.note("QXFBManager", "getAllFriendsScore"); }
    public static void submitScoreOnFb(int score) { Calls.note("QXFBManager", "submitScoreOnFb", score); }
    public static void uploadPhotoOnWall(String path) { Calls.note("QXFBManager", "uploadPhotoOnWall", path); }
    public static void uploadVideoOnWallWithMessageAndTagFriends(String friendId, String message, String page,
            String video, String thumbnail) {
        Calls.note("QXFBManager", "uploadVideoOnWallWithMessageAndTagFriends", friendId, message, page, video,
                thumbnail);
    }
    public static void uploadPhotoOnWallWithMessageAndTagFriends(String a, String b, String c) {
        Calls.note("QXFBManager", "uploadPhotoOnWallWithMessageAndTagFriends", a, b, c);
    }
    public static void publishWinFromFriend(String friendId, String message) {
        Calls.note("QXFBManager", "publishWinFromFriend", friendId, message);
    }
    public static void publishBurnSentToFriend(String friendId, String message) {
        Calls.note("QXFBManager", "publishBurnSentToFriend", friendId, message);
    }
    public static void likeGamePage(String pageId, String pageName) {
        Calls.note("QXFBManager", "likeGamePage", pageId, pageName);
    }
    public static void requestPageLike(String pageId) { Calls.note("QXFBManager", "requestPageLike", pageId); }
    public static void justShowFbView() { Calls.note("QXFBManager", "justShowFbView"); }
    public static void loadFbFriends(String[] ids, String[] words, String[] seconds, boolean flag) {
        Calls.note("QXFBManager", "loadFbFriends", ids, words, seconds, flag);
    }
    public static void friendLimitValid(boolean valid) { Calls.note("QXFBManager", "friendLimitValid", valid); }
    public static void friendLimitValidityFailed() { Calls.note("QXFBManager", "friendLimitValidityFailed"); }
    public static void fbFriendRewarded(String message, boolean success) {
        Calls.note("QXFBManager", "fbFriendRewarded", message, success);
    }

    public static native void nativeLoginSuccess();
    public static native void nativeLoginFail();
    public static native void nativeFBGetFriendRequestFailed();
    public static native void nativeFBPageLiked(boolean liked);
    public static native void nativeFBPageFailed();
    public static native void nativePhotoUploadSuccessfull();
    public static native void nativePhotoUploadFailed();
    public static native void nativeFBGetFriendsSuccess(String json);
    public static native void nativeAllFriendsScoreFetched(List<Map<String, String>> scores);
    public static native boolean nativeIsFacebookFriendAlreadyInvited(String socialId);
    public static native void nativecheckFBFriendLimitForFriend(String socialId);
    public static native void nativeFbInviteFriendReward(List<String> socialIds);
}

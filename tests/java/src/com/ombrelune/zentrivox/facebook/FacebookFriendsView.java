package com.ombrelune.zentrivox.facebook;

/** Stand-in of the app's friend picker: only its native methods. */
public final class FacebookFriendsView {
    private FacebookFriendsView() {}

    public static native int nativeGetMaxFriendLimitCount();
    public static native void nativestartGameWithPlayer(String socialId, String name);
    public static native void nativeLogNotEnoughCoins();
    public static native void nativeConstructMainMenu();
}
